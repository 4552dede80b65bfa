// One preset of graphics quality, a row of the setting table (config/core/setting_data.h), which gives the defaults of
// the persisted graphics settings.
#pragma once

#include <string>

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

}  // namespace kage
