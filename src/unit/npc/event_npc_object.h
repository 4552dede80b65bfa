// An NPC of a world event: seats, a load effect and a broken model when it is destroyed.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class EventNpcObject : public NpcObject {
public:
    // Shows or hides the load effect at the NPC's position.
    void SetLoadEffectState(bool on);
};

}  // namespace kage
