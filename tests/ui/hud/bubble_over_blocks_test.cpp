#include <gtest/gtest.h>

#include "base/list.h"
#include "ui/hud/bubble_room.h"

namespace kage {
namespace {

// A plate root 1280 by 720 about its centre, kHalfWidth each side of it: the mini map's column of buttons and its map
// in the upper right corner, the wide left panel at the left.
constexpr float kHalfWidth = 640;
constexpr Rect kButtons{380, 120, 40, 220};
constexpr Rect kMap{430, 180, 210, 160};
constexpr Rect kLeftPanel{-640, -100, 300, 300};

// A bubble that no step took clear of a block is drawn over it only while its unit's head shows: a unit whose head
// lies under the map or the panel is hidden there with its name, and its words stay with them, off the map's buttons.
TEST(BubbleOverBlocks, ABubbleIsDrawnOverTheBlocksOnlyWhileItsUnitsHeadShows) {
    const List<Rect> blocks{kButtons, kMap, kLeftPanel};
    struct Case {
        const char* what;
        Rect bubble;
        Vector2 head;
        bool raised;
    };
    const Case cases[] = {
        {"clear of every block", {0, 100, 140, 50}, {70, 60}, false},
        {"its head just under the map's foot, its bubble under the map", {470, 190, 140, 50}, {540, 150}, true},
        {"its head deep under the map", {470, 260, 140, 50}, {540, 220}, false},
        {"its head under the buttons, its bubble over them and the map", {340, 200, 140, 50}, {410, 160}, false},
        {"its head beside the left panel, its bubble under the panel", {-400, 150, 140, 50}, {-330, 110}, true},
        {"its head under the left panel", {-560, 50, 140, 50}, {-490, 10}, false},
        {"its head past the screen's right side, its bubble moved in under the map",
         {490, 200, 140, 50},
         {660, 160},
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaisedOverBlocks(c.bubble, c.head, kHalfWidth, std::span<const Rect>(blocks.begin(), blocks.end())),
                  c.raised)
            << c.what;
    const List<Rect> none{{450, 150, 0, 200}};
    EXPECT_FALSE(
        RaisedOverBlocks({470, 260, 140, 50}, {540, 220}, kHalfWidth, std::span<const Rect>(none.begin(), none.end())))
        << "a block of no size hides nothing";
}

// The combat buttons' cluster shows the scene between its buttons: a head there shows, and its bubble, under the
// cluster, is drawn over it; a head under one of the buttons is hidden as under a panel.
TEST(BubbleOverBlocks, AHeadBetweenTheCombatButtonsShows) {
    constexpr Rect kCluster{240, -360, 400, 260};
    const List<Rect> blocks{kCluster, kMap};
    const List<Rect> buttons{{300, -200, 60, 60}, {420, -300, 90, 90}};
    const auto raised = [&](Rect bubble, Vector2 head) {
        return RaisedOverBlocks(bubble, head, kHalfWidth, std::span<const Rect>(blocks.begin(), blocks.end()),
                                std::span<const Rect>(buttons.begin(), buttons.end()));
    };
    EXPECT_TRUE(raised({320, -170, 140, 50}, {390, -210})) << "a head between the buttons";
    EXPECT_FALSE(raised({260, -160, 140, 50}, {330, -170})) << "a head under a button";
    EXPECT_FALSE(raised({470, 260, 140, 50}, {540, 220})) << "a head deep under the map, which holds no button";
}

}  // namespace
}  // namespace kage
