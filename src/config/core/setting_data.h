// The default graphics settings of each class of device.
#pragma once

#include <string>

#include "base/shared.h"

namespace kage {

struct SettingInfo {
    std::string ShadowPrecision;
    std::string RenderingPrecision;
    int ScreenPlayer = 0;
    bool AntiAliasing = false;
    bool SceneProcess = false;
};

class SettingData {
public:
    static Shared<SettingInfo> GetInfoByID(int id);
};

}  // namespace kage
