/*
 * Tests how units turn: step by step over ticks, at once toward a point or unit, and as carriers
 * that may show their back. A turn request sets a target facing, and repeated Rotate or
 * CarrierRotate calls bring a gradual one there. The last test covers the facing sent to the
 * server, which leaves the unit itself unturned.
 */
#include <gtest/gtest.h>

#include "unit/base/unit_facing.h"
#include "unit/base/unit_traits_fixture.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

class UnitRotationTest : public UnitTraitsTest {
protected:
    // Yaw is in degrees and wraps to 270 for a left turn, while RotateAroundY and GetForwardAngle
    // work in radians.
    static float Yaw(Quaternion rotation) { return rotation.EulerAngles().y; }
};

TEST_F(UnitRotationTest, AGradualTurnTakesFourteenStepsAndThenHoldsItsFacing) {
    const auto npc = MakeUnit<NpcObject>();
    npc->Rotate();
    EXPECT_NEAR(Yaw(npc->Rotation()), 0, 1e-3);

    npc->RotateAroundY(Math::kPi / 2, false);
    EXPECT_FLOAT_EQ(npc->mClimbingAngle, Math::kPi / 2);
    float last = 0;
    // Each of the fourteen ticks must gain on the last and stay more than 0.01 degrees short of
    // 90; the fifteenth lands on it.
    for (int tick = 1; tick <= 14; ++tick) {
        npc->Rotate();
        const float yaw = Yaw(npc->Rotation());
        EXPECT_GT(yaw, last) << tick;
        EXPECT_LT(yaw, 90 - 1e-2) << tick;
        last = yaw;
    }
    npc->Rotate();
    EXPECT_NEAR(Yaw(npc->Rotation()), 90, 1e-3);
    // Held there whatever turns it between ticks.
    npc->SetRotation(Quaternion::Identity());
    npc->Rotate();
    EXPECT_NEAR(Yaw(npc->Rotation()), 90, 1e-3);
}

TEST_F(UnitRotationTest, FacingAPointOrAUnitTurnsAtOnce) {
    const auto npc = MakeUnit<NpcObject>();
    const auto other = MakeUnit<NpcObject>();
    other->SetPosition({-3, 0, 0});
    npc->Turn2Target(Vector3{2, 5, 0});
    EXPECT_NEAR(Yaw(npc->Rotation()), 90, 1e-3);
    EXPECT_NEAR(npc->GetForwardAngle(), Math::kPi / 2, 1e-4);
    npc->Turn2Target(other);
    EXPECT_NEAR(Yaw(npc->Rotation()), 270, 1e-3);
    npc->Turn2Target(Ref<IUnitObject>());
    EXPECT_NEAR(Yaw(npc->Rotation()), 270, 1e-3);
}

TEST_F(UnitRotationTest, ACarrierTurnsItsBackToAPointBehindItOnlyWithARotateSpeed) {
    const auto carrier = MakeUnit<NpcObject>();
    carrier->mIsCarrier = true;
    // Without a rotate speed the target stays 0. The same call with a speed also gives 0, but
    // because the carrier's back already points at the place behind it.
    carrier->CarrierTurn2Target({0, 0, -4});
    EXPECT_NEAR(Yaw(carrier->targetRotation), 0, 1e-3);

    carrier->DataObject->SetDestination(0, 0, 0, 0, 0, 2, 0, 0);
    carrier->CarrierTurn2Target({0, 0, -4});
    EXPECT_NEAR(Yaw(carrier->targetRotation), 0, 1e-3);
    carrier->CarrierTurn2Target({4, 0, 0});
    EXPECT_NEAR(Yaw(carrier->targetRotation), 90, 1e-3);
    // The tick turns it; for a carrier the forward angle is where it faces now, not where it is going.
    EXPECT_NEAR(carrier->GetForwardAngle(), 0, 1e-4);
    for (int tick = 0; tick < 15; ++tick) carrier->CarrierRotate();
    EXPECT_NEAR(carrier->GetForwardAngle(), Math::kPi / 2, 1e-3);
}

TEST_F(UnitRotationTest, TheStickTurnsNothingWithoutACamera) {
    const auto role = MakeLocalPlayer();
    role->RotationXZ(1, 0);
    EXPECT_NEAR(Yaw(role->Rotation()), 0, 1e-3);
}

TEST_F(UnitRotationTest, TheLocalPlayerReportsAFacingAsItStandsWithoutTurning) {
    const auto role = MakeLocalPlayer();
    role->SetPosition({1, 2, 3});
    // From (1, 2, 3) the point (0, 2, 3) lies straight to the left, a quarter turn of -π/2, sent
    // along with the position.
    role->SendRotate2Server({0, 2, 3});
    // To the left is a negative facing; the server takes it so.
    EXPECT_EQ(mSender->TakeCustoms(), (std::vector<std::string>{"301 0 1f 2f 3f -1.5707964f 1"}));
    EXPECT_NEAR(Yaw(role->Rotation()), 0, 1e-3);
}

}  // namespace
}  // namespace kage
