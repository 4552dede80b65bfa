// Where a place name of the mini map stands so that the map's window shows it whole.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/math.h"

namespace kage {

// How far a name, `name` in the window's units, moves so that it reads whole: `window` is what the window shows of the
// map, `clear` the part of it where nothing lies over the map. A name that their edges would cut slides inside `clear`
// along that edge by no more than it must, and stays at the edge while the map scrolls on, until it lies wholly outside
// `window`, where it is left for the window to leave out. A name wider or taller than `clear` keeps its start inside.
// It is for the caller to show a name only while its place's mark shows (`MarkShows`).
inline Vector2 NameShiftIntoWindow(Rect window, Rect clear, Rect name) {
    if (!name.Overlaps(window)) return {};
    const auto along = [](float low, float high, float least, float most) {
        if (high > most) return std::max(most - high, least - low);
        if (low < least) return least - low;
        return 0.f;
    };
    return {along(name.x, name.XMax(), clear.x, clear.XMax()), along(name.y, name.YMax(), clear.y, clear.YMax())};
}

// Whether a place's mark, `icon`, shows in `clear`, the part of the window where nothing lies over the map: more than a
// sliver of it across and up lies there. A name stands for its mark, so one whose mark does not show is shown nowhere:
// slid in at the edge from beyond it, or read under the band of the place's name with its mark hidden there, it would
// read under another place's mark, or under none.
inline bool MarkShows(Rect clear, Rect icon) {
    constexpr float kSlack = 0.5f;
    return icon.width > 0 && icon.height > 0 &&
           std::min(icon.XMax(), clear.XMax()) - std::max(icon.x, clear.x) > kSlack &&
           std::min(icon.YMax(), clear.YMax()) - std::max(icon.y, clear.y) > kSlack;
}

// How far a name, `name`, lies over a place's mark, `icon`, up and down: 0 where the two are apart.
inline float NameOverMark(Rect name, Rect icon) {
    if (icon.width <= 0 || icon.height <= 0 || name.x >= icon.XMax() || icon.x >= name.XMax()) return 0.f;
    return std::max(std::min(name.YMax(), icon.YMax()) - std::max(name.y, icon.y), 0.f);
}

// Where a name slid into the window, `slid`, reads beside `icon`, its own place's mark, which it stood under or over at
// `home`: a slide up from the window's foot (or down from its top) would lay it over the mark, the mark's picture over
// its words. It then stands on the mark's other side, as far from it as at home, when that lies inside `clear`; with
// no room there, nothing, and the name stays home. A slide that takes it no farther over the mark keeps `slid`.
inline std::optional<Rect> NameBesideItsIcon(Rect clear, Rect home, Rect slid, Rect icon) {
    constexpr float kSlack = 0.5f;
    if (NameOverMark(slid, icon) <= NameOverMark(home, icon) + kSlack) return slid;
    Rect beside = slid;
    if (home.y + home.height / 2 < icon.y + icon.height / 2)
        beside.y = icon.YMax() + std::max(icon.y - home.YMax(), 0.f);
    else
        beside.y = icon.y - std::max(home.y - icon.YMax(), 0.f) - home.height;
    if (beside.y < clear.y - kSlack || beside.YMax() > clear.YMax() + kSlack) return std::nullopt;
    return beside;
}

// Where a name at `at` reads clear of `covers`, the pictures that lie over the map's names or among them (the player's
// pin, the markers of units), which would break its words wherever they cross them: where it is clear of them it reads
// there; else on its own mark's other side, as far from it as at `home`, where it reads nearest its mark; else just
// over or under a cover that it meets, or past its either end, whichever lies nearest `at`. A spot reads inside
// `clear`, clear of every cover, of the other names, `names`, as they read now (`gap` apart on a line), and of the
// other places' marks, `marks`, no farther over its own mark, `icon`, than at `home`, and still over or under the part
// of that mark that shows. Nothing where no such spot is left.
inline std::optional<Rect> NameClearOfCovers(Rect clear, Rect home, Rect at, Rect icon, std::span<const Rect> covers,
                                             std::span<const Rect> names, std::span<const Rect> marks, float gap) {
    constexpr float kSlack = 0.5f;
    const auto apart = [](Rect a, Rect b, float across) {
        return a.x >= b.XMax() + across - kSlack || b.x >= a.XMax() + across - kSlack || a.y >= b.YMax() - kSlack ||
               b.y >= a.YMax() - kSlack;
    };
    const auto clearOf = [&](Rect spot, std::span<const Rect> parts, float across) {
        return std::all_of(parts.begin(), parts.end(), [&](Rect part) { return apart(spot, part, across); });
    };
    if (clearOf(at, covers, 0)) return at;
    const auto atOwnMark = [&](Rect spot) {
        if (icon.width <= 0 || icon.height <= 0) return true;
        const float from = std::max({spot.x, icon.x, clear.x}), to = std::min({spot.XMax(), icon.XMax(), clear.XMax()});
        return to - from > kSlack;
    };
    const auto readable = [&](Rect spot) {
        return spot.x >= clear.x - kSlack && spot.XMax() <= clear.XMax() + kSlack && spot.y >= clear.y - kSlack &&
               spot.YMax() <= clear.YMax() + kSlack && clearOf(spot, covers, 0) && clearOf(spot, names, gap) &&
               clearOf(spot, marks, 0) && NameOverMark(spot, icon) <= NameOverMark(home, icon) + kSlack &&
               atOwnMark(spot);
    };
    if (icon.width > 0 && icon.height > 0) {
        Rect beside = at;
        if (home.y + home.height / 2 < icon.y + icon.height / 2)
            beside.y = icon.YMax() + std::max(icon.y - home.YMax(), 0.f);
        else
            beside.y = icon.y - std::max(home.y - icon.YMax(), 0.f) - home.height;
        if (readable(beside)) return beside;
    }
    std::vector<Rect> spots;
    for (const Rect cover : covers) {
        if (apart(at, cover, 0)) continue;
        spots.push_back({at.x, cover.YMax(), at.width, at.height});
        spots.push_back({at.x, cover.y - at.height, at.width, at.height});
        spots.push_back({cover.XMax(), at.y, at.width, at.height});
        spots.push_back({cover.x - at.width, at.y, at.width, at.height});
    }
    std::optional<Rect> best;
    float nearest = 0;
    for (const Rect spot : spots) {
        const float far = (spot.x - at.x) * (spot.x - at.x) + (spot.y - at.y) * (spot.y - at.y);
        if ((!best || far < nearest) && readable(spot)) {
            best = spot;
            nearest = far;
        }
    }
    return best;
}

// Where a name slid in from the window's edge to `slid` reads clear of the other places' names, `names`, as they read
// now. Two names on one line keep `gap` apart, so that they read as two words rather than one ("Tea houseStore"). Where
// `slid` is clear of them it reads there; where it would read over one, it stacks just over or under that name, or
// goes on past its end, whichever of those spots lies nearest `slid`, inside `clear`, clear of every name and of every
// place's mark in `marks` (whose pictures would lie over its words), no farther over its own mark, `icon`, than it
// lies at `home`, and still under or over the part of that mark that shows: a name stepped on past another's end, away
// from its own mark, would read as the other place's second name, or as the name of a spot where no place is. Nothing
// where no such spot is left, and the name stays home.
inline std::optional<Rect> NameClearOfOthers(Rect clear, Rect home, Rect slid, Rect icon, std::span<const Rect> names,
                                             std::span<const Rect> marks, float gap) {
    constexpr float kSlack = 0.5f;
    const auto apart = [](Rect a, Rect b, float across) {
        return a.x >= b.XMax() + across - kSlack || b.x >= a.XMax() + across - kSlack || a.y >= b.YMax() - kSlack ||
               b.y >= a.YMax() - kSlack;
    };
    const auto clearOfNames = [&](Rect at) {
        return std::all_of(names.begin(), names.end(), [&](Rect other) { return apart(at, other, gap); });
    };
    if (clearOfNames(slid)) return slid;
    // Across, it shares some of the width of the part of its own mark that shows.
    const auto atOwnMark = [&](Rect at) {
        if (icon.width <= 0 || icon.height <= 0) return true;
        const float from = std::max({at.x, icon.x, clear.x}), to = std::min({at.XMax(), icon.XMax(), clear.XMax()});
        return to - from > kSlack;
    };
    const auto readable = [&](Rect at) {
        return at.x >= clear.x - kSlack && at.XMax() <= clear.XMax() + kSlack && at.y >= clear.y - kSlack &&
               at.YMax() <= clear.YMax() + kSlack && clearOfNames(at) &&
               std::all_of(marks.begin(), marks.end(), [&](Rect mark) { return apart(at, mark, 0); }) &&
               NameOverMark(at, icon) <= NameOverMark(home, icon) + kSlack && atOwnMark(at);
    };
    std::optional<Rect> best;
    float nearest = 0;
    for (const Rect other : names) {
        if (apart(slid, other, gap)) continue;
        const Rect spots[] = {{slid.x, other.YMax(), slid.width, slid.height},
                              {slid.x, other.y - slid.height, slid.width, slid.height},
                              {other.XMax() + gap, slid.y, slid.width, slid.height},
                              {other.x - gap - slid.width, slid.y, slid.width, slid.height}};
        for (const Rect spot : spots) {
            const float far = (spot.x - slid.x) * (spot.x - slid.x) + (spot.y - slid.y) * (spot.y - slid.y);
            if ((!best || far < nearest) && readable(spot)) {
                best = spot;
                nearest = far;
            }
        }
    }
    return best;
}

}  // namespace kage
