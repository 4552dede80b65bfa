// What a drag on the camera pad has asked of the camera and not yet been applied.
#pragma once

#include "base/math.h"

namespace kage {

struct NO_SCRIPT CameraTouchState {
    // Yaw still to apply, in degrees, signed.
    float xadd = 0;
    // Pitch asked for; 0 means none.
    float yadd = 0;
    // A move of the drag came since the last follow step.
    bool mDragMoved = false;
    // The pointer when the touch began, in pixels.
    Vector3 firstPos;
    // The direction of the pending yaw.
    bool moveRight = false;
    // The most yaw applied in one frame.
    float maxRotateValue = 170;
    // Degrees per unit of a drag on a model preview.
    float fashionRotateModile = 5;
    // After a drag the desired rotation is damped toward the current one.
    bool mbFriction = false;
};

}  // namespace kage
