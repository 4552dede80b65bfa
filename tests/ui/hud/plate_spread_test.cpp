#include "ui/hud/plate_spread.h"

#include <limits>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace kage {
namespace {

// A name line of 100 by 24 centred on (x, y).
Rect Line(float x, float y) { return Rect{x - 50, y - 12, 100, 24}; }

List<float> Spread(std::initializer_list<Rect> nearestFirst) {
    const List<Rect> boxes(nearestFirst);
    return SpreadPlates(std::span<const Rect>(boxes.begin(), boxes.end()), 2, 1);
}

// Five units one behind the other as the camera looks put their names on one spot: each farther plate steps above
// the nearer ones, and no two of them cover each other any more.
TEST(PlateSpread, AColumnOfPlatesOnOneSpotStandsOneAboveTheOther) {
    const List<Rect> boxes{Line(0, 0), Line(4, 3), Line(-6, 1), Line(2, -2), Line(0, 0)};
    const List<float> lifts = SpreadPlates(std::span<const Rect>(boxes.begin(), boxes.end()), 2, 1);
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
        {"side by side, half the gap between them", Spread({Line(0, 0), Line(101, 0)}), {0, 0}},
        {"side by side, nearer than half the gap, is lifted to the gap over",
         Spread({Line(0, 0), Line(100.5f, 0)}),
         {0, 26}},
        {"side by side, touching, is lifted to the gap over", Spread({Line(0, 0), Line(100, 0)}), {0, 26}},
        {"just beside and just below", Spread({Line(0, 0), Line(100.5f, -25)}), {0, 0}},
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
        SpreadPlates(std::span<const Rect>(boxes.begin(), boxes.end()), 2, 1, std::span<const Rect>(&mark, 1));
    EXPECT_EQ(lifts, (List<float>{39, 61, 0}));
}

// Plates of several parts, as the plates of the scene are spread: a farther plate that would stand nearer than the
// gap over a part of a nearer one, a bubble over its name too, steps up to the gap though it covers nothing.
TEST(PlateSpread, APlateOfPartsJustOverANearerOneIsLiftedToTheGap) {
    const auto spread = [](std::initializer_list<List<Rect>> nearestFirst) {
        const List<List<Rect>> plates(nearestFirst);
        return SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), 2, 1);
    };
    struct Case {
        const char* what;
        List<float> lifts;
        List<float> expected;
    };
    const Case cases[] = {
        {"the gap over the nearer name", spread({{Line(0, 0)}, {Line(0, 26)}}), {0, 0}},
        {"nearer than the gap over the nearer name", spread({{Line(0, 0)}, {Line(0, 25)}}), {0, 1}},
        {"nearer than the gap over the nearer bubble", spread({{Line(0, 0), Line(0, 40)}, {Line(0, 65)}}), {0, 1}},
        {"just below a nearer name, covering nothing", spread({{Line(0, 0)}, {Line(0, -25)}}), {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lifts, c.expected) << c.what;
}

// A plate lifted to the gap over a nearer one can still reach into the room over it by a rounding of its height there:
// it has cleared the nearer plate, and stands there, where lifting it to the same height again would never end.
TEST(PlateSpread, APlateLiftedToTheGapStandsThereThoughItsHeightRoundsIntoTheRoom) {
    const List<List<Rect>> plates{{Line(0, -21.7f)}, {Line(0, -19.8f)}};
    EXPECT_FLOAT_EQ(SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), 10, 5)[1], 32.1f)
        << "a plate of parts";
    // Found by search: the one line, set at the gap over this nearer one, still rounds into the room.
    const Rect nearer{-50, -0x1.af748p+2f, 100, 0x1.b881bep+4f};
    const List<Rect> lines{nearer, Rect{-50, nearer.y + 1, 100, 24}};
    EXPECT_FLOAT_EQ(SpreadPlates(std::span<const Rect>(lines.begin(), lines.end()), 10, 5)[1], nearer.height + 10 - 1)
        << "a plate of one line";
}

// A crowd of `columns` groups side by side across the screen, 150 units apart, of `rows` plates each that stand nearly
// on one spot, the nearest first over all. Every third plate has a speech bubble over its name; the spots are drawn in
// eighths of a unit, so that no rounding enters the lifts.
List<List<Rect>> Crowd(int columns, int rows, unsigned seed) {
    std::mt19937 draw(seed);
    const auto eighths = [&](int most) { return static_cast<float>(static_cast<int>(draw() % (most * 8))) / 8; };
    List<List<Rect>> plates;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            List<Rect> parts{Line(150 * static_cast<float>(column) + eighths(40), eighths(30))};
            if (plates.Count() % 3 == 0) parts.Add(Rect{parts[0].x - 10, parts[0].YMax() + 6, 120, 40});
            plates.Add(std::move(parts));
        }
    }
    return plates;
}

