// Flies a unit to a point.
#pragma once

#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class FlyComponent : public Component {
public:
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    void Initialize();
    void UpdateFly();
    void Clear();

    // In the rising half of a flight.
    bool IsJumpUp = false;
};

}  // namespace kage
