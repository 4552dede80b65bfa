// The presets of graphics quality.
#pragma once

#include <string>

#include "common/interfaces/i_setting_data.h"
#include "common/setting_info.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class SettingData : public IConfigData, public ISettingData {
public:
    using Interface = ISettingData;
    NO_SCRIPT Shared<SettingInfo> InfoByID(int id) const override { return GetInfoByID(id); }

    static Shared<SettingInfo> GetInfoByID(int id);
    // The name of a level, counted from 1 among three choices (from "Low") or four (from "None"); else the number.
    static std::string Transfer(int number, int choiceCount);

    static inline RowMap<int, SettingInfo> mSettingDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
