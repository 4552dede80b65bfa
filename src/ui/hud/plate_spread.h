// Where plates that would cover one another on the screen stand instead. Units that crowd, or that stand one behind
// the other as the camera looks, put their names on the same spot; each plate must stay readable. The nearest plate
// keeps its place over its unit's head and each farther one steps up, just clear of every nearer one that it would
// cover, so a column of plates reads nearest at the bottom, as the units stand. What lies in the world over a unit
// and must show whole (the lock-on mark over the local player's target) is kept clear of by every plate.
#pragma once

#include <span>

#include "base/list.h"
#include "base/math.h"

namespace kage {

// A nearer plate's part as a farther one must keep clear of it: with `gap` over it, so that a farther plate that
// would stand closer over it than that, though it covers nothing, steps up to the gap too and the two read as two
// plates rather than as one plate of two lines.
inline Rect WithRoomOver(Rect nearer, float gap) { return Rect{nearer.x, nearer.y, nearer.width, nearer.height + gap}; }

// As SpreadPlates below, for plates of several parts each (a name and a speech bubble above it): each plate is
// lifted as a whole until none of its parts covers a part of a nearer plate; the gaps between the parts of one plate
// stay free for others.
inline List<float> SpreadPlateParts(std::span<const List<Rect>> nearestFirst, float gap,
                                    std::span<const Rect> keepClearOf = {}) {
    List<float> lifts;
    List<Rect> placed;
    for (const Rect& kept : keepClearOf) placed.Add(kept);
    for (const List<Rect>& parts : nearestFirst) {
        float lift = 0;
        // Each step puts the plate above a part that one of its own covers; it only ever rises.
        for (bool covers = true; covers;) {
            covers = false;
            for (const Rect& part : parts) {
                for (const Rect& nearer : placed) {
                    Rect moved = part;
                    moved.y += lift;
                    if (!moved.Overlaps(WithRoomOver(nearer, gap))) continue;
                    lift = nearer.YMax() + gap - part.y;
                    covers = true;
                }
            }
        }
        lifts.Add(lift);
        for (Rect part : parts) {
            part.y += lift;
            placed.Add(part);
        }
    }
    return lifts;
}

// The readable part of each plate (its name line) where its unit puts it, in the plate root's units, nearest first.
// Returns how far up each plate is lifted, 0 for one that covers no nearer plate and stands `gap` or more over any
// that it would stand above; `gap` is left between the two.
// `keepClearOf` is what no plate may cover, wherever it stands: it is treated as nearer than every plate.
inline List<float> SpreadPlates(std::span<const Rect> nearestFirst, float gap, std::span<const Rect> keepClearOf = {}) {
    List<float> lifts;
    List<Rect> placed;
    for (const Rect& kept : keepClearOf) placed.Add(kept);
    for (const Rect& own : nearestFirst) {
        Rect moved = own;
        // Each step puts the plate above one that it covers; it only ever rises, so it clears each at most once.
        for (bool covers = true; covers;) {
            covers = false;
            for (const Rect& nearer : placed) {
                if (!moved.Overlaps(WithRoomOver(nearer, gap))) continue;
                moved.y = nearer.YMax() + gap;
                covers = true;
            }
        }
        lifts.Add(moved.y - own.y);
        placed.Add(moved);
    }
    return lifts;
}

}  // namespace kage
