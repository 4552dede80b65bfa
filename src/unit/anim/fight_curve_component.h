// The speed curve of a dying unit's flight, carried by its model template.
#pragma once

#include "base/curve.h"
#include "engine/core/component.h"

namespace kage {

class FightCurveComponent : public Component {
public:
    // Seconds since the flight began to the speed added to the flight's own.
    SAVED AnimationCurve mDeadSpeedCurve{};
};

}  // namespace kage
