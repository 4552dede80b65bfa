// Scripted motions of a unit's model: the death throw, shakes and the will sound.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class ScriptAnimCompnent : public Component {
public:
    // Throws a dying unit along a curve from `start` to `stop` at `speed`, unless the two are less than 0.5 m apart on
    // the ground.
    void PlayDeadMotion(Vector3 start, Vector3 stop, float speed);
};

}  // namespace kage
