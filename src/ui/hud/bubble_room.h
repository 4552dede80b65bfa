// Where a plate whose speech bubble would lie under one of the main screen's blocks stands instead. The plates are
// drawn under the main screen's panels, so a bubble beneath the mini map's buttons would show its words cut by them
// and ring the buttons in white. Such a plate steps sideways, the least that takes its bubble clear, and stands over
// its unit's head again once the bubble is clear there.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "base/math.h"

namespace kage {

// The sideways step, in the plate root's units about its centre, that takes `bubble` clear of every block by `gap`
// while it stays within `halfWidth` of the root's centre: 0 for a bubble that meets no block, and also when no place
// beside the blocks is clear, where the bubble stays as it is.
inline float BubbleShift(Rect bubble, float halfWidth, std::span<const Rect> blocks, float gap) {
    const auto clearAt = [&](float shift) {
        Rect moved = bubble;
        moved.x += shift;
        if (moved.x < -halfWidth || moved.XMax() > halfWidth) return false;
        return std::none_of(blocks.begin(), blocks.end(), [&](const Rect& block) {
            return block.width > 0 && block.height > 0 && moved.Overlaps(block);
        });
    };
    if (clearAt(0)) return 0;
    // The nearest clear place has the bubble just beside a block's side.
    float best = 0;
    bool found = false;
    for (const Rect& block : blocks) {
        for (const float shift : {block.x - gap - bubble.XMax(), block.XMax() + gap - bubble.x}) {
            if (!clearAt(shift) || (found && std::abs(shift) >= std::abs(best))) continue;
            best = shift;
            found = true;
        }
    }
    return best;
}

}  // namespace kage
