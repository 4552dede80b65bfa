// An NPC that exists on this client alone, with a server object made by the client.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class LocalUnitObject : public NpcObject {};

}  // namespace kage
