// A unit's combat feedback: hurt flashes, numbers and its death effect.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class FightComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Init();
    void Clear();
    void PlayDeadEffect();
    // Hides the unit from others as its stealth says.
    void SetInvisible(bool invisible);
};

}  // namespace kage
