// Where a place name of the mini map stands so that the map's window shows it whole.
#pragma once

#include <algorithm>
#include <optional>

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

// Where a name slid into the window, `slid`, reads beside `icon`, its own place's mark, which it stood under or over at
// `home`: a slide up from the window's foot (or down from its top) would lay it over the mark, the mark's picture over
// its words. It then stands on the mark's other side, as far from it as at home, when that lies inside `clear`; with
// no room there, nothing, and the name stays home. A slide that takes it no farther over the mark keeps `slid`.
inline std::optional<Rect> NameBesideItsIcon(Rect clear, Rect home, Rect slid, Rect icon) {
    const auto over = [&](Rect name) {
        if (icon.width <= 0 || icon.height <= 0 || name.x >= icon.XMax() || icon.x >= name.XMax()) return 0.f;
        return std::max(std::min(name.YMax(), icon.YMax()) - std::max(name.y, icon.y), 0.f);
    };
    constexpr float kSlack = 0.5f;
    if (over(slid) <= over(home) + kSlack) return slid;
    Rect beside = slid;
    if (home.y + home.height / 2 < icon.y + icon.height / 2)
        beside.y = icon.YMax() + std::max(icon.y - home.YMax(), 0.f);
    else
        beside.y = icon.y - std::max(home.y - icon.YMax(), 0.f) - home.height;
    if (beside.y < clear.y - kSlack || beside.YMax() > clear.YMax() + kSlack) return std::nullopt;
    return beside;
}

}  // namespace kage
