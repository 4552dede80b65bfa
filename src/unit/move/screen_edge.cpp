#include "unit/move/screen_edge.h"

#include <algorithm>
#include <vector>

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

Vector2 ClearOfBlocks(Vector2 placed, Vector2 rootSize, Vector2 selfSize, std::span<const Rect> blocks) {
    const Vector2 low = selfSize - rootSize / 2, high = rootSize / 2 - selfSize;
    const auto footprint = [&](Vector2 at) { return Rect::MinMax(at - selfSize, at + selfSize); };
    const auto clear = [&](Vector2 at) {
        return std::none_of(blocks.begin(), blocks.end(), [&](const Rect& block) {
            return block.width > 0 && block.height > 0 && footprint(at).Overlaps(block);
        });
    };
    if (clear(placed) || low.x > high.x || low.y > high.y) return placed;
    // A nearest clear place has each coordinate either where it was or just beside a block's side.
    std::vector<float> xs{placed.x}, ys{placed.y};
    for (const Rect& block : blocks) {
        xs.insert(xs.end(), {block.x - selfSize.x, block.XMax() + selfSize.x});
        ys.insert(ys.end(), {block.y - selfSize.y, block.YMax() + selfSize.y});
    }
    Vector2 best = placed;
    float bestDistance = -1;
    for (const float x : xs) {
        for (const float y : ys) {
            const Vector2 at{x, y};
            if (x < low.x || x > high.x || y < low.y || y > high.y || !clear(at)) continue;
            const float distance = (at - placed).SqrMagnitude();
            if (bestDistance >= 0 && distance >= bestDistance) continue;
            best = at;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<Quaternion> UpAlong(Vector2 direction) {
    if (direction.x == 0 && direction.y == 0) return std::nullopt;
    const Vector2 unit = direction.Normalized();
    return Quaternion::FromToRotation(Vector3::Up(), {unit.x, unit.y, 0});
}

}  // namespace kage
