// What the mover's files share about the unit they move.
#pragma once

#include "base/math.h"
#include "engine/core/scene_transform.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/move_component.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/patrol_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/npc/trajactory_npc_object.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage::detail {

template <class Kind>
bool Is(const Ref<IUnitObject>& unit) {
    return static_cast<bool>(unit.As<Kind>());
}

// The unit's animator component, or none.
inline Ref<AnimatorComponent> AnimatorOf(const Ref<IUnitObject>& unit) {
    return unit ? unit->AnimatorComponent : nullptr;
}

// The facing about y, in degrees.
inline float YawOf(Quaternion rotation) { return rotation.EulerAngles().y; }

inline Ref<RoleControlManager> Control() { return RoleControlManager::Instance(); }
inline bool StickMoves() {
    const Ref<RoleControlManager> control = Control();
    return control && control->mIsMoving;
}

}  // namespace kage::detail
