#include "unit/move/move_rules.h"

#include <gtest/gtest.h>

namespace kage {
namespace {

TEST(MoveRulesTest, SectionPointsLieAMetreApartOnTheGround) {
    struct Case {
        float length;
        bool sectioned;
        List<float> xs;
    };
    const auto ground = [](Vector3 probe) { return probe.x * 0.1f; };
    List<Vector3> points = {{9, 9, 9}};
    for (const Case& c : {Case{0.95f, true, {0, 0.95f}},
                          {2.05f, true, {0, 1, 2.05f}},
                          {2.2f, true, {0, 1, 2, 2.2f}},
                          {5, false, {0, 5}},
                          {0, true, {0, 0}},
                          {2001.5f, true, {0, 2001.5f}}}) {
        MoveRules::SectionPoints(points, {0, 0, 3}, {c.length, 0, 3}, c.length, c.sectioned, ground);
        ASSERT_EQ(points.Count(), c.xs.Count()) << c.length;
        for (int index = 0; index < points.Count(); ++index) EXPECT_NEAR(points[index].x, c.xs[index], 1e-4f);
        if (points.Count() > 2) {
            EXPECT_NEAR(points[1].y, 0.1f, 1e-4f) << "the inner points follow the ground";
        }
    }
}

// A slow frame's step of 2 m over points a metre apart goes on past the points it reaches, and round a corner, rather
// than overshooting the next point and walking back to it in the frame after.
TEST(MoveRulesTest, AStepLongerThanASectionWalksOnAlongThePoints) {
    const List<Vector3> straight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    int index = 1;
    EXPECT_EQ(MoveRules::AlongPoints(straight, index, {0.5f, 0, 0}, 2), Vector3(2.5f, 0, 0));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(MoveRules::AlongPoints(straight, index, {2.5f, 0, 0}, 2), Vector3(4, 0, 0)) << "no farther than the end";
    EXPECT_EQ(index, 5);

    const List<Vector3> corner{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    index = 1;
    EXPECT_EQ(MoveRules::AlongPoints(corner, index, {0, 7, 0}, 1.5f), Vector3(1, 7, 0.5f)) << "at its own height";
    EXPECT_EQ(index, 2);
}

// A walking step reaches down as far at 4 frames a second as at 30, and no less far than a walkable slope drops under
// the long step of a fast run.
TEST(MoveRulesTest, AWalkingStepReachesDownAsFarAtASlowFrameRateAsAtThirty) {
    struct Case {
        float seconds, length, reach;
    };
    for (const Case c : {Case{1.0f / 60, 0.05f, -0.5f}, {1.0f / 30, 0.1f, -1}, {0.25f, 0.75f, -1}, {0.25f, 2, -2}}) {
        EXPECT_NEAR(MoveRules::WalkReach(-30, c.seconds, c.length, 45), c.reach, 1e-4f) << c.seconds << " s";
    }
    EXPECT_EQ(MoveRules::WalkReach(0, 0.25f, 2, 45), 0) << "without gravity the step stays level";
    // A slow frame walks through the controller in pieces no longer than a frame at 30.
    for (const auto& [seconds, pieces] :
         {std::pair{0.0f, 1}, {1.0f / 60, 1}, {1.0f / 30, 1}, {0.04f, 2}, {0.25f, 8}, {1.0f / 3, 10}}) {
        EXPECT_EQ(MoveRules::WalkPieces(seconds), pieces) << seconds << " s";
    }
}

TEST(MoveRulesTest, AMoveArrivesWithinThirtyCentimetresOfItsLength) {
    EXPECT_FALSE(MoveRules::HasArrived(4.70f, 5));
    EXPECT_TRUE(MoveRules::HasArrived(4.71f, 5));
    EXPECT_TRUE(MoveRules::HasArrived(5.5f, 5));
    // A move shorter than the radius has arrived before its first step.
    EXPECT_TRUE(MoveRules::HasArrived(0, 0.29f));
    EXPECT_NEAR(MoveRules::YawTowards(0, 1), 0, 1e-4f);
    EXPECT_NEAR(MoveRules::YawTowards(1, 0), 90, 1e-4f);
    EXPECT_NEAR(MoveRules::YawTowards(-1, 0), -90, 1e-4f);
}

TEST(MoveRulesTest, TheJumpPredictionAddsAFrameOfTravelEachSubStep) {
    // 0.3 s in sub-steps of 0.0165 s is 18 whole ones and one of 0.003 s.
    const Vector3 still = MoveRules::PredictJump({0, 0, 0}, 0.3f, 10, -20, 6, std::nullopt, 1 / 30.0f, 0.0165f);
    EXPECT_NEAR(still.y, MoveRules::DistanceS(10, 0.3f, -20), 1e-3f);
    EXPECT_EQ(still.x, 0);
    const Vector3 ahead = MoveRules::PredictJump({0, 0, 0}, 0.3f, 10, -20, 6, Vector3{0, 0, 1}, 1 / 30.0f, 0.0165f);
    EXPECT_NEAR(ahead.z, 19 * 6 / 30.0f, 1e-3f);
    EXPECT_NEAR(MoveRules::SpeedVt(10, 0.5f, -20), 0, 1e-6f);
}

}  // namespace
}  // namespace kage
