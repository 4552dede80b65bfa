#include "ui/hud/bubble_room.h"

#include <gtest/gtest.h>

#include "base/list.h"
#include "ui/hud/plate_edge.h"

namespace kage {
namespace {

// A plate root 1280 wide about its centre, and the mini map's column of buttons and map in its upper right corner.
constexpr float kHalfWidth = 640;
constexpr Rect kMiniMap{380, 180, 250, 150};
constexpr float kGap = 6;

// A bubble 140 by 50 whose left edge is at `x`, at the height of the mini map's buttons.
Rect Bubble(float x, float y = 200) { return Rect{x, y, 140, 50}; }

// Each bubble stands centred over its unit's head, as the plates stand.
TEST(BubbleRoom, ABubbleUnderABlockStepsTheLeastWayClearWhileItStaysOverItsUnit) {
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
        {"under the left panel's right edge steps right", Bubble(-380, 0), -330 + kGap + 380},
        // The clear places lie farther than half the bubble's width: there the bubble would stand beside its unit and
        // read as another's.
        {"under the mini map's middle stays", Bubble(450), 0},
        {"deep under the left panel stays", Bubble(-500, 0), 0},
    };
    for (const Case& c : cases) {
        const float head = c.bubble.Center().x;
        const float shift =
            BubbleShift(c.bubble, head, kHalfWidth, std::span<const Rect>(blocks.begin(), blocks.end()), kGap);
        EXPECT_FLOAT_EQ(shift, c.shift) << c.what;
        Rect moved = c.bubble;
        moved.x += shift;
        EXPECT_TRUE(moved.x <= head && moved.XMax() >= head) << c.what << ": the bubble left its unit";
        if (shift == 0) continue;
        for (const Rect& block : blocks) EXPECT_FALSE(moved.Overlaps(block)) << c.what;
    }
}

// A bubble that no place beside the blocks takes whole, and a block of no size, leave it where it is.
TEST(BubbleRoom, ABubbleWithNowhereClearOrUnderNothingStays) {
    const List<Rect> across{{-640, 150, 1280, 200}};
    EXPECT_EQ(BubbleShift(Bubble(0), 70, kHalfWidth, std::span<const Rect>(across.begin(), across.end()), kGap), 0);
    const List<Rect> none{{0, 180, 0, 150}};
    EXPECT_EQ(BubbleShift(Bubble(0), 70, kHalfWidth, std::span<const Rect>(none.begin(), none.end()), kGap), 0);
    EXPECT_EQ(BubbleShift(Bubble(0), 70, kHalfWidth, {}, kGap), 0);
}

// A plate 200 wide at the screen's sides moves in just as far as it must to show whole.
TEST(BubbleRoom, APlatePastTheScreensSideMovesInByItsOwnWidth) {
    struct Case {
        const char* what;
        float x;
        float shift;
    };
    const Case cases[] = {
        {"inside", -100, 0},
        {"touching the right side", 440, 0},
        {"half past the right side", 540, -100},
        {"half past the left side", -740, 100},
        {"its unit just inside the left side", -739, 99},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(EdgeShift(Rect{c.x, 0, 200, 30}, -kHalfWidth, kHalfWidth), c.shift) << c.what;
    EXPECT_EQ(EdgeShift(Rect{-700, 0, 1400, 30}, -kHalfWidth, kHalfWidth), 0) << "wider than the screen: stays centred";
}

}  // namespace
}  // namespace kage
