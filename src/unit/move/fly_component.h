// Flies a unit to a point.
#pragma once

#include "base/math.h"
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
    // Flies to the destination at the speed, facing it.
    void StartFly(Vector3 destination, float speed);
    // Puts the unit on the ground below it.
    void StopFly();

    // In the rising half of a flight.
    bool IsJumpUp = false;
};

}  // namespace kage
