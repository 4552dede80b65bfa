// Facings of units about the vertical axis. Server facings are radians; yaws are degrees, as rotations are built.
#pragma once

#include "base/math.h"

namespace kage {

struct NO_SCRIPT UnitFacing {
    // The server's radians-to-degrees factor; facings that it sends back are compared with this precision.
    static constexpr float kRadToDeg = 57.29578f;
    static constexpr float kDegToRad = 0.017453292f;

    // The yaw that points the forward axis from `from` toward `to` on the ground plane. It may be negative, and it is
    // sent to the server as it stands.
    static float YawToward(Vector3 from, Vector3 to);
    static float YawOfOrient(float orient) { return orient * kRadToDeg; }
    static Quaternion RotationOfOrient(float orient) { return Quaternion::Euler(0, YawOfOrient(orient), 0); }
    static Quaternion RotationOfYaw(float yaw) { return Quaternion::Euler(0, yaw, 0); }
    // The yaw of a rotation in radians, from 0 to 2π.
    static float OrientOf(Quaternion rotation);

    // The offset that a carrier at `position` with `forward` turns to face, so that a point behind it is met by its
    // back.
    static Vector3 CarrierFacingOffset(Vector3 position, Vector3 forward, Vector3 target);

    // The yaw of a stick deflection relative to a camera's yaw: 0 for (0, 1), 90 for (1, 0).
    static float StickYaw(float cameraYaw, float x, float z);
};

}  // namespace kage
