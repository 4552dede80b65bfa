#include "app/launch.h"

#include "engine/core/scene_object.h"
#include "patch/updater.h"
#include "platform/plugins_manager.h"

namespace kage {

// Not by name: the scene's own object may well be called "Launch" too.
void Launch::OnCreated() { PluginsManager::Instance()->Object()->AddComponent<Updater>(); }

}  // namespace kage
