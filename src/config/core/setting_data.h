// The presets of graphics quality.
#pragma once

#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct SettingInfo {
    int ID = 0;
    int Type = 0;
    std::string ShadowPrecision;
    int int_ShadowPrecision = 0;
    std::string RenderingPrecision;
    int int_EffectQuality = 0;
    int ScreenPlayer = 0;
    std::string ScreenFar;
    bool AntiAliasing = false;
    int SetCamRainState = 0;
    bool SceneProcess = false;
};

class SettingData : public IConfigData {
public:
    static Shared<SettingInfo> GetInfoByID(int id);
    // The name of a level, counted from 1 among three choices (from "Low") or four (from "None"); else the number.
    static std::string Transfer(int number, int choiceCount);

    static inline RowMap<int, SettingInfo> mSettingDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
