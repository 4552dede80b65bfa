// How the lock-on camera frames the player and the boss together, and the trail of its positions.
#pragma once

#include "base/list.h"
#include "base/math.h"

namespace kage {

struct NO_SCRIPT CameraBossFraming {
    // Framing positions that wait to be replayed, oldest first.
    List<Vector3> mBossCameraPosList;
    float mBossCameraPosIndex = 0;
    float mBossCameraPosLerp = 3;
    bool mBossCameraPosFollowing = false;
    // The framed player point and boss point.
    Vector3 p1;
    Vector3 p2;
    // The framing values, replaced per boss (SetBossCameraConfig). The height added to the player's point:
    float mRoleOffset = 1.2f;
    // The divisor of the player-to-boss distance:
    float mDistanceWeight = 1.5f;
    // The threshold of the trail's counter:
    float mBossCameraPosMax = 6;
    // The bounds of the camera's distance behind the player; the lower wins:
    float mCameraDistanceMax = 6;
    float mCameraDistanceMin = 1;
    // The most the camera rises above the player's unit:
    float mCameraHeightMax = 1;
    // The radius of the near zone, and the distance of the reset placement:
    float mCameraCircleRadius = 5;
    // The camera is easing out of the near zone to the framing.
    bool mCameraMode_LockTargetLerping = false;
    Vector3 mCameraMode_LockTargetLerpingPos;
    // The camera's offset from the player inside the near zone; zero outside it.
    Vector3 mOffsetInCircle;
};

}  // namespace kage
