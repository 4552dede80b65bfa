// Where a place name of the mini map stands so that the map's window shows it whole.
#pragma once

#include "base/math.h"

namespace kage {

// How far a name, `name` in the window's units, moves so that the window does not cut it: one that an edge cuts
// slides inside along that edge by no more than it must, and stays at the edge while the map scrolls on, until it lies
// wholly outside, where it is left for the window to leave out. A name wider or taller than the window keeps its start
// inside.
inline Vector2 NameShiftIntoWindow(Rect window, Rect name) {
    if (!name.Overlaps(window)) return {};
    const auto along = [](float low, float high, float least, float most) {
        if (high > most) return std::max(most - high, least - low);
        if (low < least) return least - low;
        return 0.f;
    };
    return {along(name.x, name.XMax(), window.x, window.XMax()), along(name.y, name.YMax(), window.y, window.YMax())};
}

}  // namespace kage
