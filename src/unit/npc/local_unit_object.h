// An NPC that the client creates itself.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class LocalUnitObject : public NpcObject {};

}  // namespace kage
