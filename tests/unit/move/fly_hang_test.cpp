/*
 * Drives leaps and hangs frame by frame on a flat physics floor. A leap goes from StartFly, which
 * sets the arc and the FLY state, through the end of the ready action, which starts the rise, to a
 * landing that gives back the collision and, for the player's own role, reports to the server. A
 * hang holds the unit without collision until StopHang puts it on the ground. Hangers share one
 * idle timer, so the tests run the timers by hand before they look for it.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/camera_manager.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "net/model/game_scene_obj.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"
#include "unit/move/fly_component.h"
#include "unit/move/hang_component.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Flat ground 60 m square with its top at y = 0.
class FlyHangTest : public AppTest {
protected:
    FlyHangTest() { Block({-30, -1, -30}, {30, 0, 30}); }

    void Block(Vector3 min, Vector3 max) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>("Block");
        // From two opposite corners to centre and size: the ground's come out as (0, -0.5, 0) and
        // (60, 1, 60).
        box->SetCenter((min + max) / 2);
        box->SetSize(max - min);
    }

    // A player standing at the point with its mover, flyer and hanger, and a driver without an animator on a model
    // under its holder.
    template <class Kind = RoleObject>
    Ref<Kind> Unit(Vector3 at = {}) {
        const Ref<SceneObject> holder = SceneObject::Create("Unit");
        holder->Transform()->SetPosition(at);
        const Ref<Kind> unit = holder->AddComponent<Kind>();
        unit->SetTransform(holder->Transform());
        unit->IsEmptyRes = true;
        unit->DataObject = MakeShared<GameSceneObj>();
        unit->ModelObject = SceneObject::Create("Model");
        unit->ModelObject->Transform()->SetParent(holder->Transform(), false);
        unit->AnimatorComponent = unit->ModelObject->template AddComponent<AnimatorComponent>();
        unit->AnimatorComponent->UnitObject = unit;
        unit->MoveComponent = holder->template AddComponent<MoveComponent>();
        unit->MoveComponent->UnitObject = unit;
        unit->MoveComponent->Initialize();
        // Unlike the mover, the flyer and the hanger are initialized before they have their unit,
        // so their Initialize cannot count on it.
        unit->FlyComponent = holder->template AddComponent<FlyComponent>();
        unit->FlyComponent->Initialize();
        unit->FlyComponent->UnitObject = unit;
        unit->HangComponent = holder->template AddComponent<HangComponent>();
        unit->HangComponent->Initialize();
        unit->HangComponent->UnitObject = unit;
        return unit;
    }

    // Frames as the unit base runs them: the flyer's check after each.
    void Fly(const Ref<IUnitObject>& unit, double seconds) {
        // Rounded, not truncated, so that a quotient falling just short of a whole number does not
        // lose a frame.
        for (int frame = 0; frame < std::lround(seconds / kFrameSeconds); ++frame) {
            Step();
            if (unit->FlyComponent) unit->FlyComponent->UpdateFly();
        }
    }

    // The stops sent to the server since the last call.
    int Stops() {
        // TakeCustoms also empties the record. Tests call it just before the step under test to
        // drop earlier messages, and a second Stops counts only what is new.
        int stops = 0;
        for (const std::string& sent : mSender->TakeCustoms()) stops += sent.starts_with("301 0 ") ? 1 : 0;
        return stops;
    }

    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
    Shared<RecordingSender> mSender = RecordingSender::Install();
};

// One tolerance of 5 cm on the distance, so a miss on any axis counts; the actual position is
// printed because a bare distance would not show where the unit went.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(Vector3::Distance(actual, expected), 0, 0.05f)
        << what << ": " << actual.x << " " << actual.y << " " << actual.z;
}

// The apex lies over the midpoint, starting 1 m above its height and rising a metre at a time
// while the way is blocked. Between heights 0 and 2 the midpoint is at 1, so the first try is 2. A
// wall of 2.5 blocks that and lets 3 through; one of 100 blocks every try, and the search ends at
// 1 + 6 = 7.
TEST(FlyArc, TheApexClearsWhatLiesBetweenByWholeMetresUpToSix) {
    const Vector3 start{0, 0, 0}, end{8, 2, 0};
    struct Case {
        float wall;
        float apex;
    };
    // A segment meets a wall of that height between the two points while both of its ends lie below the wall's top.
    for (const Case c : {Case{0, 2}, {2.5f, 3}, {3.5f, 4}, {5, 5}, {100, 7}}) {
        // The comparison is strict, so an apex level with the wall's top passes: a wall of 5 gives
        // 5, not 6.
        const auto blocked = [&](Vector3 a, Vector3 b) { return std::max(a.y, b.y) < c.wall; };
        EXPECT_FLOAT_EQ(FlyComponent::ApexOf(start, end, blocked).y, c.apex) << c.wall;
        EXPECT_FLOAT_EQ(FlyComponent::ApexOf(start, end, blocked).x, 4);
    }
}

// 9 m at 4.5 m/s take 2 s. No distance, a speed of zero or below, and a distance that is not a
// number all fall back to 1 s, so the arc never gets a zero, negative or NaN duration.
TEST(FlyArc, ALeapLastsItsDistanceOverItsSpeedAndOtherwiseASecond) {
    EXPECT_FLOAT_EQ(FlyComponent::DurationOf(9, 4.5f), 2);
    EXPECT_FLOAT_EQ(FlyComponent::DurationOf(0, 4.5f), 1);
    EXPECT_FLOAT_EQ(FlyComponent::DurationOf(9, 0), 1);
    EXPECT_FLOAT_EQ(FlyComponent::DurationOf(9, -3), 1);
    EXPECT_FLOAT_EQ(FlyComponent::DurationOf(std::nanf(""), 4.5f), 1);
}

TEST_F(FlyHangTest, ALeapRisesForHalfItsTimeFallsForTheOtherAndLands) {
    const Ref<RoleObject> unit = Unit();
    const Ref<FlyComponent> fly = unit->FlyComponent;
    // 9 m at 4.5 m/s: 2 s in all, 1 s up and 1 s down, which the waits below are measured against.
    fly->StartFly({9, 0, 0}, 4.5f);
    EXPECT_EQ(unit->mMoveType, GameDefine::MoveType::FLY);
    EXPECT_FLOAT_EQ(fly->mDurtionTime, 2);
    ExpectNear(fly->points[1], {4.5f, 1, 0}, "apex over a clear line");
    // The unit has turned to face its target along +x, a yaw of 90 degrees.
    EXPECT_NEAR(unit->Transform()->EulerAngles().y, 90, 0.1f);

    // It waits for the ready action's end.
    Fly(unit, 0.5);
    ExpectNear(unit->Position(), {}, "before take-off");
    unit->AnimatorComponent->OnFlyReadyEnd();
    EXPECT_TRUE(fly->IsJumpUp);
    // The collision is off for the flight and must be back on after the landing.
    EXPECT_FALSE(unit->MoveComponent->CharacterEnabled());
    Fly(unit, 1);
    ExpectNear(unit->Position(), {4.5f, 1, 0}, "at the apex");
    EXPECT_FALSE(fly->IsJumpUp);
    Fly(unit, 0.1);
    EXPECT_TRUE(fly->mOnceSetDown) << "the first frame that does not rise plays the descent";
    EXPECT_NEAR(fly->maxHeight, 1, 0.01f);
    // Drops what was sent during the flight, so that the landing's message is the only one left
    // below.
    mSender->TakeCustoms();

    // Brings the time since take-off to 2.1 s, just past the leap's 2 s.
    Fly(unit, 1);
    ExpectNear(unit->Position(), {9, 0, 0}, "landed");
    EXPECT_EQ(unit->mMoveType, GameDefine::MoveType::NONE);
    EXPECT_TRUE(unit->MoveComponent->CharacterEnabled());
    EXPECT_FALSE(fly->mStartFly);
    const std::vector<std::string> sent = mSender->TakeCustoms();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], StartsWith("301 0 "));
    EXPECT_THAT(sent[0], EndsWith(" 1"));
}

// PlayerObject stands for somebody else's unit: it lands like the role but sends no stop. Its leap
// covers no distance, so it gets the 1 s fallback, which the 1.1 s wait outlasts.
TEST_F(FlyHangTest, AnotherPlayersLandingIsNotReportedAndALeapToItselfLastsASecond) {
    const Ref<PlayerObject> unit = Unit<PlayerObject>({2, 0, 2});
    unit->FlyComponent->StartFly({2, 0, 2}, 4.5f);
    EXPECT_FLOAT_EQ(unit->FlyComponent->mDurtionTime, 1);
    unit->AnimatorComponent->OnFlyReadyEnd();
    Fly(unit, 1.1);
    EXPECT_EQ(unit->mMoveType, GameDefine::MoveType::NONE);
    ExpectNear(unit->Position(), {2, 0, 2}, "back where it leapt from");
    EXPECT_EQ(Stops(), 0);
}

TEST_F(FlyHangTest, AStopMidArcLandsAtOnceAndTheArcGoesNoFurther) {
    const Ref<RoleObject> unit = Unit();
    unit->FlyComponent->StartFly({9, 0, 0}, 4.5f);
    unit->AnimatorComponent->OnFlyReadyEnd();
    // A quarter of the way through the 2 s leap, with the unit in the air and still rising.
    Fly(unit, 0.5);
    mSender->TakeCustoms();
    unit->FlyComponent->StopFly();
    const Vector3 landed = unit->Position();
    EXPECT_NEAR(landed.y, 0, 0.01f);
    EXPECT_EQ(Stops(), 1);
    // Longer than the 1.5 s the arc had left, so a tween still alive would have moved the unit or
    // landed it again.
    Fly(unit, 2);
    ExpectNear(unit->Position(), landed, "no tween drags it on");
    EXPECT_EQ(Stops(), 0) << "the dead tween lands it no second time";
    EXPECT_TRUE(unit->MoveComponent->CharacterEnabled());
}

TEST_F(FlyHangTest, AStopOrAClearBeforeOrDuringTheFlightLeavesTheCollisionAsItWas) {
    // Stopped while it waits for the ready action: the collision that was on stays on.
    const Ref<RoleObject> waiting = Unit();
    waiting->FlyComponent->StartFly({9, 0, 0}, 4.5f);
    waiting->FlyComponent->StopFly();
    EXPECT_TRUE(waiting->MoveComponent->CharacterEnabled());

    // Cleared mid-arc, as at teardown: nothing lands it later, and the collision is back.
    const Ref<RoleObject> flying = Unit({0, 0, 5});
    flying->FlyComponent->StartFly({9, 0, 5}, 4.5f);
    flying->AnimatorComponent->OnFlyReadyEnd();
    Fly(flying, 0.5);
    mSender->TakeCustoms();
    const Ref<FlyComponent> fly = flying->FlyComponent;
    // Clear ends the flight without landing it: the unit stays at its spot in the air and no stop
    // is sent, unlike with StopFly.
    fly->Clear();
    EXPECT_EQ(flying->mMoveType, GameDefine::MoveType::NONE);
    EXPECT_TRUE(flying->MoveComponent->CharacterEnabled());
    const Vector3 where = flying->Position();
    Fly(flying, 2);
    ExpectNear(flying->Position(), where, "left where it was");
    EXPECT_EQ(Stops(), 0);
}

// Without a mover FlyUp does nothing: the rise does not begin, and the unit is not put back to
// NONE either.
TEST_F(FlyHangTest, TakeOffWaitsForWhatItNeeds) {
    const Ref<RoleObject> unit = Unit();
    unit->FlyComponent->StartFly({9, 0, 0}, 4.5f);
    unit->FlyComponent->mMoveComponent = nullptr;
    unit->FlyComponent->FlyUp();
    Fly(unit, 1);
    EXPECT_FALSE(unit->FlyComponent->IsJumpUp);
    EXPECT_EQ(unit->mMoveType, GameDefine::MoveType::FLY);
    ExpectNear(unit->Position(), {}, "stays in FLY at its spot");
}

// Drivers go with the model, and an old model can pass to another unit. StartFly and StartHang
// therefore have to take the driver that the unit has now; one remembered from before would
// animate the other unit.
TEST_F(FlyHangTest, AfterAModelSwapTheMoversDriveTheUnitsNewDriverAndNotThePooledOne) {
    const Ref<RoleObject> unit = Unit();
    const Ref<PlayerObject> other = Unit<PlayerObject>({5, 0, 0});
    // The unit's old model now serves the other unit, and the unit has a new one.
    unit->AnimatorComponent->UnitObject = other;
    const Ref<SceneObject> model = SceneObject::Create("NewModel");
    model->Transform()->SetParent(unit->Transform(), false);
    unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
    unit->AnimatorComponent->UnitObject = unit;
    unit->FlyComponent->StartFly({9, 0, 0}, 4.5f);
    unit->HangComponent->StartHang();
    EXPECT_EQ(unit->FlyComponent->mAnimaComponent, unit->AnimatorComponent);
    EXPECT_EQ(unit->HangComponent->mAnimaComponent, unit->AnimatorComponent);
}

TEST_F(FlyHangTest, HangingHoldsTheUnitAndPutsItDownBelowItsClimbingPoint) {
    const Ref<CameraManager> camera = mLaunch->AddComponent<CameraManager>();
    const Ref<RoleObject> unit = Unit();
    // The climbing point hangs 4 m above the floor, so letting go must keep its x and z and bring
    // y down to 0. The angle is in radians: pi / 2 becomes the yaw of 90 checked at the end.
    unit->mClimbingPos = {3, 4, 1};
    unit->mClimbingAngle = Math::kPi / 2;
    unit->HangComponent->StartHang();
    mTimers->OnUpdate();
    EXPECT_EQ(unit->mMoveType, GameDefine::MoveType::HANG);
    EXPECT_FALSE(unit->MoveComponent->CharacterEnabled());
    EXPECT_TRUE(mTimers->HasTimer(HangComponent::HangRandomTimeID));

    // Set by hand so that the check below proves that StopHang turned it off.
    camera->SetHang(true);
    unit->HangComponent->StopHang();
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer(HangComponent::HangRandomTimeID));
    EXPECT_EQ(unit->mMoveType, GameDefine::MoveType::NONE);
    EXPECT_TRUE(unit->MoveComponent->CharacterEnabled());
    EXPECT_FALSE(camera->Hang());
    ExpectNear(unit->Position(), {3, 0, 1}, "on the ground below the point");
    EXPECT_NEAR(unit->Transform()->EulerAngles().y, 90, 0.1f);
}

// The timer's ID is static, one for all hangers. The second unit's StopHang therefore removes the
// timer the first one was using as well, though the first stays in HANG.
TEST_F(FlyHangTest, HangersShareOneIdleTimerThatStopsForAllWithTheFirstToLetGo) {
    const Ref<RoleObject> first = Unit();
    const Ref<PlayerObject> second = Unit<PlayerObject>({5, 0, 0});
    first->HangComponent->StartHang();
    mTimers->OnUpdate();
    second->HangComponent->StartHang();
    second->HangComponent->StopHang();
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer(HangComponent::HangRandomTimeID));
    EXPECT_EQ(first->mMoveType, GameDefine::MoveType::HANG);
}

// Both calls come before the timers' next update, so the stop must also catch a timer that was
// only just asked for.
TEST_F(FlyHangTest, AHangEndedInTheFrameItBeganLeavesNoIdleTimer) {
    const Ref<RoleObject> unit = Unit();
    unit->HangComponent->StartHang();
    unit->HangComponent->StopHang();
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer(HangComponent::HangRandomTimeID));
}

TEST_F(FlyHangTest, TheIdleTimerEndsItselfOnceTheDriverIsGone) {
    const Ref<RoleObject> unit = Unit();
    unit->HangComponent->StartHang();
    mTimers->OnUpdate();
    // Both the component and the hanger's reference to it go, and StopHang is not called, so the
    // timer's removal can only be its own doing.
    SceneObject::DestroyImmediate(unit->AnimatorComponent);
    unit->HangComponent->mAnimaComponent = nullptr;
    StepSeconds(5.1);
    mTimers->OnUpdate();
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer(HangComponent::HangRandomTimeID));
}

// IdleOfFrame must give what seeding the shared generator with the frame number and drawing from
// Range(1, 4) would give, but without touching that generator.
TEST(HangIdles, AFrameChoosesTheIdleTheSharedGeneratorWouldAndLeavesItAlone) {
    for (const uint32_t frame : {0u, 1u, 150u, 4242u}) {
        Random::Seed(frame);
        EXPECT_EQ(HangComponent::IdleOfFrame(frame), Random::Range(1, 4)) << frame;
    }
    // The same seed gives the same draw. Calling IdleOfFrame between the second seeding and its
    // draw would change the result if it used the shared state.
    Random::Seed(7);
    const int expected = Random::Range(0, 1000000);
    Random::Seed(7);
    HangComponent::IdleOfFrame(99);
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

}  // namespace
}  // namespace kage
