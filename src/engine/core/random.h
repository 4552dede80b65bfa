// The game's one source of chance. Main thread only, and not for secrets.
#pragma once

#include <cstdint>

#include "base/math.h"

namespace kage {

class Random {
public:
    // Makes the draws that follow repeatable.
    static void Seed(uint32_t seed);

    // Excludes `high`, unless it equals `low`.
    static int Range(int low, int high);
    // Includes both ends.
    static float Range(float low, float high) { return Math::LerpUnclamped(low, high, Value()); }
    // From 0 to 1, both included.
    static float Value();

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
};

}  // namespace kage
