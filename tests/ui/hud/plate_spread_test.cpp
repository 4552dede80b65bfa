#include "ui/hud/plate_spread.h"

#include <gtest/gtest.h>

namespace kage {
namespace {

// A name line of 100 by 24 centred on (x, y).
Rect Line(float x, float y) { return Rect{x - 50, y - 12, 100, 24}; }

List<float> Spread(std::initializer_list<Rect> nearestFirst) {
    const List<Rect> boxes(nearestFirst);
    return SpreadPlates(std::span<const Rect>(boxes.begin(), boxes.end()), 2);
}

// Five units one behind the other as the camera looks put their names on one spot: each farther plate steps above
// the nearer ones, and no two of them cover each other any more.
TEST(PlateSpread, AColumnOfPlatesOnOneSpotStandsOneAboveTheOther) {
    const List<Rect> boxes{Line(0, 0), Line(4, 3), Line(-6, 1), Line(2, -2), Line(0, 0)};
    const List<float> lifts = SpreadPlates(std::span<const Rect>(boxes.begin(), boxes.end()), 2);
    ASSERT_EQ(lifts.Count(), 5);
    EXPECT_EQ(lifts[0], 0) << "the nearest plate stays over its unit's head";
    for (int i = 0; i < 5; ++i) {
        Rect a = boxes[i];
        a.y += lifts[i];
        EXPECT_GE(lifts[i], 0);
        for (int j = 0; j < i; ++j) {
            Rect b = boxes[j];
            b.y += lifts[j];
            EXPECT_FALSE(a.Overlaps(b)) << "plates " << j << " and " << i << " still cover each other";
            EXPECT_GT(a.y, b.y) << "a farther plate stands below a nearer one";
        }
    }
}

TEST(PlateSpread, PlatesThatCoverNothingStayWhereTheirUnitsPutThem) {
    struct Case {
        const char* what;
        List<float> lifts;
        List<float> expected;
    };
    const Case cases[] = {
        {"side by side", Spread({Line(0, 0), Line(101, 0)}), {0, 0}},
        {"one above the other, the gap between them", Spread({Line(0, 0), Line(0, 26)}), {0, 0}},
        {"one just above the other, nearer than the gap, is lifted to it", Spread({Line(0, 0), Line(0, 25)}), {0, 1}},
        {"a farther plate just below a nearer one, covering nothing, stays",
         Spread({Line(0, 0), Line(0, -25)}),
         {0, 0}},
        {"a farther plate below a nearer one is lifted just clear", Spread({Line(0, 0), Line(30, -10)}), {0, 36}},
        {"clear of the first, lifted into the second, goes past both",
         Spread({Line(0, 0), Line(0, 26), Line(10, 5)}),
         {0, 0, 47}},
        {"one plate", Spread({Line(0, 0)}), {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lifts, c.expected) << c.what;
}

// What no plate may cover (the lock-on mark over a target) is kept clear of by the nearest plate too, and a farther
// plate then clears both.
TEST(PlateSpread, EveryPlateKeepsClearOfWhatItMayNotCover) {
    const List<Rect> boxes{Line(0, 0), Line(0, 4), Line(200, 0)};
    const Rect mark{-10, 5, 20, 20};
    const List<float> lifts =
        SpreadPlates(std::span<const Rect>(boxes.begin(), boxes.end()), 2, std::span<const Rect>(&mark, 1));
    EXPECT_EQ(lifts, (List<float>{39, 61, 0}));
}

}  // namespace
}  // namespace kage
