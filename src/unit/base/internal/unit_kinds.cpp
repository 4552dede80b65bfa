/*
 * Answers from the object's class through casts, so it needs no flag and no loaded model.
 */
#include "unit/base/internal/unit_kinds.h"

#include "base/dynamic_cast.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {

bool UnitKinds::IsRole(const IUnitObject& unit) { return DynamicCast<const RoleObject>(&unit) != nullptr; }

bool UnitKinds::IsPlayer(const IUnitObject& unit) { return DynamicCast<const PlayerObject>(&unit) != nullptr; }

bool UnitKinds::IsNpc(const IUnitObject& unit) { return DynamicCast<const NpcObject>(&unit) != nullptr; }

bool UnitKinds::IsLocalUnit(const IUnitObject& unit) { return DynamicCast<const LocalUnitObject>(&unit) != nullptr; }

// The cast gives null for a unit that is not an NPC, so a caller may pass any unit without testing
// its kind first.
void UnitKinds::SetTargetDest(IUnitObject& unit, Vector3 destination) {
    if (auto* npc = DynamicCast<NpcObject>(&unit)) npc->TargetDest = destination;
}

}  // namespace kage
