/*
 * Checks vectors, quaternions, matrices and curves against values that can be worked out by hand.
 * Together they fix the conventions that callers rely on: left-handed turns in degrees, the order
 * in which turns and transforms apply, and what happens at degenerate or out-of-range input.
 */
#include "base/math.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "base/curve.h"

namespace kage {
namespace {

TEST(Vectors, AreEqualWhenCloseAndVanishWhenTiny) {
    // The two differences lie on either side of a tolerance near 0.00001, and a vector shorter
    // than that normalizes to zero instead of being divided by a tiny length.
    EXPECT_EQ(Vector3(1, 0, 0), Vector3(1, 0.000009f, 0));
    EXPECT_NE(Vector3(1, 0, 0), Vector3(1, 0.000011f, 0));
    EXPECT_EQ(Vector3(0.000009f, 0, 0).Normalized(), Vector3::Zero());
    // The fraction is clamped, so 7 acts as 1 and gives the end point.
    EXPECT_EQ(Vector3::Lerp({}, {2, 0, 0}, 7), Vector3(2, 0, 0));
    EXPECT_EQ(Math::DeltaAngle(350, 10), 20);
}

// Where a pair cannot be ordered, as with a NaN, the first of it is kept, so bounds grown from a NaN stay NaN.
TEST(Vectors, MinAndMaxKeepTheFirstWhereThePairHasNoOrder) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float a, b, min, max;
    } cases[] = {{1, 2, 1, 2}, {nan, 1, nan, nan}, {1, nan, 1, 1}, {-0.f, 0.f, -0.f, -0.f}, {0.f, -0.f, 0.f, 0.f}};
    for (const auto& [a, b, min, max] : cases) {
        // Min is probed through x and Max through y, so one row of the table exercises two
        // components.
        const float got[] = {Vector3::Min({a, 0, 0}, {b, 0, 0}).x, Vector3::Max({0, a, 0}, {0, b, 0}).y};
        for (const auto& [value, expected] : {std::pair{got[0], min}, {got[1], max}}) {
            // Plain equality is not enough: a NaN differs from itself, and -0 equals 0, so the
            // sign bit has to tell which of the pair was kept.
            const bool same = std::isnan(expected) ? std::isnan(value)
                                                   : value == expected && std::signbit(value) == std::signbit(expected);
            EXPECT_TRUE(same) << a << " and " << b << " gave " << value;
        }
    }
}

TEST(Quaternion, TurnsLeftHandedInTheOrderZXY) {
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    // Tells the order apart: z takes Right to Up, x takes Up to Forward, and y takes Forward to
    // Right. Turning by x, then y, then z would end at Back.
    EXPECT_EQ(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right());
    EXPECT_EQ(Quaternion::LookRotation({-1, 0, 0}), Quaternion::Euler(0, 270, 0));
    // Checked only by where Forward lands, since a roll about the vertical would leave that
    // unchanged.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
}

TEST(Quaternion, ReadsEulerAnglesBackWithinAFullCircle) {
    // Angles read back from 0 up to 360, so -10 gives 350 and 400 gives 40. At a pitch of 90 the y
    // and z turns share one axis and only their difference survives: 50 - 20 = 30, reported as y
    // with z at 0.
    const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                                 {{-10, -90, 400}, {350, 270, 40}},
                                                 {{90, 50, 20}, {90, 30, 0}},
                                                 {{0, 360, 0}, {}}};
    for (const auto& [given, read] : cases) {
        EXPECT_LT(Vector3::Distance(Quaternion::Euler(given).EulerAngles(), read), 0.01f) << given.y;
    }
}

TEST(Matrix4x4, ScalesThenTurnsThenMoves) {
    const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    // Scaling gives (0, 0, 2), the turn (2, 0, 0) and the move (3, 2, 3); another order would land
    // elsewhere.
    EXPECT_EQ(matrix.MultiplyPoint({0, 0, 1}), Vector3(3, 2, 3));
    EXPECT_EQ(matrix.Inverse().MultiplyPoint({3, 2, 3}), Vector3(0, 0, 1));
    // The box is stretched to 2 along z, and the quarter turn then swaps its x and z extents.
    EXPECT_EQ(matrix.MultiplyBounds({{}, Vector3::One()}).extents, Vector3(2, 1, 1));

    // A projection divides by w, unless w is 0.
    Matrix4x4 projection = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), Vector3::One());
    // These two entries make w equal to z. The point (2, 4, 2) moves to (3, 6, 5) and is halved;
    // with z at 0 the moved point is returned undivided.
    projection.m[11] = 1;
    projection.m[15] = 0;
    EXPECT_EQ(projection.MultiplyPoint({2, 4, 2}), Vector3(1.5f, 3, 2.5f));
    EXPECT_EQ(projection.MultiplyPoint({2, 4, 0}), Vector3(3, 6, 3));
    EXPECT_TRUE(std::isnan(projection.MultiplyPoint({0, 0, std::numeric_limits<float>::quiet_NaN()}).x));
}

TEST(Curves, InterpolateAndHoldTheirEnds) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 30);
    // The line rises by 10 for each unit of time, so half a unit after the start gives 10 + 5 =
    // 15; outside the keys the end values hold.
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
    EXPECT_EQ(line.Evaluate(-5), 10);
    EXPECT_EQ(line.Evaluate(5), 30);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    const Gradient fade{{{0, Color::Black()}, {1, Color::White()}}};
    EXPECT_EQ(fade.Evaluate(0.5f), Color::Gray());
    EXPECT_EQ(fade.Evaluate(2), Color::White());
}

}  // namespace
}  // namespace kage
