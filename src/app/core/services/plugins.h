// The platform's plug-in, for the tier below the platform's. Its manager implements it (platform/manager_plugins.h).
#pragma once

#include <string>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT PluginService {
public:
    // PluginsManager's, on the manager there is; throws NullReference without one.
    virtual std::string GetBuildVersion() const = 0;

protected:
    ~PluginService() = default;
};

}  // namespace kage
