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
    // Whether one nearer body holds all of `body` but its head and hat, to within kCoverSlack of its width on each
    // side: what shows of him over it is his hat, or a sliver at its edge. One who stands half beside the nearer body,
    // his shoulder and a leg in sight, is not held by it.
    const auto heldBelowTheHead = [&](const Rect& body) {
        const float top = body.YMax() - body.height * kHeadShare, slack = body.width * kCoverSlack;
        const std::vector<Rect>& near = columns[column(body.x + body.width / 2)];
        return std::any_of(near.begin(), near.end(), [&](const Rect& nearer) {
            return nearer.x <= body.x + slack && nearer.XMax() >= body.XMax() - slack && nearer.y <= body.y &&
                   nearer.YMax() >= top;
        });
    };
    for (const UnitOnScreen& unit : nearestFirst) {
        const bool drawn = unit.body && unit.body->width > 0 && std::isfinite(unit.body->x);
        hidden.Add(within(unit.chest) && (within(unit.head) || (drawn && bodies > 0 && heldBelowTheHead(*unit.body))));
        if (!drawn) continue;
        for (size_t at = column(unit.body->x), last = column(unit.body->XMax()); at <= last; ++at)
            columns[at].push_back(*unit.body);
    }
    return hidden;
}

}  // namespace kage
