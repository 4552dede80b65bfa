// Flies a unit to a point and puts it down again.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;

class FlyComponent : public Component {
public:
    Ref<IUnitObject> UnitObject;
    // Flies to the destination at the speed, facing it.
    void StartFly(Vector3 destination, float speed);
    // Puts the unit on the ground below it.
    void StopFly();
};

}  // namespace kage
