#include "base/not_built.h"

#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/player/role_prop_query_mgr.h"
#include "unit/player/role_safe_callback_manager.h"

namespace kage {

int64_t RolePropQueryMgr::RGuid() {
    NOT_BUILT();
    return 0;
}

int RolePropQueryMgr::Level() {
    NOT_BUILT();
    return 0;
}

void RoleControlManager::OnUpdate() { NOT_BUILT(); }

void RoleControlManager::SetUnControl(int) { NOT_BUILT(); }

void RoleObject::LockTargetClear() { NOT_BUILT(); }

Shared<List<std::string>> RoleObject::GetRolePreloadRes() const {
    NOT_BUILT();
    return nullptr;
}

std::string RolePropQueryMgr::RoleCreateTime() {
    NOT_BUILT();
    return {};
}

void RoleSafeCallbackManager::BandProp(std::string_view, Delegate<void(const Any&)>, bool) { NOT_BUILT(); }

void RoleSafeCallbackManager::SafeReset() { NOT_BUILT(); }

void RoleObject::BindModelSkill(std::string) { NOT_BUILT(); }

void RoleObject::SetLockData(std::string) { NOT_BUILT(); }

void RoleObject::SetRotateLerpData(std::string) { NOT_BUILT(); }

void RoleObject::SetAtkUpTimeData(std::string) { NOT_BUILT(); }

}  // namespace kage
