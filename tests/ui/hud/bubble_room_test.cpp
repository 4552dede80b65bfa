#include "ui/hud/bubble_room.h"

#include <gtest/gtest.h>

#include "base/list.h"

namespace kage {
namespace {

// A plate root 1280 wide about its centre, and the mini map's column of buttons and map in its upper right corner.
constexpr float kHalfWidth = 640;
constexpr Rect kMiniMap{380, 180, 250, 150};
constexpr float kGap = 6;

// A bubble 140 by 50 whose left edge is at `x`, at the height of the mini map's buttons.
Rect Bubble(float x, float y = 200) { return Rect{x, y, 140, 50}; }

TEST(BubbleRoom, ABubbleUnderABlockStepsTheLeastWayClear) {
    const Rect leftPanel{-630, -100, 300, 300};
    const List<Rect> blocks{kMiniMap, leftPanel};
    struct Case {
        const char* what;
        Rect bubble;
        float shift;
    };
    const Case cases[] = {
        {"clear of every block", Bubble(0), 0},
        {"below the mini map", Bubble(400, 100), 0},
        {"under the mini map's left edge steps left", Bubble(300), 380 - kGap - 440},
        {"under its middle, too far to the right to fit, steps left", Bubble(450), 380 - kGap - 590},
        {"under the left panel's right edge steps right", Bubble(-400, 0), -330 + kGap + 400},
    };
    for (const Case& c : cases) {
        const float shift =
            BubbleShift(c.bubble, kHalfWidth, std::span<const Rect>(blocks.begin(), blocks.end()), kGap);
        EXPECT_FLOAT_EQ(shift, c.shift) << c.what;
        Rect moved = c.bubble;
        moved.x += shift;
        for (const Rect& block : blocks) EXPECT_FALSE(moved.Overlaps(block)) << c.what;
    }
}

// A bubble that no place beside the blocks takes whole, and a block of no size, leave it where it is.
TEST(BubbleRoom, ABubbleWithNowhereClearOrUnderNothingStays) {
    const List<Rect> across{{-640, 150, 1280, 200}};
    EXPECT_EQ(BubbleShift(Bubble(0), kHalfWidth, std::span<const Rect>(across.begin(), across.end()), kGap), 0);
    const List<Rect> none{{0, 180, 0, 150}};
    EXPECT_EQ(BubbleShift(Bubble(0), kHalfWidth, std::span<const Rect>(none.begin(), none.end()), kGap), 0);
    EXPECT_EQ(BubbleShift(Bubble(0), kHalfWidth, {}, kGap), 0);
}

}  // namespace
}  // namespace kage
