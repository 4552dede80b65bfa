// The rules of the local player's lock-on that need no scene: the per-model lock value, the elevation of a
// candidate, and which NPC types show the lock frame.
#pragma once

#include <string_view>

#include "base/annotations.h"
#include "base/math.h"

namespace kage {

// The shapes of the lock-on search and the re-targeting hold-off.
struct NO_SCRIPT LockTuning {
    float lockRad = 0;
    // Full opening, degrees.
    float lockAngle = 0;
    float rangeRad = 0;
    // A steering melee search uses the sector when true, else the rectangle.
    bool rangeType = false;
    float rectWidth = 0;
    float rectHeight = 0;
    // Lock updates.
    int disableLockFrame = 0;
};

// "lockRad,lockAngle,rangeRad,sector(1)[,rectWidth,rectHeight,holdOff]" over `kept`. The rectangle fields, read only
// for the rectangle shape, are whole numbers: "3.5" reads as 0. A field that is not there keeps its value, and one
// that is no number reads as 0.
NO_SCRIPT LockTuning ReadLockValue(std::string_view value, LockTuning kept);
// Degrees above (positive) or below the horizontal of `to` seen from `from`; 0 when the two coincide.
NO_SCRIPT float LockElevation(Vector3 from, Vector3 to);
// The NPC types whose lock frame shows whatever their script.
NO_SCRIPT bool IsLockableNpcType(int npcType);

}  // namespace kage
