#include "base/not_built.h"

#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage {

void RoleControlManager::OnUpdate() { NOT_BUILT(); }

void RoleControlManager::SetUnControl(int) { NOT_BUILT(); }

void RoleControlManager::SendStop2Server() { NOT_BUILT(); }

void RoleObject::LockTargetClear() { NOT_BUILT(); }

void RoleObject::SetLockData(const std::string&) { NOT_BUILT(); }

void RoleObject::UpdateLockEnemyRemote() { NOT_BUILT(); }

void RoleObject::UpdateSkillRange() { NOT_BUILT(); }

void RoleObject::LoadSkillRange() { NOT_BUILT(); }

void RoleObject::AddHud(const std::string&, int, int) { NOT_BUILT(); }

void RoleObject::FreeHUD() { NOT_BUILT(); }

void RoleObject::OnRoleMpChanged(Shared<GameSceneObj>) { NOT_BUILT(); }

void RoleObject::OnPKModelChange(Shared<GameSceneObj>) { NOT_BUILT(); }

Vector3 RoleControlManager::GetJoyStickForward() {
    NOT_BUILT();
    return {};
}

void RoleControlManager::SendPosition2Server(Vector3, Vector3, float, float) { NOT_BUILT(); }

bool RoleControlManager::StopSocialcontact() {
    NOT_BUILT();
    return false;
}

}  // namespace kage
