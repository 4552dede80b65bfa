// Where plates that would cover one another on the screen stand instead. Units that crowd, or that stand one behind
// the other as the camera looks, put their names on the same spot; each plate must stay readable. The nearest plate
// keeps its place over its unit's head and each farther one steps up, just clear of every nearer one that it would
// cover, so a column of plates reads nearest at the bottom, as the units stand. What lies in the world over a unit
// and must show whole (the lock-on mark over the local player's target) is kept clear of by every plate.
#pragma once

#include <limits>
#include <span>

#include "base/list.h"
#include "base/math.h"

namespace kage {

// A nearer plate's part as a farther one must keep clear of it: with `gap` over it, so that a farther plate that
// would stand closer over it than that, though it covers nothing, steps up to the gap too and the two read as two
// plates rather than as one plate of two lines; and with `beside` to each side, so that a farther plate beside it
// at its height, whose bar would end where the nearer name begins, steps up as well rather than run into it.
inline Rect WithRoomOver(Rect nearer, float gap, float beside) {
    return Rect{nearer.x - beside, nearer.y, nearer.width + 2 * beside, nearer.height + gap};
}

// The left and right sides of the screen in the plate root's units, less the margin a plate keeps from them.
struct ScreenSides {
    float left = -std::numeric_limits<float>::infinity();
    float right = std::numeric_limits<float>::infinity();
};

// The lift of a plate that no lift within the spread's reach takes clear of the nearer ones: it is left out, and the
// farther plates do not keep clear of it.
inline constexpr float kCrowdedOut = -1;

// As SpreadPlates below, for plates of several parts each (a name and a speech bubble above it): each plate is
// lifted as a whole, the least that takes all of its parts clear of every part of a nearer plate; the gaps between
// the parts of one plate stay free for others. A part looks only at the nearer parts beside it across the screen, so
// a crowd twice as wide costs twice as much and not four times, and a column of plates as much as its parts meet;
// `pairsTested`, if given, counts the nearer parts looked at for each part.
// A plate stays near its unit: one that would have to rise more than `reach` to clear the nearer ones would stand
// over them as the name of a unit that is not there (a villager behind two others, over the nearer one's bubble), and
// is crowded out (kCrowdedOut), as its unit is hidden behind theirs, or stays where it stands if it covers none of
// them there; but for those that `staysShown` marks true (one that speaks, whose words must be read), which step up as
// far as they need. An empty `staysShown` marks none. A plate's first part (its lines and the bars under them) keeps
// `barsDrop` of it more than `gap` over a nearer plate (not over what is kept clear of): a bar that hangs that far
// under its own name, with only the gap under it, would read as the bar of the name below.
// With `asides` given, a plate that `mayStepAside` marks (all, where it is empty) stands at the least lift, up to the
// one above, at which a step across clears the nearer ones, as far as its name still spans its unit's column (half its
// name's width): beside a nearer plate rather than over it, or rather than crowded out. `asides` then holds each
// plate's step across, 0 for none. No step carries a part out past `sides`, the screen's sides as a plate is moved in
// from them afterwards: moved back in, it would lie on the very plate that it stepped away from.
List<float> SpreadPlateParts(std::span<const List<Rect>> nearestFirst, float gap, float beside,
                             std::span<const Rect> keepClearOf = {}, int* pairsTested = nullptr,
                             float reach = std::numeric_limits<float>::infinity(),
                             std::span<const bool> staysShown = {}, std::span<const float> barsDrop = {},
                             List<float>* asides = nullptr, std::span<const bool> mayStepAside = {},
                             ScreenSides sides = {});

// The readable part of each plate (its name line) where its unit puts it, in the plate root's units, nearest first.
// Returns how far up each plate is lifted, 0 for one that covers no nearer plate and stands `gap` or more over any
// that it would stand above, or `beside` or more beside one; `gap` is left between the two.
// `keepClearOf` is what no plate may cover, wherever it stands: it is treated as nearer than every plate.
List<float> SpreadPlates(std::span<const Rect> nearestFirst, float gap, float beside,
                         std::span<const Rect> keepClearOf = {});

}  // namespace kage
