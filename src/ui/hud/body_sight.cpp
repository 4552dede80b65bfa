#include "ui/hud/body_sight.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kage {

List<bool> BehindNearerBodies(std::span<const UnitOnScreen> nearestFirst) {
    List<bool> hidden;
    hidden.Reserve(static_cast<int>(nearestFirst.size()));
    // The bodies filed by the columns of the screen that they span, each column as wide as the widest body, so that a
    // point meets only the bodies of its own column.
    float left = std::numeric_limits<float>::infinity(), right = -left, widest = 0;
    size_t bodies = 0;
    for (const UnitOnScreen& unit : nearestFirst) {
        if (!unit.body || !(unit.body->width > 0) || !std::isfinite(unit.body->x)) continue;
        left = std::min(left, unit.body->x);
        right = std::max(right, unit.body->XMax());
        widest = std::max(widest, unit.body->width);
        ++bodies;
    }
    const size_t count =
        bodies == 0 ? 1 : static_cast<size_t>(std::clamp(std::floor((right - left) / widest), 1.0f, float(bodies)));
    const float width = bodies == 0 ? 1 : (right - left) / static_cast<float>(count);
    const auto column = [&](float x) {
        const float at = (x - left) / width;
        if (!(at > 0)) return size_t{0};
        return std::min(count - 1, static_cast<size_t>(at));
    };
    std::vector<std::vector<Rect>> columns(count);
    const auto within = [&](Vector2 point) {
        if (bodies == 0 || !(point.x >= left && point.x <= right)) return false;
        const std::vector<Rect>& near = columns[column(point.x)];
        return std::any_of(near.begin(), near.end(), [&](const Rect& body) {
            return point.x >= body.x && point.x <= body.XMax() && point.y >= body.y && point.y <= body.YMax();
        });
    };
    for (const UnitOnScreen& unit : nearestFirst) {
        // Under the head and its hat, where his face would show over a nearer body; the head point may stand higher.
        Vector2 face = unit.head;
        if (unit.body) face.y = std::min(face.y, unit.body->YMax() - unit.body->height * kHeadShare);
        hidden.Add(within(face) && within(unit.chest));
        if (!unit.body || !(unit.body->width > 0) || !std::isfinite(unit.body->x)) continue;
        for (size_t at = column(unit.body->x), last = column(unit.body->XMax()); at <= last; ++at)
            columns[at].push_back(*unit.body);
    }
    return hidden;
}

}  // namespace kage
