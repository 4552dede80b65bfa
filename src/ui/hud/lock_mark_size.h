// How large the lock-on mark over the local player's target hangs. The mark is a thing of the world, sized by its
// unit's row, so it grows as its unit nears the lens: a target between the camera and the player would fill the
// picture with it. Nearer the lens than `kLockMarkFullSizeDepth` it shrinks with its depth, and shows no larger on
// the screen than it does from there.
#pragma once

#include <algorithm>

namespace kage {

// Metres along the lens's view; nearer than the nearest zoom puts the player, so that a mark over a target beside him
// keeps its own size.
inline constexpr float kLockMarkFullSizeDepth = 3;
// Metres; what the share is reckoned from at the lens and behind it, which keeps the mark's scale above zero.
inline constexpr float kLockMarkLeastDepth = 0.05f;

// The share of its own scale at which the mark hangs `depth` metres before the lens: 1 from the full-size depth on.
constexpr float LockMarkShare(float depth) {
    return depth >= kLockMarkFullSizeDepth ? 1 : std::max(depth, kLockMarkLeastDepth) / kLockMarkFullSizeDepth;
}

}  // namespace kage
