/*
 * Pins down the unit rules as plain functions, with no scene, server object or fixture behind
 * them. Facing turns positions and stick input into angles, motion rules sort server modes and
 * distances into actions, relation rules compare names and guids, and appearance rules work out
 * what a costume or jewelry change has to redo. Most functions only return an answer, but
 * TeamPlayerType, PutOn and ChangeJewelry also update an argument, so the order of their calls
 * within a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "unit/base/unit_appearance_rules.h"
#include "unit/base/unit_facing.h"
#include "unit/base/unit_motion_rules.h"
#include "unit/base/unit_relation_rules.h"

namespace kage {
namespace {

using Mode = ClientConstDefine::MOTION_MODE;
using Rules = UnitMotionRules;

TEST(UnitFacingTest, FacesPointsOnTheGroundPlaneWhateverTheirHeight) {
    const Vector3 at{1, 5, 1};
    // Yaw is in degrees, 0 along +z and growing toward +x. From (1, 1) on the ground, (3, 1) lies
    // along +x and gives 90 despite the height of 9.
    EXPECT_FLOAT_EQ(UnitFacing::YawToward(at, {1, 0, 3}), 0);
    EXPECT_FLOAT_EQ(UnitFacing::YawToward(at, {3, 9, 1}), 90);
    EXPECT_FLOAT_EQ(UnitFacing::YawToward(at, {1, 0, -1}), 180);
    // To the left is negative, not wrapped: the server takes it as it is.
    EXPECT_FLOAT_EQ(UnitFacing::YawToward(at, {-1, 0, 1}), -90);
}

TEST(UnitFacingTest, ARotationBuiltFromAFacingPointsTheForwardAxisThere) {
    // Orients are in radians, unlike the degrees of YawToward. A quarter turn carries the forward
    // axis from +z to +x.
    const Quaternion half = UnitFacing::RotationOfOrient(Math::kPi / 2);
    const Vector3 forward = half * Vector3::Forward();
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    EXPECT_NEAR(UnitFacing::OrientOf(half), Math::kPi / 2, 1e-4);
    // Read back, a facing lies from 0 to 2π.
    EXPECT_NEAR(UnitFacing::OrientOf(UnitFacing::RotationOfOrient(-Math::kPi / 2)), 3 * Math::kPi / 2, 1e-4);
}

TEST(UnitFacingTest, ACarrierMeetsAPointBehindItWithItsBack) {
    const Vector3 forward = Vector3::Forward();
    EXPECT_EQ(UnitFacing::CarrierFacingOffset({}, forward, {1, 0, 2}), (Vector3{1, 0, 2}));
    // A point behind has its offset negated: (1, 0, -2) becomes (-1, 0, 2), so facing that way
    // puts the back toward the point.
    EXPECT_EQ(UnitFacing::CarrierFacingOffset({}, forward, {1, 0, -2}), (Vector3{-1, 0, 2}));
}

TEST(UnitFacingTest, TheStickTurnsRelativeToTheCamera) {
    EXPECT_FLOAT_EQ(UnitFacing::StickYaw(30, 0, 1), 30);
    // The stick's own angle is added to the camera's yaw: full right is 90, and 30 + 90 gives 120.
    EXPECT_FLOAT_EQ(UnitFacing::StickYaw(30, 1, 0), 120);
    EXPECT_FLOAT_EQ(UnitFacing::StickYaw(0, 0, -1), 180);
}

TEST(UnitMotionRulesTest, OnlyTheKindOfAForcedMotionCounts) {
    // The low byte of a passive mode is dropped, so 256 different values end as 8448. Modes
    // outside that range, such as 255 below, must keep their low byte.
    for (int low : {0, 1, 0x7f, 0xff}) EXPECT_EQ(Rules::NormalizeMode(Mode::MMODE_MOTION_PASSIVE + low), 8448);
    EXPECT_EQ(Rules::NormalizeMode(Mode::MMODE_CLIMB), Mode::MMODE_CLIMB);
    EXPECT_EQ(Rules::NormalizeMode(255), 255);
}

TEST(UnitMotionRulesTest, TheLocalPlayerTakesOnlyMotionsThatMoveItOrForceIt) {
    struct Case {
        int mode;
        float speed;
        float distance;
        Rules::RoleMotion expected;
    };
    using R = Rules::RoleMotion;
    // A stop without speed is ignored below 1.5 and snaps from 1.5 on, while one with speed is
    // dispatched even at 10. Plain motion needs a speed, whatever the distance; rotation and a
    // compelled stop need neither.
    for (const Case& c : {
             Case{Mode::MMODE_STOP, 0, 1.49f, R::Ignore},
             Case{Mode::MMODE_STOP, 0, 1.5f, R::Snap},
             Case{Mode::MMODE_STOP, 3, 10, R::Dispatch},
             Case{Mode::MMODE_MOTION, 0, 10, R::Ignore},
             Case{Mode::MMODE_MOTION, 4, 0, R::Dispatch},
             Case{Mode::MMODE_MOTION_ROTATION, 0, 0, R::Dispatch},
             Case{Mode::MMODE_MOTION_COMPEL_STOP, 0, 0, R::Dispatch},
             Case{Mode::MMODE_MOTION_DEAD, 0, 0, R::Ignore},
         }) {
        EXPECT_EQ(Rules::ForLocalPlayer(c.mode, c.speed, c.distance), c.expected) << c.mode << " at " << c.distance;
    }
}

TEST(UnitMotionRulesTest, AStopFarAwaySnapsAndOneNearerIsWalked) {
    using S = Rules::StopReach;
    struct Case {
        float distance;
        S npc;
        // Another player walks the stops nearer than a metre too, all but those he already stands on.
        S player;
    };
    // Snapping starts at 4 inclusive for both kinds. An NPC walks from 1 upward, and at 0.9 is
    // already near; another player still walks at 0.06 and only counts as near at 0.04.
    for (const Case& c :
         {Case{4, S::Snap, S::Snap}, Case{3.9f, S::ShortMove, S::ShortMove}, Case{1, S::ShortMove, S::ShortMove},
          Case{0.9f, S::Near, S::ShortMove}, Case{0.06f, S::Near, S::ShortMove}, Case{0.04f, S::Near, S::Near}}) {
        EXPECT_EQ(Rules::ForStop(c.distance, false), c.npc) << c.distance;
        EXPECT_EQ(Rules::ForStop(c.distance, true), c.player) << c.distance;
    }
}

TEST(UnitMotionRulesTest, AttackMovesAreNumberedFromTheirMode) {
    EXPECT_EQ(Rules::AttackMoveNumber(Mode::MMODE_MOTION_ATKMOVE1), 1);
    EXPECT_EQ(Rules::AttackMoveNumber(Mode::MMODE_MOTION_ATKMOVE8), 8);
    // A mode that is no attack move gives 0, which cannot be mistaken for a number since those
    // start at 1.
    EXPECT_EQ(Rules::AttackMoveNumber(Mode::MMODE_MOTION_ATKSTOP), 0);
    EXPECT_EQ(Rules::AttackMoveNumber(Mode::MMODE_MOTION_DRAG), 0);
}

TEST(UnitMotionRulesTest, LimitsAreSummedBeforeTheyAreTested) {
    // Only the sum counts: 1 and -1 cancel out, so nothing is limited.
    EXPECT_FALSE(Rules::Limited(1, -1));
    EXPECT_TRUE(Rules::Limited(0, 1));
    EXPECT_FALSE(Rules::Limited(0, 0));
    // The largest 32-bit int plus one must still count as limited; added as plain ints it would
    // overflow, which C++ leaves undefined.
    EXPECT_TRUE(Rules::Limited(2147483647, 1));
    EXPECT_TRUE(Rules::NoRunSpeed(2.5f, -2.5f));
    EXPECT_FALSE(Rules::NoRunSpeed(2.5f, 0));
}

TEST(UnitMotionRulesTest, ClimbingOffNeedsNeitherAClimbNorAJumpNorAFlight) {
    using MT = GameDefine::MoveType;
    // Any one of the three is enough to refuse: a climbing mode even with no move type, or a jump
    // or flight even with mode 0.
    EXPECT_FALSE(Rules::IsClimbingOff(Mode::MMODE_MOTION_CLIMBING_TREE, MT::NONE));
    EXPECT_FALSE(Rules::IsClimbingOff(0, MT::JUMP));
    EXPECT_FALSE(Rules::IsClimbingOff(0, MT::FLY));
    EXPECT_TRUE(Rules::IsClimbingOff(Mode::MMODE_MOTION_CLIMBINGOff_TREE, MT::HANG));
}

TEST(UnitMotionRulesTest, HangingFlipsAPointOnceAndBackOnce) {
    // The flag decides the sign, it does not toggle it, so repeating a call is harmless: -1.8
    // while hanging stays -1.8.
    EXPECT_FLOAT_EQ(Rules::HangPointHeight(1.8f, true), -1.8f);
    EXPECT_FLOAT_EQ(Rules::HangPointHeight(-1.8f, true), -1.8f);
    EXPECT_FLOAT_EQ(Rules::HangPointHeight(-1.8f, false), 1.8f);
    EXPECT_FLOAT_EQ(Rules::HangPointHeight(1.8f, false), 1.8f);
}

TEST(UnitRelationRulesTest, NamesMatchWholeInTheirList) {
    EXPECT_TRUE(UnitRelationRules::NameListHolds("Aki,Ren", "Ren"));
    EXPECT_TRUE(UnitRelationRules::NameListHolds("Aki,Ren", "Aki"));
    // "Renji" contains "Ren" but is another entry, and the next line shows that case matters too.
    EXPECT_FALSE(UnitRelationRules::NameListHolds("Aki,Renji", "Ren"));
    EXPECT_FALSE(UnitRelationRules::NameListHolds("Aki,Ren", "ren"));
    EXPECT_FALSE(UnitRelationRules::NameListHolds("", "Ren"));
    // A blank name is nobody's: an empty list, or an empty entry, holds no player.
    EXPECT_FALSE(UnitRelationRules::NameListHolds("", ""));
    EXPECT_FALSE(UnitRelationRules::NameListHolds("Aki,,Ren", ""));
}

TEST(UnitRelationRulesTest, UnsetGuidsMatchNobody) {
    EXPECT_FALSE(UnitRelationRules::SameComradeTeam(0, 0));
    EXPECT_TRUE(UnitRelationRules::SameComradeTeam(7, 7));
    // A chase matches when the first guid equals either of the other two, but 0 means unset and
    // matches nothing, not even another 0.
    EXPECT_FALSE(UnitRelationRules::IsChaseMatch(0, 0, 0));
    EXPECT_TRUE(UnitRelationRules::IsChaseMatch(5, 0, 5));
    EXPECT_TRUE(UnitRelationRules::IsChaseMatch(5, 5, 0));
}

TEST(UnitRelationRulesTest, ThePlateTeamTypeFollowsBothLeaders) {
    struct Case {
        int64_t leader, roleLeader, guid;
        bool given;
        int type;
        bool isLeader;
    };
    // Type 3 is the leader of the local player's team, 2 a member of it, and 1 everybody else. The
    // flag is separate from the type: row 4 leads another team (guid 4, leader 4, local leader 8),
    // so it is type 1 with the flag set.
    for (const Case& c : {
             Case{0, 0, 0, true, 1, false},
             Case{4, 4, 4, false, 3, true},
             Case{4, 4, 9, true, 2, false},
             Case{4, 8, 4, false, 1, true},
             // A plain member of another team leaves the caller's flag.
             Case{4, 8, 9, true, 1, true},
             Case{4, 8, 9, false, 1, false},
         }) {
        bool isLeader = c.given;
        EXPECT_EQ(UnitRelationRules::TeamPlayerType(c.leader, c.roleLeader, c.guid, isLeader), c.type);
        EXPECT_EQ(isLeader, c.isLeader) << c.leader << " " << c.roleLeader << " " << c.guid;
    }
}

TEST(UnitRelationRulesTest, ACompetitionSideSetsThePlateOnlyForKnownSides) {
    using T = UnitRelationRules::PlateTeam;
    // The result is optional. Side 3 gives an empty one, which must be tested before its fields
    // are read.
    const auto look = [](int side, bool sameGuild) { return UnitRelationRules::ForCompetitionSide(side, sameGuild); };
    EXPECT_EQ(look(0, true)->team, T::TeamPlayer);
    EXPECT_EQ(look(1, false)->team, T::Player);
    EXPECT_FALSE(look(1, false)->keepEnemy);
    EXPECT_EQ(look(2, true)->team, T::TeamPlayer);
    EXPECT_EQ(look(2, false)->team, T::EnemyPlayer);
    EXPECT_TRUE(look(2, false)->keepEnemy);
    EXPECT_FALSE(look(3, false));
}

TEST(UnitAppearanceRulesTest, OnlyANewSuitOrTakingTheCostumeOffReloadsTheModel) {
    UnitAppearanceRules::Costume costume{101, 7};
    EXPECT_FALSE(UnitAppearanceRules::PutOn(costume, 102, 7));
    EXPECT_EQ(costume.fashionId, 102);
    // The fashion id is unchanged, so the call returns early and suit 8 is not stored. That is why
    // the next call, again with suit 8, still sees a new suit and asks for a reload.
    EXPECT_FALSE(UnitAppearanceRules::PutOn(costume, 102, 8));
    EXPECT_TRUE(UnitAppearanceRules::PutOn(costume, 103, 8));
    EXPECT_EQ(costume.suit, 8);
    // With no suit known, a new fashion id alone does not reload; only the id 0, which takes the
    // costume off, does.
    EXPECT_FALSE(UnitAppearanceRules::PutOn(costume, 104, std::nullopt));
    EXPECT_TRUE(UnitAppearanceRules::PutOn(costume, 0, std::nullopt));
    EXPECT_EQ(costume.suit, 0);
}

TEST(UnitAppearanceRulesTest, AJewelryChangeTouchesOnlyTheDifference) {
    List<int> worn{5, 9};
    // Piece 5 is in both lists and stays untouched; 9 comes off and 3 is added at the end, so the
    // worn list keeps its own order, not that of the request.
    auto change = UnitAppearanceRules::ChangeJewelry(worn, {3, 5});
    EXPECT_EQ(change.putOn, (List<int>{3}));
    EXPECT_EQ(change.putOff, (List<int>{9}));
    EXPECT_EQ(worn, (List<int>{5, 3}));

    change = UnitAppearanceRules::ChangeJewelry(worn, {});
    EXPECT_TRUE(change.putOn.IsEmpty());
    EXPECT_EQ(change.putOff, (List<int>{5, 3}));
    EXPECT_TRUE(worn.IsEmpty());

    // A piece asked for twice is put on twice, as the server asks.
    change = UnitAppearanceRules::ChangeJewelry(worn, {2, 2});
    EXPECT_EQ(change.putOn, (List<int>{2, 2}));
    EXPECT_TRUE(change.putOff.IsEmpty());
    EXPECT_EQ(worn, (List<int>{2, 2}));
}

TEST(UnitAppearanceRulesTest, AShapeSetsItsSkillsOnlyFromAFullList) {
    // Twelve numbers are needed, and since the list starts at 10 each value is its index plus 10:
    // roll is the fifth, rollBack the last. Eleven give no result at all.
    const auto skills = UnitAppearanceRules::ParseShapeSkills("10,11,12,13,14,15,16,17,18,19,20,21");
    ASSERT_TRUE(skills);
    EXPECT_EQ(skills->attack, 10);
    EXPECT_EQ(skills->roll, 14);
    EXPECT_EQ(skills->stunt, 15);
    EXPECT_EQ(skills->dash, 16);
    EXPECT_EQ(skills->rollBack, 21);
    EXPECT_FALSE(UnitAppearanceRules::ParseShapeSkills("10,11,12,13,14,15,16,17,18,19,20"));
    // Eleven commas make twelve entries, so the list counts as full, and an entry that is no
    // number reads as 0.
    EXPECT_EQ(UnitAppearanceRules::ParseShapeSkills("x,,,,,,,,,,,")->attack, 0);
}

}  // namespace
}  // namespace kage
