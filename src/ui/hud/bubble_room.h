// Where a plate whose speech bubble would lie under one of the main screen's blocks stands instead. The plates are
// drawn under the main screen's panels, so a bubble beneath the mini map's buttons would show its words cut by them
// and ring the buttons in white. Such a bubble steps sideways, the least that takes it clear, as long as it still
// stands over its unit's head or just beside it: a bubble moved farther would read as another unit's. The plate goes
// with it while the bubble and the name still span the head, and the bubble alone beyond that, so that the name stays
// over its unit. Both stand over the unit's head again once the bubble is clear there.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "base/math.h"

namespace kage {

// Whether `bubble` lies under one of `blocks`; one of no size hides nothing.
inline bool UnderABlock(Rect bubble, std::span<const Rect> blocks) {
    return std::any_of(blocks.begin(), blocks.end(), [&](const Rect& block) {
        return block.width > 0 && block.height > 0 && bubble.Overlaps(block);
    });
}

// The sideways step, in the plate root's units about its centre, that takes `bubble` clear of every block by `gap`
// while it stays within `halfWidth` of the root's centre and its nearer side stays at most `reach` beside `headX`, the
// column of its unit's head: 0 for a bubble that meets no block, and also when no such place beside the blocks is
// clear, where the bubble stays as it is.
inline float BubbleShift(Rect bubble, float headX, float reach, float halfWidth, std::span<const Rect> blocks,
                         float gap) {
    const auto clearAt = [&](float shift) {
        Rect moved = bubble;
        moved.x += shift;
        if (moved.x < -halfWidth || moved.XMax() > halfWidth) return false;
        if (moved.x > headX + reach || moved.XMax() < headX - reach) return false;
        return !UnderABlock(moved, blocks);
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

// The step down, in the plate root's units, that takes `name` clear of every block by `gap`, just under the lower edge
// of one, as long as its top stays no lower than `floor`: a name whose unit's head lies under a panel and whose body
// shows below it stands under the panel's edge, over that body. 0 where no such place is clear.
inline float DropUnder(Rect name, float floor, std::span<const Rect> blocks, float gap) {
    float best = 0;
    for (const Rect& block : blocks) {
        if (block.width <= 0 || block.height <= 0) continue;
        const float drop = name.YMax() - (block.y - gap);
        if (drop <= 0 || name.YMax() - drop < floor || (best > 0 && drop >= best)) continue;
        Rect moved = name;
        moved.y -= drop;
        if (!UnderABlock(moved, blocks)) best = drop;
    }
    return best;
}

// The sideways step, in the plate root's units about the root's centre, that takes `name` off the head of `body` (the
// unit's drawn body, from the feet to the crown) where the name would lie over the head or the shoulders while the
// crown shows clear of `panels`: just beside the body's side, by `gap`, on the side towards the screen's middle if it
// is clear of `blocks` and within `halfWidth` of the centre, else on the other. 0 for a name clear of the head, for a
// head under a panel, whose name stands over the body below it, and where neither side is clear.
inline float BesideTheHead(Rect name, Rect body, float halfWidth, std::span<const Rect> panels,
                           std::span<const Rect> blocks, float gap) {
    const float crown = body.YMax();
    const Rect upper = Rect::MinMax({body.x, body.y + (crown - body.y) / 2}, body.Max());
    if (!name.Overlaps(upper) || UnderABlock(Rect{body.Center().x, crown - 1, 1, 1}, panels)) return 0;
    const float right = body.XMax() + gap - name.x, left = body.x - gap - name.XMax();
    const bool rightFirst = body.Center().x < 0;
    for (const float shift : {rightFirst ? right : left, rightFirst ? left : right}) {
        Rect moved = name;
        moved.x += shift;
        if (moved.x >= -halfWidth && moved.XMax() <= halfWidth && !UnderABlock(moved, blocks)) return shift;
    }
    return 0;
}

// The move, in the plate root's units, that raises `label` the least, by no more than `reach`, to just over one of
// `blocks` and steps it sideways there, as far as it still spans `column` and stays within `halfWidth` of the root's
// centre, so that it meets none of them: the label of a thing that a button hides stands over the button. Zero where
// no such place is clear.
inline Vector2 RiseOverBlocks(Rect label, float column, float reach, float halfWidth, std::span<const Rect> blocks,
                              float gap) {
    Vector2 best{};
    for (const Rect& block : blocks) {
        if (block.width <= 0 || block.height <= 0) continue;
        const float lift = block.YMax() + gap - label.y;
        if (lift <= 0 || lift > reach || (best.y > 0 && lift >= best.y)) continue;
        Rect raised = label;
        raised.y += lift;
        raised.x += BubbleShift(raised, column, 0, halfWidth, blocks, gap);
        if (!UnderABlock(raised, blocks)) best = {raised.x - label.x, lift};
    }
    return best;
}

// Whether a bubble that no step takes clear of `blocks` is drawn over them: only while its unit's head point, `head`,
// shows, on the screen within `halfWidth` of the root's centre and beside the blocks. A unit whose head lies under a
// block or past the screen's side is hidden there, its name with it, and its bubble stays with them rather than cover
// the block's buttons with words whose speaker cannot be seen. A block that holds one of `pieces` within it, a cluster
// of buttons, draws those pieces alone with the scene between them, and hides only a head under one of them.
inline bool RaisedOverBlocks(Rect bubble, Vector2 head, float halfWidth, std::span<const Rect> blocks,
                             std::span<const Rect> pieces = {}) {
    if (!UnderABlock(bubble, blocks) || std::abs(head.x) > halfWidth) return false;
    const auto sized = [](const Rect& rect) { return rect.width > 0 && rect.height > 0; };
    return std::none_of(blocks.begin(), blocks.end(), [&](const Rect& block) {
        if (!sized(block) || !block.Contains(head)) return false;
        bool cluster = false;
        for (const Rect& piece : pieces) {
            if (!sized(piece) || !block.Contains(piece.Center())) continue;
            if (piece.Contains(head)) return true;
            cluster = true;
        }
        return !cluster;
    });
}

// The share of a bubble's sideways `shift` that its whole plate takes: as much as keeps both `bubble` and `name` over
// `headX` (or no farther from it than they stand), the bubble going on alone for the rest.
inline float PlateShare(float shift, Rect bubble, Rect name, float headX) {
    const float low = std::max(std::min(headX - bubble.XMax(), 0.f), std::min(headX - name.XMax(), 0.f));
    const float high = std::min(std::max(headX - bubble.x, 0.f), std::max(headX - name.x, 0.f));
    const float share = std::clamp(shift, low, high);
    return shift > 0 ? std::clamp(share, 0.f, shift) : std::clamp(share, shift, 0.f);
}

}  // namespace kage
