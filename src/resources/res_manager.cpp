#include "resources/res_manager.h"

namespace kage {

void IResManager::LoadAsset(std::string_view, LoadComplete, Any, std::string_view, bool, bool) {}
void IResManager::SetConfigData() {}
void IResManager::LoadConfigData(std::string_view, LoadComplete, Any) {}

}  // namespace kage
