// The platform's plug-in as the tier below the platform's sees it.
#pragma once

namespace kage {

class PluginService;

// Calls the PluginsManager there is at each call.
PluginService& ManagerPlugins();

}  // namespace kage
