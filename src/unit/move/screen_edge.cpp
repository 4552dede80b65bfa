#include "unit/move/screen_edge.h"

#include <algorithm>

namespace kage {

Vector2 ClampToEdges(Vector2 local, Vector2 rootSize, Vector2 selfSize, bool behind) {
    const auto clamp = [](float value, float half, float self) {
        value = std::min(value, half - self);
        return std::max(value, self - half);
    };
    Vector2 placed{clamp(local.x, rootSize.x / 2, selfSize.x), clamp(local.y, rootSize.y / 2, selfSize.y)};
    if (behind) placed.y = selfSize.y - rootSize.y / 2;
    return placed;
}

std::optional<Quaternion> UpAlong(Vector2 direction) {
    if (direction.x == 0 && direction.y == 0) return std::nullopt;
    const Vector2 unit = direction.Normalized();
    return Quaternion::FromToRotation(Vector3::Up(), {unit.x, unit.y, 0});
}

}  // namespace kage
