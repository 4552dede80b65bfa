// The climbs, climb-offs and leaps that a player asks for, read from the bytes that the client writes, and the
// answers that everyone is told, byte for byte.
#include "devserver/climbing.h"

#include <gmock/gmock.h>

namespace devserver {
namespace {

TEST(DevserverClimbing, ReadsTheIndexBeforeThePlace) {
    // Custom 301, mode 0x3500, tree 1, then x -3, y 0, z 15.
    const auto args =
        ReadCustom(FromHex("07 0600 04 2D010000 04 00350000 04 01000000"
                           " 06 000040C0 06 00000000 06 00007041"));
    ASSERT_TRUE(args);
    const auto climb = ReadMotion(*args);
    ASSERT_TRUE(climb);
    EXPECT_EQ(climb->destination.mode, motion::kClimb);
    EXPECT_EQ(climb->index, 1);
    EXPECT_FLOAT_EQ(climb->destination.place.x, -3);
    EXPECT_FLOAT_EQ(climb->destination.place.z, 15);

    // A leap to point 2 at (4, 1, -6), and a run, which names no point.
    const auto leap =
        ReadMotion({Arg::Int(301), Arg::Int(motion::kLeap), Arg::Int(2), Arg::Float(4), Arg::Float(1), Arg::Float(-6)});
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->index, 2);
    EXPECT_FLOAT_EQ(leap->destination.place.y, 1);
    EXPECT_FLOAT_EQ(leap->destination.place.z, -6);
    const auto run = ReadMotion({Arg::Int(301), Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(0), Arg::Float(0),
                                 Arg::Float(0), Arg::Float(2), Arg::Float(3), Arg::Float(6)});
    ASSERT_TRUE(run);
    EXPECT_EQ(run->index, -1);

    // An index that is no whole number, or a place cut short, is no move.
    EXPECT_FALSE(ReadMotion(
        {Arg::Int(301), Arg::Int(motion::kClimbOff), Arg::Float(1), Arg::Float(0), Arg::Float(0), Arg::Float(0)}));
    EXPECT_FALSE(ReadMotion({Arg::Int(301), Arg::Int(motion::kLeap), Arg::Int(1), Arg::Float(0), Arg::Float(0)}));
}

TEST(DevserverClimbing, AClimbHangsThePlayerInTheTreeAndAClimbOffPutsItAtTheFoot) {
    const ObjectId player{1, 7};
    // One metre from the old pine's foot at (-3, 0, 15).
    const auto up = AnswerClimb({.id = player, .at = {-3, 0, 14, 0}, .moveSpeed = 3}, motion::kClimb, 1);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->refusal, "");
    EXPECT_EQ(up->moveType, motion::kClimb);
    EXPECT_FLOAT_EQ(up->at.y, 2.6f);
    ASSERT_EQ(up->everyone.size(), 2u);
    // 109: no flag, the player, one property, "MoveType" (the 33rd of the table), 0x3500.
    EXPECT_EQ(ToHex(up->everyone[0]), "6D 00 01 00 00 00 07 00 00 00 01 00 20 00 00 35 00 00");
    // 125: the player, at x -300, y 260, z 1500 hundredths, facing 0.
    EXPECT_EQ(ToHex(up->everyone[1]), "7D 01 00 00 00 07 00 00 00 D4 FE 04 01 DC 05 00 00 00 00");

    const auto down = AnswerClimb({.id = player, .at = up->at, .moveType = up->moveType}, motion::kClimbOff, 1);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->moveType, motion::kStop);
    ASSERT_EQ(down->everyone.size(), 2u);
    EXPECT_EQ(ToHex(down->everyone[0]), "6D 00 01 00 00 00 07 00 00 00 01 00 20 00 00 00 00 00");
    EXPECT_EQ(ToHex(down->everyone[1]), "7D 01 00 00 00 07 00 00 00 D4 FE 00 00 DC 05 00 00 00 00");
}

TEST(DevserverClimbing, ALeapFliesEveryoneToTheServersPointAtTheLeapersSpeed) {
    const auto leap = AnswerClimb({.id = {1, 7}, .at = {0, 0, 0, 0}, .moveSpeed = 3}, motion::kLeap, 1);
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->refusal, "");
    EXPECT_FLOAT_EQ(leap->at.z, -11);
    ASSERT_EQ(leap->everyone.size(), 1u);
    // 126: to (0, 0, -1100 hundredths), facing pi, speed 300 hundredths, no turning or jump speed, mode 0x3400.
    EXPECT_EQ(ToHex(leap->everyone[0]),
              "7E 01 00 00 00 07 00 00 00 00 00 00 00 B4 FB DB 0F 49 40 2C 01 00 00 00 00 00 34 00 00");
}

TEST(DevserverClimbing, RefusesWhatTheTreesAndPointsDoNotAllow) {
    struct Case {
        Climber climber;
        int mode;
        int index;
        std::string refusal;
    };
    const Place foot{-3, 0, 15, 0};
    const Case cases[] = {
        {{.at = foot}, motion::kClimb, 9, "a climb of tree 9, which the village lacks"},
        {{.at = {0, 0, 0, 0}}, motion::kClimb, 1, "a climb of tree 1 from 15.3 m away"},
        {{.at = foot, .moveType = motion::kClimb}, motion::kClimb, 1, "a climb by a player already in a tree"},
        {{.at = foot}, motion::kClimbOff, 1, "a climb down by a player in no tree"},
        {{.at = foot, .moveType = motion::kClimb},
         motion::kClimbOff,
         4,
         "a climb down from tree 4, which the village lacks"},
        {{.at = foot, .moveType = motion::kClimb}, motion::kLeap, 1, "a leap from a tree"},
        {{.at = foot}, motion::kLeap, 0, "a leap to jump point 0, which the village lacks"},
    };
    for (const auto& [climber, mode, index, refusal] : cases) {
        const auto answer = AnswerClimb(climber, mode, index);
        ASSERT_TRUE(answer) << refusal;
        EXPECT_EQ(answer->refusal, refusal);
        EXPECT_TRUE(answer->everyone.empty()) << refusal;
        // The player stays as it was.
        EXPECT_EQ(answer->moveType, climber.moveType) << refusal;
        EXPECT_FLOAT_EQ(answer->at.z, climber.at.z) << refusal;
    }
    EXPECT_FALSE(AnswerClimb({}, motion::kStop, 1));
}

}  // namespace
}  // namespace devserver
