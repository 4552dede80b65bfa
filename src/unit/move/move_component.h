// Moves a unit: walks, jumps, paths and the server's motion.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class MoveComponent : public Component {
public:
    // Hands the target back unchanged and clears `isBlocked`; the other arguments are not used.
    Vector3 TryMove(Vector3 target, bool& isBlocked, bool doneAvoid, bool doDynamicCollision, bool isAbsHeight);

    bool mIsFly = false;
};

}  // namespace kage
