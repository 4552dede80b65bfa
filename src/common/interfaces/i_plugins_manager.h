// The platform's plug-in, for the tier below the platform's: PluginsManager (platform/plugins_manager.h) implements it.
#pragma once

#include <string>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IPluginsManager {
public:
    virtual std::string GetBuildVersion() const = 0;

protected:
    ~IPluginsManager() = default;
};

}  // namespace kage
