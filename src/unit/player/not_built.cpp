#include "base/not_built.h"

#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage {

void RoleControlManager::OnUpdate() { NOT_BUILT(); }

void RoleControlManager::SetUnControl(int) { NOT_BUILT(); }

void RoleObject::LockTargetClear() { NOT_BUILT(); }

Shared<List<std::string>> RoleObject::GetRolePreloadRes() const {
    NOT_BUILT();
    return nullptr;
}

}  // namespace kage
