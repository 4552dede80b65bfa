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

Vector2 ClearOfBlocks(Vector2 placed, Vector2 rootSize, Vector2 selfSize, std::span<const Rect> blocks,
                      std::span<const Rect> plates, float plateRoom) {
    const Vector2 low = selfSize - rootSize / 2, high = rootSize / 2 - selfSize;
    // Each thing to keep clear of, grown by how far the pointer's centre keeps from it: its full size from a block,
    // its half size and the room from a plate.
    std::vector<Rect> kept;
    kept.reserve(blocks.size() + plates.size());
    const auto keep = [&](const Rect& rect, Vector2 reach) {
        if (rect.width > 0 && rect.height > 0)
            kept.push_back(Rect::MinMax(Vector2{rect.x, rect.y} - reach, Vector2{rect.XMax(), rect.YMax()} + reach));
    };
    for (const Rect& block : blocks) keep(block, selfSize);
    for (const Rect& plate : plates) keep(plate, selfSize / 2 + Vector2{plateRoom, plateRoom});
    // Strictly inside, as Rect::Overlaps has it, so that a place on a kept rectangle's side is clear.
    const auto clear = [&](Vector2 at) {
        return std::none_of(kept.begin(), kept.end(), [&](const Rect& rect) {
            return at.x > rect.x && at.x < rect.XMax() && at.y > rect.y && at.y < rect.YMax();
        });
    };
    if (clear(placed) || low.x > high.x || low.y > high.y) return placed;
    // A nearest clear place has each coordinate either where it was or on a kept rectangle's side.
    std::vector<float> xs{placed.x}, ys{placed.y};
    for (const Rect& rect : kept) {
        xs.insert(xs.end(), {rect.x, rect.XMax()});
        ys.insert(ys.end(), {rect.y, rect.YMax()});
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
