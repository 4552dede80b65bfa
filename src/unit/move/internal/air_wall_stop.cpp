#include "unit/move/internal/air_wall_stop.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/physics/physics.h"
#include "unit/move/air_walk_role_collision.h"

namespace kage::detail {
namespace {

// Metres that a step stopped by a wall keeps off its face, so that the next step's ray starts outside the wall, as a
// ray that starts inside passes through it, and whether it did hung on the rounding of the point where it stopped.
constexpr float kOffFace = 0.002f;
// Metres within which a step starts on the face that stopped the one before.
constexpr float kOnFace = 0.01f;

// The level normal of the face that `hit` met, or zero where the face is a floor or a ceiling.
Vector3 LevelNormal(const RayHit& hit) {
    const Vector3 level{hit.normal.x, 0, hit.normal.z};
    const float length = level.Magnitude();
    return length > 1e-3f ? level / length : Vector3{};
}

// Whether `at` lies on the face that `hit` met, however aslant the ray met it.
bool OnFace(const RayHit& hit, Vector3 at) {
    const Vector3 off{at.x - hit.point.x, 0, at.z - hit.point.z};
    return std::abs(Vector3::Dot(off, LevelNormal(hit))) <= kOnFace;
}

Vector3 OffFace(const RayHit& hit, float y) {
    const Vector3 normal = LevelNormal(hit);
    return {hit.point.x + normal.x * kOffFace, y, hit.point.z + normal.z * kOffFace};
}

}  // namespace

Vector3 StopAtAirWall(Vector3 from, Vector3 to) {
    static const int walls = Layers::Mask({"AirWall"});
    const Vector3 lift{0, AirWalkRoleCollision::kProbeHeight, 0};
    RayHit hit;
    if (!Physics::Linecast(from + lift, to + lift, hit, walls)) return to;
    if (!OnFace(hit, from)) return OffFace(hit, to.y);
    // The step before stopped here, where the probe met the wall: the step goes on along the face, less its part into
    // it, and ends on the next wall that it meets there.
    const Vector3 normal = LevelNormal(hit);
    Vector3 rest{to.x - from.x, 0, to.z - from.z};
    rest = rest - normal * Vector3::Dot(rest, normal);
    if (rest.Magnitude() < kOffFace) return to;
    const Vector3 slid{from.x + rest.x, to.y, from.z + rest.z};
    RayHit corner;
    if (!Physics::Linecast(from + lift, slid + lift, corner, walls)) return slid;
    return OnFace(corner, from) ? Vector3{from.x, to.y, from.z} : OffFace(corner, to.y);
}

bool ClearOfAirWalls(Vector3 from, Vector3 to) {
    static const int walls = Layers::Mask({"AirWall"});
    const Vector3 lift{0, AirWalkRoleCollision::kProbeHeight, 0};
    Vector3 across{to.z - from.z, 0, from.x - to.x};
    const float length = across.Magnitude();
    across = length > 1e-4f ? across * (AirWalkRoleCollision::kProbeRadius / length) : Vector3{};
    RayHit hit;
    for (const Vector3 side : {Vector3{}, across, -across}) {
        if (Physics::Linecast(from + lift + side, to + lift + side, hit, walls)) return false;
    }
    return true;
}

}  // namespace kage::detail
