// An NPC that follows a drawn trajectory.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class TrajactoryNpcObject : public NpcObject {};

}  // namespace kage
