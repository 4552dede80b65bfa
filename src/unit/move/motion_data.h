// The records that the mover keeps of a server motion and of a path request that waits to start.
#pragma once

#include "base/math.h"

namespace kage {

// One motion of a unit as the server sends it.
struct MotionData {
    int MotionMode = 0;
    // Radians.
    float MotionOrient = 0;
    Vector3 MotionDest;
    // Metres a second.
    float MotionSpeed = 0;
};

// Owned by the mover from the request until it starts.
struct FindingPathMoveData {
    Vector3 mTarget;
    float mSpeed = 0;
    // From the system: the unit is not stopped before the path starts.
    bool mSysInvoke = false;
    bool mIncludeFindPath = false;
};

}  // namespace kage
