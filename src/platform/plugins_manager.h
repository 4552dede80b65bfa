// The game's side of the host's plug-ins.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "engine/core/manager.h"

namespace kage {

class PluginsManager : public Manager<PluginsManager> {
public:
    void Init(std::string_view name);
    bool GetisNotch() const;
    void SetBangs(int bangs);
    List<std::string> GetResServer() const;
    PROPERTY bool IsWifiConnect() const;
    PROPERTY bool IsUnConnect() const;

    std::string GetBuildVersion() const;
    // The screen is a tall one with a notch.
    bool IsSuitIphoneX() const;
    bool IsSuitIpad() const;
    List<std::string> GetResourceServerMain() const;

    std::string GetCpuName() const;
    void SetSuitAndroidS(int suit);
};

}  // namespace kage
