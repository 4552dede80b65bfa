// The arc of a projectile, the bow's aim controller and the battle flags.
#include <gmock/gmock.h>

#include "combat/arrow_aim_controller.h"
#include "combat/i_game_help.h"
#include "combat/i_parabola.h"
#include "engine/animation/aim_solver.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// At the fixture's speed of 30, a frame of a sixth of a second covers 5 units, so a flight 10 long
// is halfway after one frame and over after two.
constexpr double kSixth = 1.0 / 6;

class Flight : public AppTest {
protected:
    Flight() {
        mArc->SetForwardSpeed(30);
        // Counts the calls instead of setting a flag, so a callback that fires twice shows up as
        // 2.
        mArc->ParabolaEndEvent = [this] { ++mEnds; };
    }
    Vector3 At() const { return mArc->Transform()->Position(); }

    // The member initialisers run before the constructor's body, which already needs the spawned
    // arc.
    Ref<IParabola> mArc = Spawn<IParabola>("Arrow");
    int mEnds = 0;
};

TEST_F(Flight, RisesToItsHeightHalfwayAndEndsOnceAtTheStop) {
    mArc->SetHeightYAxis(2);
    mArc->SetRotateXAxis(30);
    mArc->Fly({0, 0, 0}, {0, 0, 10});
    // The pitch starts at minus the set angle, read back here in the range 0 to 360: -30 becomes
    // 330. It then passes 0 at the top and reaches +30 at the stop.
    EXPECT_NEAR(mArc->Transform()->LocalEulerAngles().x, 330, 1e-3);
    Step(1, kSixth);
    EXPECT_NEAR(At().y, 2, 1e-4);
    EXPECT_NEAR(At().z, 5, 1e-4);
    EXPECT_NEAR(mArc->mCurRotation.x, 0, 1e-3);
    EXPECT_EQ(mEnds, 0);
    Step(1, kSixth);
    EXPECT_NEAR(At().y, 0, 1e-3);
    EXPECT_NEAR(mArc->mCurRotation.x, 30, 1e-3);
    EXPECT_EQ(mEnds, 1);
    EXPECT_FALSE(mArc->mFlying);
    // Frames after the end must not raise the callback again.
    Step(3, kSixth);
    EXPECT_EQ(mEnds, 1);
}

TEST_F(Flight, ClimbsInAStraightLineWithoutHeight) {
    // The travel time follows from the ground distance of 10, not from the sloped length of about
    // 10.2: one frame at speed 30 gives exactly half of x, and y is halfway from 1 to 3.
    mArc->Fly({0, 1, 0}, {10, 3, 0});
    EXPECT_FLOAT_EQ(mArc->mAngleToStop, 90);
    Step(1, kSixth);
    EXPECT_NEAR(At().x, 5, 1e-4);
    EXPECT_NEAR(At().y, 2, 1e-4);
    // With no X rotation set, the pitch stays level although the path climbs.
    EXPECT_NEAR(mArc->Transform()->LocalEulerAngles().x, 0, 1e-3);
}

// Headings are signed degrees from +z, positive towards +x. Straight back is 180, not -180, and
// two equal points give 0.
TEST_F(Flight, HeadingsCoverEveryQuarter) {
    struct Case {
        Vector3 stop;
        float heading;
    };
    for (const auto& [stop, heading] : std::initializer_list<Case>{{{0, 0, 0}, 0},
                                                                   {{1, 0, 0}, 90},
                                                                   {{-1, 0, 0}, -90},
                                                                   {{0, 0, -1}, 180},
                                                                   {{1, 0, 1}, 45},
                                                                   {{1, 0, -1}, 135},
                                                                   {{-1, 0, -1}, -135}}) {
        EXPECT_FLOAT_EQ(IParabola::GetAngleToStop({}, stop), heading) << stop.x << "," << stop.z;
    }
}

TEST_F(Flight, AFlightToItsOwnGroundPointEndsAtItsStartOnTheFirstFrame) {
    mArc->SetHeightYAxis(2);
    mArc->SetRotateXAxis(30);
    // The stop differs from the start only in y, so there is no ground to cover. The arc stays at
    // the start's height of 2 and does not jump to 7.
    mArc->Fly({1, 2, 3}, {1, 7, 3});
    Step(1, kSixth);
    EXPECT_EQ(At(), Vector3(1, 2, 3));
    EXPECT_EQ(mEnds, 1);
    EXPECT_FALSE(mArc->mFlying);
}

TEST_F(Flight, AStoppedFlightNeitherMovesNorCallsBack) {
    mArc->Fly({0, 0, 0}, {0, 0, 10});
    // Stopping is not arriving: the end callback stays silent.
    mArc->StopFlight();
    Step(3, kSixth);
    EXPECT_EQ(At(), Vector3());
    EXPECT_EQ(mEnds, 0);
}

