// Where a place name of the mini map stands so that the map's window shows it whole.
#pragma once

#include "base/math.h"

namespace kage {

// How far a name, `name` in the window's units, moves so that it reads whole: `window` is what the window shows of the
// map, `clear` the part of it where nothing lies over the map. A name that their edges would cut slides inside `clear`
// along that edge by no more than it must, and stays at the edge while the map scrolls on, until it lies wholly outside
// `window`, where it is left for the window to leave out. A name wider or taller than `clear` keeps its start inside.
inline Vector2 NameShiftIntoWindow(Rect window, Rect clear, Rect name) {
    if (!name.Overlaps(window)) return {};
    const auto along = [](float low, float high, float least, float most) {
        if (high > most) return std::max(most - high, least - low);
        if (low < least) return least - low;
        return 0.f;
    };
    return {along(name.x, name.XMax(), clear.x, clear.XMax()), along(name.y, name.YMax(), clear.y, clear.YMax())};
}

}  // namespace kage
