// The setting table, for the tier below the tables'. The table implements it (config/core/setting_table.h).
#pragma once

#include "app/core/setting_info.h"
#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class NO_SCRIPT SettingTableService {
public:
    // SettingData's: the row of that id, or nothing.
    virtual Shared<SettingInfo> GetInfoByID(int id) const = 0;

protected:
    ~SettingTableService() = default;
};

}  // namespace kage
