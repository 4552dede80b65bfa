// The facing that stops report: the server takes it from 0 to 2π, while turns on the spot may report it negative.
#include <gtest/gtest.h>

#include "unit/player/role_control_rules.h"

namespace kage {
namespace {

TEST(StopFacing, AStopReportsItsYawFromZeroToTwoPi) {
    constexpr float kPi = 3.14159265f;
    const struct {
        float yaw;
        float radians;
    } cases[] = {{0, 0}, {90, kPi / 2}, {180, kPi}, {-90, 1.5f * kPi}, {270, 1.5f * kPi}, {-1, 359 * kPi / 180}};
    for (const auto& [yaw, radians] : cases) {
        const float facing = FacingRadians(Quaternion::Euler(0, yaw, 0));
        EXPECT_NEAR(facing, radians, 1e-4f) << yaw;
        EXPECT_GE(facing, 0) << yaw;
        EXPECT_LT(facing, 2 * kPi) << yaw;
    }
}

}  // namespace
}  // namespace kage
