#include "base/not_built.h"

#include "platform/plugins_manager.h"

namespace kage {

std::string PluginsManager::GetBuildVersion() const {
    NOT_BUILT();
    return "0";
}

bool PluginsManager::IsSuitIphoneX() const {
    NOT_BUILT();
    return false;
}

}  // namespace kage
