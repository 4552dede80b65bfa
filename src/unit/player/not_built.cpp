/*
 * Defines player methods that consist of NOT_BUILT, one of which also returns the unit's own
 * position.
 */
#include "base/not_built.h"

#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage {

void RoleControlManager::RayCastUnit() { NOT_BUILT(); }

void RoleControlManager::CheckOtherPlayerInfo() { NOT_BUILT(); }

// OnUpdate calls this on each frame that gets past its early returns.
void RoleControlManager::Update_InteractiveGrass() { NOT_BUILT(); }

void RoleObject::UpdateSkillRange() { NOT_BUILT(); }

void RoleObject::LoadSkillRange() { NOT_BUILT(); }

Vector3 RoleObject::SetSkillRangeStickOver() {
    NOT_BUILT();
    return Transform()->Position();
}

}  // namespace kage
