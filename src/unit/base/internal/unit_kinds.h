// Tells the unit kinds apart by their class, as the kind flags are not all set until a model is ready.
#pragma once

#include "base/math.h"

namespace kage {

class IUnitObject;

struct UnitKinds {
    // The local player's unit.
    static bool IsRole(const IUnitObject& unit);
    // Another player's unit.
    static bool IsPlayer(const IUnitObject& unit);
    // An NPC of any kind, server or client-local.
    static bool IsNpc(const IUnitObject& unit);
    static bool IsLocalUnit(const IUnitObject& unit);
    // An NPC remembers where its last move went; nothing for other units.
    static void SetTargetDest(IUnitObject& unit, Vector3 destination);
};

}  // namespace kage
