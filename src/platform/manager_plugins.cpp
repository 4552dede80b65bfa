/*
 * Lets lower layers read the build version through the PluginService interface, without depending
 * on PluginsManager.
 */
#include "platform/manager_plugins.h"

#include "app/core/services/plugins.h"
#include "platform/plugins_manager.h"

namespace kage {
namespace {

class PluginsManagerPlugin final : public PluginService {
public:
    std::string GetBuildVersion() const override { return PluginsManager::Instance()->GetBuildVersion(); }
};

}  // namespace

PluginService& ManagerPlugins() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static PluginsManagerPlugin plugin;
    return plugin;
}

}  // namespace kage
