// Sizes of the reduced copies that the camera image effects draw through.
#pragma once

#include <algorithm>
#include <cmath>

namespace kage {

// A down-sampling shift held within what a 32-bit side can be shifted by; a negative one is none.
inline int ClampedShift(int shift) { return std::clamp(shift, 0, 31); }

// A side shifted right, never below 1 pixel.
inline int ShiftedSide(int side, int shift) { return std::max(side >> ClampedShift(shift), 1); }

// 1 / 2^shift.
inline float ShiftFactor(int shift) { return std::ldexp(1.0f, -ClampedShift(shift)); }

}  // namespace kage
