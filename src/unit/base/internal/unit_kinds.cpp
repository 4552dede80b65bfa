#include "unit/base/internal/unit_kinds.h"

#include "unit/npc/local_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {

bool UnitKinds::IsRole(const IUnitObject& unit) { return dynamic_cast<const RoleObject*>(&unit) != nullptr; }

bool UnitKinds::IsPlayer(const IUnitObject& unit) { return dynamic_cast<const PlayerObject*>(&unit) != nullptr; }

bool UnitKinds::IsNpc(const IUnitObject& unit) { return dynamic_cast<const NpcObject*>(&unit) != nullptr; }

bool UnitKinds::IsLocalUnit(const IUnitObject& unit) { return dynamic_cast<const LocalUnitObject*>(&unit) != nullptr; }

void UnitKinds::SetTargetDest(IUnitObject& unit, Vector3 destination) {
    if (auto* npc = dynamic_cast<NpcObject*>(&unit)) npc->TargetDest = destination;
}

}  // namespace kage