// Each plate of a crowd stands at the least lift of those that would put one of its parts at the gap over a nearer
// part (or none) at which none of its parts reaches into the room over a nearer part: it rises no higher than it must.
TEST(PlateSpread, EachPlateOfACrowdStandsAtTheLeastLiftThatClearsTheNearerOnes) {
    const List<List<Rect>> plates = Crowd(6, 12, 7);
    const Rect mark{100, 20, 40, 40};
    const List<float> lifts = SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), 10, 5,
                                               std::span<const Rect>(&mark, 1));
    ASSERT_EQ(lifts.Count(), plates.Count());
    List<Rect> placed{mark};
    for (int plate = 0; plate < plates.Count(); ++plate) {
        const auto clearAt = [&](float lift) {
            for (Rect part : plates[plate]) {
                part.y += lift;
                for (const Rect& nearer : placed) {
                    if (part.Overlaps(WithRoomOver(nearer, 10, 5))) return false;
                }
            }
            return true;
        };
        float least = clearAt(0) ? 0 : std::numeric_limits<float>::infinity();
        for (const Rect& part : plates[plate]) {
            for (const Rect& nearer : placed) {
                const float lift = nearer.YMax() + 10 - part.y;
                if (lift > 0 && lift < least && clearAt(lift)) least = lift;
            }
        }
        EXPECT_EQ(lifts[plate], least) << "plate " << plate;
        for (Rect part : plates[plate]) {
            part.y += lifts[plate];
            placed.Add(part);
        }
    }
}

// A plate beyond a nearer one that speaks (a name and a tall bubble over it), on one spot, with a reach of 40: it would
// have to rise past the bubble, 116, and is crowded out, unless it must show. One beside the nearer name, too close
// but covering nothing, stays put rather than hide.
TEST(PlateSpread, APlateThatWouldRiseBeyondItsReachIsCrowdedOut) {
    const List<Rect> speaker{Line(0, 0), Rect{-60, 14, 120, 90}};
    const auto spread = [&](std::initializer_list<List<Rect>> farther, std::initializer_list<bool> stays) {
        List<List<Rect>> plates{speaker};
        for (const List<Rect>& plate : farther) plates.Add(plate);
        const std::vector<bool> given(stays);
        const auto shown = std::make_unique<bool[]>(static_cast<size_t>(plates.Count()));
        for (size_t i = 0; i < given.size(); ++i) shown[i] = given[i];
        return SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), 2, 1, {}, nullptr, 40,
                                std::span<const bool>(shown.get(), static_cast<size_t>(plates.Count())));
    };
    struct Case {
        const char* what;
        List<float> lifts;
        List<float> expected;
    };
    const Case cases[] = {
        {"behind the bubble", spread({{Line(0, 2)}}, {}), {0, kCrowdedOut}},
        {"behind the bubble, but must show", spread({{Line(0, 2)}}, {false, true}), {0, 116}},
        {"just beside the name, over the bubble's column", spread({{Line(100.5f, 0)}}, {}), {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lifts, c.expected) << c.what;
}

// A villager's plate with his quest mark over his name, and a farther plate beside him that would have to rise past
// both, more than its reach of 40, as a player's beside the elder: it stands at the least lift at which a step across
// clears them and keeps its name over its unit (half its width), the short way, beside the name or the mark rather
// than over both or hidden; one that only a longer step would clear, as one right behind the villager, is still crowded
// out, and so is one that a step would carry out past the screen's side, from where it would be moved back in onto the
// villager's name. Without `asides` it hides as before.
TEST(PlateSpread, APlateBesideANearerOneStepsAsideRatherThanBeCrowdedOut) {
    const List<Rect> villager{Line(0, 0), Rect{-40, 16, 80, 30}};
    struct Case {
        const char* what;
        float x;
        float lift;
        float aside;
        ScreenSides sides = {};
    };
    const Case cases[] = {
        {"his name a quarter over the villager's, on the right", 75, 0, 26},
        {"on the left", -75, 0, -26},
        {"half over the villager's name: just over it, beside the mark", 45, 24, 40 + 1 - (45 - 50)},
        {"right behind the villager", 0, kCrowdedOut, 0},
        {"on the right, at the screen's right side", 75, kCrowdedOut, 0, {-200, 140}},
        {"on the right, the screen's side beyond the step", 75, 0, 26, {-200, 160}},
        {"on the left, at the screen's left side", -75, kCrowdedOut, 0, {-140, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const List<List<Rect>> plates{villager, {Line(c.x, 2)}};
        List<float> asides;
        const List<float> lifts = SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), 2, 1, {},
                                                   nullptr, 40, {}, {}, &asides, {}, c.sides);
        EXPECT_EQ(lifts[1], c.lift);
        EXPECT_FLOAT_EQ(asides[1], c.aside);
        EXPECT_EQ(asides[0], 0);
    }
    const List<List<Rect>> plates{villager, {Line(75, 2)}};
    EXPECT_EQ(SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), 2, 1, {}, nullptr, 40)[1],
              kCrowdedOut)
        << "without asides";
}

// A crowd twice as wide across the screen, as dense, costs the spread twice the nearer parts looked at, not four
// times: a part looks at the parts beside it, not at the whole crowd.
TEST(PlateSpread, ACrowdTwiceAsWideCostsTwiceTheTests) {
    const auto tested = [](int columns) {
        const List<List<Rect>> plates = Crowd(columns, 10, 3);
        int pairs = 0;
        SpreadPlateParts(std::span<const List<Rect>>(plates.begin(), plates.end()), 10, 5, {}, &pairs);
        return pairs;
    };
    const int narrow = tested(10), wide = tested(20);
    EXPECT_GT(narrow, 0);
    EXPECT_LE(wide, 2.2 * narrow) << narrow << " looked at across 10 groups, " << wide << " across 20";
}

}  // namespace
}  // namespace kage
