// A unit that the client makes itself, with a data object of its own.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class LocalUnitObject : public NpcObject {};

}  // namespace kage
