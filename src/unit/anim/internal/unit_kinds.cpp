/*
 * Tells a unit's kind by casting it to its concrete class; a unit for which all three casts fail
 * is neither a player nor an NPC here.
 */
#include "unit/anim/internal/unit_kinds.h"

#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {

bool IsLocalPlayer(const Ref<IUnitObject>& unit) { return static_cast<bool>(unit.As<RoleObject>()); }

bool IsOtherPlayer(const Ref<IUnitObject>& unit) { return static_cast<bool>(unit.As<PlayerObject>()); }

bool IsAnyPlayer(const Ref<IUnitObject>& unit) { return IsLocalPlayer(unit) || IsOtherPlayer(unit); }

bool IsNpcUnit(const Ref<IUnitObject>& unit) { return static_cast<bool>(unit.As<NpcObject>()); }

}  // namespace kage
