/*
 * Turns ground-plane directions into yaws, with 0 along +z and 90 along +x.
 */
#include "unit/base/unit_facing.h"

#include <cmath>

namespace kage {

float UnitFacing::YawToward(Vector3 from, Vector3 to) {
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // Toward -x this is 90 - 180 = -90.
    return 90.0f - std::atan2(dz, dx) * 57.295776f;
}

float UnitFacing::OrientOf(Quaternion rotation) { return rotation.EulerAngles().y * kDegToRad; }

Vector3 UnitFacing::CarrierFacingOffset(Vector3 position, Vector3 forward, Vector3 target) {
    const Vector3 to = target - position;
    // A point more than 90 degrees off the front counts as behind, and the offset is reversed.
    return Vector3::Angle(forward, to) > 90.0f ? position - target : to;
}

float UnitFacing::StickYaw(float cameraYaw, float x, float z) { return cameraYaw + std::atan2(x, z) * Math::kRadToDeg; }

}  // namespace kage
