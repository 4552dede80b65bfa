#include "screens/main/mini_map_names.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace kage {
namespace {

// The sample's window, 320 by 150 about its centre, clear below the band of the place's name across its top; a place's
// mark 24 square, its name 80 by 20 just under it at home.
constexpr Rect kClear{-160, -75, 320, 126};

struct Place {
    Rect icon;
    Rect home;
};
Place At(Vector2 iconCentre, float gap = 2) {
    const Rect icon{iconCentre.x - 12, iconCentre.y - 12, 24, 24};
    return {icon, {iconCentre.x - 40, icon.y - gap - 20, 80, 20}};
}

// A name that the window's foot cut slides up into the window; where that would lay it over its own mark, as the
// shrine's name at the foot of the sample's map lay under the shrine's, it stands over the mark instead.
TEST(MiniMapNames, ANameSlidIntoTheWindowStandsBesideItsOwnMarkNotOverIt) {
    struct Case {
        const char* what;
        Place place;
        // The shift that NameShiftIntoWindow gives it.
        Vector2 shift;
        // The name's foot where it reads, or none where it stays home.
        std::optional<float> y;
    };
    const Case cases[] = {
        {"its mark just over the window's foot: over the mark", At({0, -60}), {0, 19}, -48 + 2},
        {"its mark a little higher: over the mark", At({0, -55}), {0, 14}, -43 + 2},
        {"a name over its mark at home slid down from the band onto it: under the mark",
         {{-12, 20, 24, 24}, {-40, 46, 80, 20}},
         {0, -15},
         20 - 2 - 20},
        {"slid along the left edge, its mark inside: where it slid", At({-150, 0}), {30, 0}, -12 - 2 - 20},
        {"slid up from the foot short of its mark: where it slid", At({0, -40}, 20), {0, 17}, -75},
        {"a mark too tall for the name over it: home",
         {{-12, -70, 24, 100}, {-40, -92, 80, 20}},
         {0, 17},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const Rect slid{c.place.home.x + c.shift.x, c.place.home.y + c.shift.y, c.place.home.width,
                        c.place.home.height};
        const std::optional<Rect> read = NameBesideItsIcon(kClear, c.place.home, slid, c.place.icon);
        ASSERT_EQ(read.has_value(), c.y.has_value()) << c.what;
        if (!read) continue;
        EXPECT_FLOAT_EQ(read->y, *c.y) << c.what;
        EXPECT_FLOAT_EQ(read->x, slid.x) << c.what;
        EXPECT_FALSE(read->Overlaps(c.place.icon) && !c.place.home.Overlaps(c.place.icon)) << c.what;
    }
    // A name that overlaps its mark a little at home, as the template lays it, slides sideways as far over it.
    Place touching = At({-150, 0}, -3);
    const Rect slid{touching.home.x + 30, touching.home.y, 80, 20};
    EXPECT_EQ(NameBesideItsIcon(kClear, touching.home, slid, touching.icon), std::optional<Rect>(slid));
}

// A name slid in from the window's edge that would read over another place's name, or run on into it with no space
// between, stacks over or under that name or goes on past its end, the nearest of those spots that lies inside the
// window, over no other name and no mark, and still under the part of its own mark that shows; where no such spot is
// left it stays home.
TEST(MiniMapNames, ANameSlidOntoAnotherStacksBesideItOrGoesOnPastIt) {
    // Slid in along the left edge, its own mark half beyond the edge.
    constexpr Rect kHome{-200, -10, 80, 20};
    constexpr Rect kSlid{-160, -10, 80, 20};
    constexpr Rect kOwnMark{-172, 12, 24, 24};
    constexpr float kGap = 5;
    struct Case {
        const char* what;
        std::vector<Rect> names;
        std::vector<Rect> marks;
        Rect ownMark;
        // Where it reads, or none where it stays home.
        std::optional<Vector2> at;
    };
    const Rect store{-100, -10, 40, 20};
    const Case cases[] = {
        {"no name where it slides: there", {{-40, -10, 40, 20}, {-160, 30, 60, 20}}, {}, kOwnMark, Vector2{-160, -10}},
        {"over a name on its line whose mark stands over it: under that name",
         {store},
         {{-92, 12, 24, 24}},
         kOwnMark,
         Vector2{-160, -30}},
        {"over a name a little higher on its line: under it, the nearer spot",
         {{-100, -4, 40, 20}},
         {},
         kOwnMark,
         Vector2{-160, -24}},
        {"run on into a name with no space between: moved off its line",
         {{-80, -10, 40, 20}},
         {{-96, 12, 24, 24}},
         kOwnMark,
         Vector2{-160, -30}},
        {"its own mark where it would stack over the name: under it instead",
         {store},
         {},
         {-150, 10, 24, 24},
         Vector2{-160, -30}},
        {"names over and under that one: home, for past its end it would stand away from its own mark, under none",
         {store, {-160, 10, 100, 20}, {-160, -30, 100, 20}},
         {},
         kOwnMark,
         std::nullopt},
        {"names over and under a name cut at the edge: on past its end, still under its own mark",
         {{-200, -10, 40, 20}, {-160, 10, 100, 20}, {-160, -30, 100, 20}},
         {},
         kOwnMark,
         Vector2{-160 + kGap, -10}},
        {"that line full to the window's right edge: home",
         {{-100, -10, 260, 20}, {-160, 10, 100, 20}, {-160, -30, 100, 20}},
         {},
         kOwnMark,
         std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Rect> read = NameClearOfOthers(kClear, kHome, kSlid, c.ownMark, c.names, c.marks, kGap);
        ASSERT_EQ(read.has_value(), c.at.has_value()) << c.what;
        if (!read) continue;
        EXPECT_EQ(Vector2(read->x, read->y), *c.at) << c.what;
        EXPECT_EQ(read->Size(), kSlid.Size()) << c.what;
        for (const Rect& other : c.names) EXPECT_FALSE(read->Overlaps(other)) << c.what;
    }
}

// A name that the player's dot lies on steps to the nearest spot that reads: its mark's other side, or past the dot's
// end while it still spans its mark; with every such spot taken, nothing, and it stays home.
TEST(MiniMapNames, ANameThatADotLiesOnStepsToTheNearestSpotThatReads) {
    // A mark low in the window, its name at home just over the window's foot: no room under the dot.
    const Place place = At({0, -40});
    const Rect pin{-10, -70, 20, 14};
    struct Case {
        const char* what;
        Rect cover;
        std::vector<Rect> names;
        std::vector<Rect> marks;
        std::optional<Vector2> at;
    };
    const Case cases[] = {
        {"no dot on it: home", {100, 0, 14, 14}, {}, {}, Vector2{-40, -74}},
        {"the dot on its middle: over its mark, as far from it", pin, {}, {}, Vector2{-40, -26}},
        {"its mark's other side taken by a name: past the dot's end", pin, {{-40, -26, 80, 20}}, {}, Vector2{10, -74}},
        {"both ends beside marks too: nothing",
         pin,
         {{-40, -26, 80, 20}},
         {{20, -74, 24, 20}, {-44, -74, 24, 20}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect covers[] = {c.cover};
        const std::optional<Rect> read =
            NameClearOfCovers(kClear, place.home, place.home, place.icon, covers, c.names, c.marks, 20);
        ASSERT_EQ(read.has_value(), c.at.has_value());
        if (!read) continue;
        EXPECT_EQ(Vector2(read->x, read->y), *c.at);
    }
}

}  // namespace
}  // namespace kage
