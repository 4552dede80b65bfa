// An NPC that players ride.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class CarrierNpcObject : public NpcObject {};

}  // namespace kage
