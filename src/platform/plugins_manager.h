// The game's side of the host's plug-ins.
#pragma once

#include <string>

#include "engine/core/manager.h"

namespace kage {

class PluginsManager : public Manager<PluginsManager> {
public:
    std::string GetBuildVersion() const;
    // The screen is a tall one with a notch.
    bool IsSuitIphoneX() const;
};

}  // namespace kage
