/*
 * Checks the plain functions that turn a clip event's text into ids, numbers and sounds, and that
 * choose footstep, ripple and jump cues. The id and number parsers return nothing for text they
 * cannot use, while the random sound parser skips bad entries and counts them. The cue functions
 * take the ground kind and flags such as rain as arguments, so no unit or scene is needed.
 */
#include "unit/anim/clip_event_rules.h"

#include <gmock/gmock.h>

#include "resources/resources_define.h"

namespace kage {
namespace {

using ::testing::ElementsAre;

TEST(ClipEventText, IdListsParseWholeOrNotAtAll) {
    EXPECT_THAT(*ParseClipIds("65312105"), ElementsAre(65312105));
    EXPECT_THAT(*ParseClipIds("1,-2,3"), ElementsAre(1, -2, 3));
    // One bad piece voids the whole list, even with good ids before it, as in 1,x.
    for (const char* malformed : {"", "a,,b", "1,,2", "1,", ",1", "1,x", "1.5", "1;2"}) {
        EXPECT_FALSE(ParseClipIds(malformed)) << malformed;
    }
}

TEST(ClipEventText, FixedFieldsNeedEachNumberAndIgnoreExtras) {
    EXPECT_THAT(*ParseClipInts("10,20,30,0", 4), ElementsAre(10, 20, 30, 0));
    // Only the first four pieces count, so the junk after them does not matter.
    EXPECT_THAT(*ParseClipInts("10,20,30,0,junk", 4), ElementsAre(10, 20, 30, 0));
    EXPECT_FALSE(ParseClipInts("10,20,30", 4));
    EXPECT_FALSE(ParseClipInts("10,,30,0", 4));
    EXPECT_THAT(*ParseClipFloats("0.2,2,1.5", 3), ElementsAre(0.2f, 2.0f, 1.5f));
    // Many parsers accept Infinity and NaN as numbers, but here a value must be finite.
    for (const char* malformed : {"0.2,two,1.5", "0.2,2,Infinity", "NaN,2,1", "0.2,2,-Infinity"}) {
        EXPECT_FALSE(ParseClipFloats(malformed, 3)) << malformed;
    }
}

TEST(RandomSounds, TheFirstAddedRangeThatHoldsTheDrawPlays) {
    Map<std::string, int> table;
    // Starts at -1 so that the 0 below proves the parser writes it.
    int skipped = -1;
    const List<RandomSoundRange> ranges = ParseRandomSounds("0,50,1;0,50,2;50,100,3", table, skipped);
    EXPECT_EQ(skipped, 0);
    // The repeated key keeps its first sound, so sound 2 never plays.
    EXPECT_THAT(table.Keys(), ElementsAre("0_50", "50_100"));
    // Ranges include their low end and not their high one: a draw of 49 plays sound 1 and 50 plays
    // sound 3.
    for (int draw = 0; draw < 100; ++draw) EXPECT_EQ(*PickRandomSound(ranges, draw), draw < 50 ? 1 : 3) << draw;
}

TEST(RandomSounds, GapsPlayNothingAndMalformedEntriesAreSkipped) {
    Map<std::string, int> table;
    int skipped = 0;
    const List<RandomSoundRange> gap = ParseRandomSounds("0,30,101", table, skipped);
    EXPECT_EQ(*PickRandomSound(gap, 29), 101);
    EXPECT_FALSE(PickRandomSound(gap, 30));
    EXPECT_FALSE(PickRandomSound(gap, 99));

    table.Clear();
    const List<RandomSoundRange> partly = ParseRandomSounds("0,50;x,50,7;50,100,102", table, skipped);
    // One entry has no sound and one starts with no number; the good third entry still plays.
    EXPECT_EQ(skipped, 2);
    EXPECT_FALSE(PickRandomSound(partly, 10));
    EXPECT_EQ(*PickRandomSound(partly, 60), 102);

    table.Clear();
    EXPECT_TRUE(ParseRandomSounds("", table, skipped).IsEmpty());
    EXPECT_EQ(skipped, 0);
}

struct GroundCase {
    int kind;
    bool rain;
    std::string effect;
    List<int> sounds;
};

TEST(GroundCues, FootstepsFollowTheGroundAndTheRainOutdoors) {
    const std::string ring = ResourcesDefine::GetMoveEffectRain();
    const List<int>& water = ResourcesDefine::mMoveSoundPathWater;
    const List<int>& ground = ResourcesDefine::mMoveSoundPathGround;
    const List<GroundCase> cases{
        {8, false, "Prefab/Effect/Common/move", ground},
        {8, true, ring, water},
        {0, false, "Prefab/Effect/Common/move", ground},
        {255, false, "Prefab/Effect/Common/move", ground},
        {2, false, "Prefab/Effect/Common/water_ring_1", water},
        {4, false, "Prefab/Effect/Common/move_sand", ResourcesDefine::mMoveSoundPathSand},
        {4, true, ring, water},
        {6, false, "Prefab/Effect/Common/move_grass", ResourcesDefine::mMoveSoundPathGrass},
        // Any other kind plays the first ground sound without a draw when it is dry.
        {5, false, "Prefab/Effect/Common/move", {90400042}},
        {5, true, ring, water},
        {-1, false, "", {}},
        {-1, true, "", {}},
    };
    // Kind -1 gives neither effect nor sound, even in rain; the other kinds tried in rain give the
    // ring and the water sounds.
    for (const GroundCase& c : cases) {
        EXPECT_EQ(FootstepEffectPath(c.kind, c.rain), c.effect) << c.kind << " rain " << c.rain;
        EXPECT_EQ(FootstepSounds(c.kind, c.rain), c.sounds) << c.kind << " rain " << c.rain;
    }
}

TEST(GroundCues, IdleRipplesAndJumpEffects) {
    // In rain outdoors the ripple plays on any ground, excluded ground too; indoors it never does in rain.
    EXPECT_EQ(IdleRipplePath(-1, true, false), "Prefab/Effect/Common/water_ring_2");
    EXPECT_EQ(IdleRipplePath(8, true, true), "");
    EXPECT_EQ(IdleRipplePath(2, false, false), "Prefab/Effect/Common/water_ring_2");
    EXPECT_EQ(IdleRipplePath(8, false, false), "");

    // The three ids differ, so the result tells which was chosen: kind 2 takes the second, and the
    // flag moves kind 6 from the first to the third.
    EXPECT_EQ(GroundEffectId(-1, true, 7, 8, 9), 0);
    EXPECT_EQ(GroundEffectId(2, true, 7, 8, 9), 8);
    EXPECT_EQ(GroundEffectId(6, true, 7, 8, 9), 9);
    EXPECT_EQ(GroundEffectId(6, false, 7, 8, 9), 7);
}

}  // namespace
}  // namespace kage
