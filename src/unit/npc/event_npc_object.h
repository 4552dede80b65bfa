// An event NPC of the world: a box that a player pushes, an object lifted over the head or carried hidden, or a seat.
// A carried one is linked to its carrier and follows the carrier's hand (see LinkNpcManager).
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class EventNpcObject : public NpcObject {
public:
    // Shows or hides the effect that marks it as ready to be picked up.
    void SetLoadEffectState(bool state);
};

}  // namespace kage
