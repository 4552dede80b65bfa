#include "unit/move/internal/air_wall_stop.h"

#include "engine/core/layers.h"
#include "engine/physics/physics.h"
#include "unit/move/air_walk_role_collision.h"

namespace kage::detail {
namespace {

// Metres that a step stopped by a wall keeps off its face, so that a ray from there starts outside the wall and meets
// it again rather than passing through it, as one that starts inside does.
constexpr float kOffFace = 0.002f;

// The level normal of the face that `hit` met, or zero where the face is a floor or a ceiling.
Vector3 LevelNormal(const RayHit& hit) {
    const Vector3 level{hit.normal.x, 0, hit.normal.z};
    const float length = level.Magnitude();
    return length > 1e-3f ? level / length : Vector3{};
}

}  // namespace

Vector3 StopAtAirWall(Vector3 from, Vector3 to) {
    static const int walls = Layers::Mask({"AirWall"});
    const Vector3 lift{0, AirWalkRoleCollision::kProbeHeight, 0};
    RayHit hit;
    if (!Physics::Linecast(from + lift, to + lift, hit, walls)) return to;
    const Vector3 normal = LevelNormal(hit);
    const Vector3 stop{hit.point.x + normal.x * kOffFace, to.y, hit.point.z + normal.z * kOffFace};
    // The rest of the step, less its part into the face.
    Vector3 rest{to.x - stop.x, 0, to.z - stop.z};
    rest = rest - normal * Vector3::Dot(rest, normal);
    if (rest.Magnitude() < kOffFace) return stop;
    const Vector3 slid = stop + rest;
    RayHit corner;
    if (!Physics::Linecast(stop + lift, slid + lift, corner, walls)) return slid;
    const Vector3 other = LevelNormal(corner);
    return {corner.point.x + other.x * kOffFace, to.y, corner.point.z + other.z * kOffFace};
}

}  // namespace kage::detail