class Aim : public AppTest {
protected:
    Aim() {
        // The manager's role object is what marks a unit as the local player, which the root
        // rotation depends on.
        mUnits->mRoleObject = mRole;
        mRole->SetTransform(mRole->Object()->Transform());
        mModel->SetParent(mRole->Transform());
        mAim->ik = mSolver;
        mTarget->SetPosition({0, 1, 10});
    }
    // A point `degrees` to the right of the body, at the pivot's height.
    static Vector3 Beside(float degrees) {
        // The pivot is at (0, 1, 0) while the role stands at the origin. For 90 degrees the result
        // is (5, 1, 0).
        return Quaternion::Euler({0, degrees, 0}) * Vector3(0, 0, 5) + Vector3(0, 1, 0);
    }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    // The solver and the controller are added to this model's object, so it must be declared
    // before them.
    Ref<SceneTransform> mModel = SceneObject::Create("Model")->Transform();
    Ref<AimSolver> mSolver = mModel->Object()->AddComponent<AimSolver>();
    Ref<ArrowAimController> mAim = mModel->Object()->AddComponent<ArrowAimController>();
    Ref<SceneTransform> mTarget = SceneObject::Create("Target")->Transform();
};

TEST_F(Aim, ATargetTakesTheAimAtOnceAndTheWeightFadesInAndOut) {
    mSolver->weight = 0;
    Step();
    mAim->target = mTarget;
    Step();
    // Starting from weight 0 there is no earlier aim to blend from, so the point matches the
    // target exactly after one frame, while the weight has only begun to rise.
    EXPECT_EQ(mSolver->aimPoint, Vector3(0, 1, 10));
    EXPECT_GT(mSolver->weight, 0);
    EXPECT_LT(mSolver->weight, 1);
    Step(60);
    EXPECT_EQ(mSolver->weight, 1);

    mAim->target = {};
    Step(60);
    EXPECT_EQ(mSolver->weight, 0);
    const Vector3 resting = mSolver->aimPoint;
    // With the target cleared and the weight at 0, moving the former target must not drag the aim
    // along.
    mTarget->SetPosition({5, 1, 5});
    Step();
    EXPECT_EQ(mSolver->aimPoint, resting);
}

TEST_F(Aim, ANewTargetTakesTheAimOverFromWhereItWas) {
    // Without the turn smoothing, only the switch's own blend moves the aim.
    mAim->smoothTurnTowardsTarget = false;
    mAim->target = mTarget;
    Step(90);
    EXPECT_LT(Vector3::Distance(mSolver->aimPoint, {0, 1, 10}), 1e-2f);

    const Ref<SceneTransform> other = SceneObject::Create("Other")->Transform();
    other->SetPosition(Beside(30));
    mAim->target = other;
    Step();
    const Vector3 between = mSolver->aimPoint;
    // The two targets are about 6.2 apart, so after one frame the aim must have left the old point
    // and still be more than 1 short of the new one.
    EXPECT_GT(Vector3::Distance(between, {0, 1, 10}), 1e-2f);
    EXPECT_GT(Vector3::Distance(between, Beside(30)), 1);
    Step(90);
    EXPECT_LT(Vector3::Distance(mSolver->aimPoint, Beside(30)), 1e-2f);
    EXPECT_EQ(mSolver->weight, 1) << "the weight stays through a switch";
}

TEST_F(Aim, TheAimKeepsOffTheBodyAndTurnsOnlyTheLocalPlayerPastItsAngle) {
    // Only 0.4 in front of the pivot, the aim is pushed out along its own direction to the minimum
    // distance of 1.
    mSolver->aimPoint = {0, 1, 0.4f};
    mAim->ApplyMinDistance();
    EXPECT_EQ(mSolver->aimPoint, Vector3(0, 1, 1));
    // An aim at the pivot itself has no direction to push along, and stays.
    mSolver->aimPoint = mAim->pivot();
    mAim->ApplyMinDistance();
    EXPECT_EQ(mSolver->aimPoint, Vector3(0, 1, 0));

    mSolver->weight = 1;
    mSolver->aimPoint = Beside(30);
    mAim->RootRotation();
    EXPECT_NEAR(mRole->Rotation().EulerAngles().y, 0, 1e-3);
    // The body turns just by the excess over 45 degrees: 30 leaves it alone, 60 turns it by 15.
    mSolver->aimPoint = Beside(60);
    mAim->RootRotation();
    EXPECT_NEAR(mRole->Rotation().EulerAngles().y, 15, 1e-3);

    // The aim is still 60 degrees to the side, so only the missing role object can keep the body
    // from turning now.
    mRole->SetRotation(Quaternion::Euler({0, 0, 0}));
    mUnits->mRoleObject = {};
    mAim->RootRotation();
    EXPECT_NEAR(mRole->Rotation().EulerAngles().y, 0, 1e-3);
}

TEST(BattleFlags, EachFlagStandsAlone) {
    // The flags are reached through static calls, so this check needs all four clear when the test
    // begins.
    EXPECT_FALSE(IGameHelp::GetGamePause() || IGameHelp::GetEnemyPause() || IGameHelp::BattleEnd() ||
                 IGameHelp::Skip());
    IGameHelp::SetEnemyPause(true);
    EXPECT_TRUE(IGameHelp::GetEnemyPause());
    EXPECT_FALSE(IGameHelp::GetGamePause() || IGameHelp::BattleEnd() || IGameHelp::Skip());
}

}  // namespace
}  // namespace kage
