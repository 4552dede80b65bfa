// A unit's combat feedback: hurt flashes, numbers and its death effect.
#pragma once

#include "engine/core/component.h"

namespace kage {

class FightComponent : public Component {
public:
    void PlayDeadEffect();
    // Hides the unit from others as its stealth says.
    void SetInvisible(bool invisible);
};

}  // namespace kage
