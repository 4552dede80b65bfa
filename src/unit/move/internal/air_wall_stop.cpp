#include "unit/move/internal/air_wall_stop.h"

#include "engine/core/layers.h"
#include "engine/physics/physics.h"
#include "unit/move/air_walk_role_collision.h"

namespace kage::detail {

Vector3 StopAtAirWall(Vector3 from, Vector3 to) {
    static const int walls = Layers::Mask({"AirWall"});
    const Vector3 lift{0, AirWalkRoleCollision::kProbeHeight, 0};
    RayHit hit;
    if (!Physics::Linecast(from + lift, to + lift, hit, walls)) return to;
    return {hit.point.x, to.y, hit.point.z};
}

}  // namespace kage::detail
