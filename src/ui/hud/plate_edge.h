// Where a plate whose unit stands near the side of the screen stands instead. A plate centred over a unit at the
// screen's side would show only part of its name ("tchman Goro"), which reads as no name at all; it moves inward,
// just as far as its own width needs, and stays over its unit as soon as it fits there.
#pragma once

#include "base/math.h"

namespace kage {

// The sideways step, in the plate root's units, that brings `plate` (the plate's readable parts together, as they
// stand this frame) whole between the screen's sides `left` and `right`: 0 for a plate that lies inside already, and
// for one wider than the screen, which stays centred over its unit.
inline float EdgeShift(Rect plate, float left, float right) {
    if (plate.width > right - left) return 0;
    if (plate.x < left) return left - plate.x;
    if (plate.XMax() > right) return right - plate.XMax();
    return 0;
}

}  // namespace kage
