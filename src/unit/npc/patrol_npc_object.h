// A client-made NPC that walks a patrol.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class PatrolNpcObject : public NpcObject {};

}  // namespace kage
