/*
 * Steps ScriptAnimCompnent by hand through its two kinds of motion: flights, which move the unit
 * from a start to a stop point along an arc, and shakes, which move only the model under it.
 * Flights advance in OnUpdate, which the tests call after each engine step, while shakes run on
 * tweens and need the step alone. The shake's numbers come from the shared game data and are read
 * in Init, so a changed setting counts only after another Init.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "config/core/game_data.h"
#include "engine/core/scene_transform.h"
#include "engine/tween/tween.h"
#include "unit/anim/anim_fixture.h"
#include "unit/anim/fight_curve_component.h"
#include "unit/anim/script_anim_compnent.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

constexpr double kTenth = 0.1;

class ScriptedMotion : public AnimTest {
protected:
    ScriptedMotion() {
        mNpc = MakeUnit<NpcObject>(StatesOnly("Body", {"Idle"}));
        mNpc->ScriptAnimCompnent = mNpc->ModelObject->AddComponent<ScriptAnimCompnent>();
        mAnim = mNpc->ScriptAnimCompnent;
        // The unit is set before Init here, and again after Clear in the last test.
        mAnim->UnitObject = mNpc;
        mAnim->Init();
    }
    // The game data is static, so a shake setting left in it would reach later tests.
    ~ScriptedMotion() override { GameData::mGameDataDic.Clear(); }

    // Frames of a tenth of a second until the flight ends, at most `most`; the positions after each.
    List<Vector3> FlyFrames(int most = 100) {
        List<Vector3> positions;
        // The step comes first so that OnUpdate sees the new frame's time. The limit keeps a
        // flight that never arrives from hanging the test.
        while (mAnim->mFlying && most-- > 0) {
            Step(1, kTenth);
            mAnim->OnUpdate();
            positions.Add(mNpc->Position());
        }
        return positions;
    }
    void ReadShake(std::string param) {
        GameData::mGameDataDic.Set("Will_Param", std::move(param));
        mAnim->Init();
    }

    Ref<NpcObject> mNpc;
    Ref<ScriptAnimCompnent> mAnim;
};

TEST_F(ScriptedMotion, ADeathFlightArcsAlongItsHeadingAndStopsAtTheEnd) {
    mAnim->PlayDeadMotion({0, 0, 0}, {3, 0, 4}, 5);
    ASSERT_TRUE(mAnim->mFlying);
    // A 3-4-5 triangle: the distance is 5, and the heading, measured from +z towards +x, is
    // atan2(3, 4) = 36.87 degrees.
    EXPECT_FLOAT_EQ(mAnim->mTotalDistance, 5);
    EXPECT_NEAR(mAnim->mAngleToStop, 36.87f, 0.01f);
    const float height = mAnim->HeightYAxis;
    EXPECT_GE(height, GameData::DeadHeightMin());
    EXPECT_LE(height, GameData::DeadHeightMax());

    const List<Vector3> path = FlyFrames();
    // Half a unit a frame: half way after five, at its end after ten, raised 0.3 above the server's point.
    ASSERT_EQ(path.Count(), 10);
    EXPECT_NEAR(path[4].x, 1.5f, 1e-4f);
    EXPECT_NEAR(path[4].z, 2, 1e-4f);
    // Half way the arc is at its full height, and the climb to the raised end adds half of 0.3. At
    // the end the arc is back to zero and only the 0.3 remains.
    EXPECT_NEAR(path[4].y, height + 0.15f, 1e-4f);
    EXPECT_NEAR(path[9].y, 0.3f, 1e-4f);
}

TEST_F(ScriptedMotion, AScriptedFlightRisesByItsHeightAtHalfWay) {
    mAnim->ForwardSpeed = 5;
    mAnim->HeightYAxis = 2;
    mAnim->Fly({0, 1, 0}, {0, 1, 5});
    const List<Vector3> path = FlyFrames();
    ASSERT_EQ(path.Count(), 10);
    // The start height 1 plus the full arc of 2. A scripted flight gets no raised end, or 0.15
    // would be added here.
    EXPECT_NEAR(path[4].y, 3, 1e-4f);
}

TEST_F(ScriptedMotion, SlopesMoveTheArrival) {
    struct Case {
        float stopHeight;
        int frames;
    };
    // Up a slope it ends 0.3 short of the 5, down one 0.1 beyond, at half a unit a frame.
    for (const Case& c : {Case{1, 10}, Case{-1, 11}, Case{0.2f, 10}}) {
        // Uphill the end at 4.7 is passed by the tenth frame, as nine reach only 4.5; downhill 5.1
        // needs an eleventh.
        mAnim->PlayDeadMotion({0, 0, 0}, {0, c.stopHeight, 5}, 5);
        EXPECT_EQ(FlyFrames().Count(), c.frames) << c.stopHeight;
    }
    // Ten frames would also fit a level flight, so a finer step shows the early end: at 0.3 a
    // frame, fifteen reach 4.5 and the sixteenth stops at 4.8, short of 5.
    mAnim->PlayDeadMotion({0, 0, 0}, {0, 1, 5}, 3);
    FlyFrames();
    EXPECT_GE(mAnim->mCurDistance, 4.7f);
    EXPECT_LT(mAnim->mCurDistance, 5);
}

TEST_F(ScriptedMotion, FlightsThatCouldNotArriveEndAtOnce) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Too short to start: the unit stays where the server put it.
    mNpc->SetPosition({7, 0, 7});
    // The length is about 0.42.
    mAnim->PlayDeadMotion({0, 0, 0}, {0.3f, 0, 0.3f}, 5);
    EXPECT_FALSE(mAnim->mFlying);
    EXPECT_EQ(mNpc->Position(), (Vector3{7, 0, 7}));
    // No speed: straight to the end.
    mAnim->PlayDeadMotion({0, 0, 0}, {0, 0, 4}, 0);
    EXPECT_FALSE(mAnim->mFlying);
    EXPECT_NEAR(mNpc->Position().z, 4, 1e-5f);
    // A script's flight to the point it starts from.
    mAnim->ForwardSpeed = 5;
    mAnim->Fly({1, 0, 1}, {1, 2, 1});
    EXPECT_FALSE(mAnim->mFlying);
    EXPECT_EQ(mNpc->Position(), (Vector3{1, 2, 1}));
    // A point that is not a number moves nothing.
    mAnim->PlayDeadMotion({0, 0, 0}, {nan, 0, 4}, 5);
    EXPECT_FALSE(mAnim->mFlying);
    EXPECT_EQ(mNpc->Position(), (Vector3{1, 2, 1}));
}

TEST_F(ScriptedMotion, ACurveSlowsTheFlightButNeverTurnsItBack) {
    const Ref<FightCurveComponent> curve = mNpc->ModelObject->AddComponent<FightCurveComponent>();
    // Both keys hold -20, so the curve is flat and would drive a speed of 5 backwards. The
    // distance is held at 0 and the flight goes on, which is why the frames are limited.
    curve->mDeadSpeedCurve = AnimationCurve::EaseInOut(0, -20, 1, -20);
    mAnim->PlayDeadMotion({0, 0, 0}, {0, 0, 5}, 5);
    FlyFrames(5);
    EXPECT_TRUE(mAnim->mFlying);
    EXPECT_FLOAT_EQ(mAnim->mCurDistance, 0);
    EXPECT_GE(mNpc->Position().z, 0);
}

TEST_F(ScriptedMotion, HeadingsLieInTheirQuadrants) {
    struct Case {
        float dx, dz, degrees;
    };
    // The -0.0 case matters because atan2 gives -180 for it, while straight back has to read 180.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 90}, Case{-1, 0, -90}, Case{0, -1, 180}, Case{-0.0f, -1, 180},
                          Case{1, -1, 135}, Case{-1, -1, -135}, Case{1, 1, 45}}) {
        EXPECT_NEAR(ScriptAnimCompnent::GetAngleToStop({0, 0, 0}, {c.dx, 0, c.dz}), c.degrees, 1e-3f)
            << c.dx << "," << c.dz;
    }
}

TEST_F(ScriptedMotion, AWillHitShakesTheSeriesOnceAndTheModelComesBackToRest) {
    ReadShake("0.1,3,0.2,0.2,0.2");
    ASSERT_EQ(mAnim->mNum, 3);
    const Ref<SceneTransform> model = mNpc->ModelObject->Transform();
    const Vector3 rest = model->LocalPosition();
    int shakes = 0;
    mAnim->PlayAbilityAnimation(0);
    Step(1, kTenth / 2);
    // A hit during a running series is ignored; a restart or a queued series would raise the count
    // above three.
    mAnim->PlayAbilityAnimation(0);
    int lastIndex = -1;
    // Counts changes of mIndex. A step of 0.025 is shorter than one shake of 0.1, so no index is
    // skipped.
    for (int frame = 0; frame < 30 && mAnim->mShaking; ++frame) {
        if (mAnim->mIndex != lastIndex) ++shakes, lastIndex = mAnim->mIndex;
        Step(1, kTenth / 4);
    }
    EXPECT_EQ(shakes, 3);
    EXPECT_FALSE(mAnim->mShaking);
    EXPECT_EQ(model->LocalPosition(), rest);
}

TEST_F(ScriptedMotion, AMalformedShakeSettingShakesOnceWithNothing) {
    // One number is missing, so the whole setting is dropped, even its valid count of 3. With five
    // fields, as below, a field that is no finite number reads as 0.
    ReadShake("0.1,3,0.2,0.2");
    EXPECT_EQ(mAnim->mNum, 1);
    EXPECT_FLOAT_EQ(mAnim->mTime, 0);
    EXPECT_EQ(mAnim->mVec, (Vector3{}));
    ReadShake("x,3,NaN,0.2,0.2");
    EXPECT_FLOAT_EQ(mAnim->mTime, 0);
    EXPECT_FLOAT_EQ(mAnim->mVec.x, 0);
}

TEST_F(ScriptedMotion, ClearingMidShakePutsTheModelBackAndNothingShakesTheNextUnit) {
    ReadShake("1,3,0.5,0.5,0.5");
    const Ref<SceneTransform> model = mNpc->ModelObject->Transform();
    const Vector3 rest = model->LocalPosition();
    mAnim->PlayAbilityAnimation(0);
    Step(3, kTenth);
    // Makes sure the model is really displaced, 0.3 into a shake of 1, before Clear has to put it
    // back.
    ASSERT_NE(model->LocalPosition(), rest);

    mAnim->Clear();
    EXPECT_EQ(model->LocalPosition(), rest);
    mAnim->UnitObject = mNpc;
    mAnim->Init();
    Step(2, kTenth);
    EXPECT_EQ(model->LocalPosition(), rest);
    EXPECT_EQ(Tween::CountOn(model), 0);
    // Four seconds outlast the whole series of three one-second shakes, so anything left over from
    // it would have shown by now.
    Step(40, kTenth);
    EXPECT_FALSE(mAnim->mShaking);
}

}  // namespace
}  // namespace kage
