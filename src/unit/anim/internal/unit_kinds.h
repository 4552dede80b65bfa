// The kinds of unit that the animation code tells apart, by the unit's class: the flags on the unit are set too late
// for some of its callers.
#pragma once

#include "base/ref.h"

namespace kage {

class IUnitObject;

// RoleObject.
bool IsLocalPlayer(const Ref<IUnitObject>& unit);
// PlayerObject.
bool IsOtherPlayer(const Ref<IUnitObject>& unit);
// Either of those two.
bool IsAnyPlayer(const Ref<IUnitObject>& unit);
// NpcObject or any class below it, the client's own units included.
bool IsNpcUnit(const Ref<IUnitObject>& unit);

}  // namespace kage
