// Moves a unit: paths, jumps and falls, and the server's motion.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class MoveComponent : public Component {
public:
    // In the air in a jump.
    bool mIsFly = false;

    // Hands the target back unchanged and clears `isBlocked`; the other arguments are not used.
    Vector3 TryMove(Vector3 target, bool& isBlocked, bool doneAvoid, bool doDynamicCollision, bool isAbsHeight);
};

}  // namespace kage
