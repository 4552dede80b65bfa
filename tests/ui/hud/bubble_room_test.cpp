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

constexpr float kReach = 60;

// Each bubble stands centred over its unit's head, as the plates stand, over a name 100 wide; `share` is the part of
// the step that the plate takes with it, as far as the name still spans the head, the bubble going on alone for the
// rest.
TEST(BubbleRoom, ABubbleUnderABlockStepsTheLeastWayClearWhileItStaysOverOrBesideItsUnit) {
    const Rect leftPanel{-630, -100, 300, 300};
    // A column of buttons left of a map, as the mini map's stand, lower on the screen than kMiniMap.
    const Rect buttons{380, -200, 30, 150}, map{420, -200, 210, 150};
    const List<Rect> blocks{kMiniMap, leftPanel, buttons, map};
    struct Case {
        const char* what;
        Rect bubble;
        float shift;
        float share;
    };
    const Case cases[] = {
        {"clear of every block", Bubble(0), 0, 0},
        {"below the mini map", Bubble(400, 100), 0, 0},
        {"under the mini map's left edge steps left", Bubble(300), 380 - kGap - 440, -50},
        {"a little under it steps with its name", Bubble(240 + 30), 380 - kGap - 410, 380 - kGap - 410},
        {"under the left panel's right edge steps right", Bubble(-380, 0), -330 + kGap + 380, 50},
        // The head behind the column of buttons: the bubble stands just beside it, the name staying over the unit.
        {"its head behind the buttons steps beside the head", Bubble(325, -180), 380 - kGap - 465, -50},
        // The clear places lie farther than the reach beside the head: there the bubble would read as another's.
        {"under the mini map's middle stays", Bubble(450), 0, 0},
        {"deep under the left panel stays", Bubble(-500, 0), 0, 0},
    };
    for (const Case& c : cases) {
        const float head = c.bubble.Center().x;
        const float shift =
            BubbleShift(c.bubble, head, kReach, kHalfWidth, std::span<const Rect>(blocks.begin(), blocks.end()), kGap);
        EXPECT_FLOAT_EQ(shift, c.shift) << c.what;
        const Rect name{head - 50, c.bubble.y - 30, 100, 20};
        EXPECT_FLOAT_EQ(PlateShare(shift, c.bubble, name, head), c.share) << c.what;
        Rect moved = c.bubble;
        moved.x += shift;
        EXPECT_TRUE(moved.x <= head + kReach && moved.XMax() >= head - kReach)
            << c.what << ": the bubble left its unit";
        if (shift == 0) continue;
        for (const Rect& block : blocks) EXPECT_FALSE(moved.Overlaps(block)) << c.what;
    }
}

// A bubble that no place beside the blocks takes whole, and a block of no size, leave it where it is.
TEST(BubbleRoom, ABubbleWithNowhereClearOrUnderNothingStays) {
    const List<Rect> across{{-640, 150, 1280, 200}};
    EXPECT_EQ(BubbleShift(Bubble(0), 70, kReach, kHalfWidth, std::span<const Rect>(across.begin(), across.end()), kGap),
              0);
    const List<Rect> none{{0, 180, 0, 150}};
    EXPECT_EQ(BubbleShift(Bubble(0), 70, kReach, kHalfWidth, std::span<const Rect>(none.begin(), none.end()), kGap), 0);
    EXPECT_EQ(BubbleShift(Bubble(0), 70, kReach, kHalfWidth, {}, kGap), 0);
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
