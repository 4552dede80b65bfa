#include "unit/move/move_component.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/status.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "net/model/game_scene_obj.h"
#include "script/lua_environment.h"
#include "support/engine/flat_nav_mesh.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/move/move_rules.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

// Flat ground 60 m square with its top at y = 0, and a wall across x = 10.
class MoveComponentTest : public AppTest {
protected:
    MoveComponentTest() {
        Block({-30, -1, -30}, {30, 0, 30});
        Block({10, 0, -30}, {11, 4, 30});
        mLaunch->AddComponent<Status>();
        mNav->SetApplyGravity(true);
    }

    void Block(Vector3 min, Vector3 max) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>("Block");
        box->SetCenter((min + max) / 2);
        box->SetSize(max - min);
    }

    // The local player, or another player, standing at the point, with no model to animate its walk.
    template <class Kind = RoleObject>
    Ref<MoveComponent> Unit(Vector3 at = {0, 0, 0}) {
        const Ref<SceneObject> holder = SceneObject::Create("Unit");
        holder->Transform()->SetPosition(at);
        const Ref<Kind> unit = holder->AddComponent<Kind>();
        unit->SetTransform(holder->Transform());
        unit->IsEmptyRes = true;
        unit->DataObject = MakeShared<GameSceneObj>();
        unit->AnimatorComponent = holder->AddComponent<AnimatorComponent>();
        // In no state yet, as before its first action.
        unit->FSMComponent = holder->AddComponent<FSMComponent>();
        unit->JumpStep1Speed = 8;
        unit->JumpStep2Speed = 6;
        unit->JumpSpeed = 5;
        const Ref<MoveComponent> mover = holder->AddComponent<MoveComponent>();
        mover->UnitObject = unit;
        mover->Initialize();
        return mover;
    }

    // A frame as the unit base runs it: the stick asks for a move 2 m ahead, then the mover ticks.
    void Frame(const Ref<MoveComponent>& mover, double seconds, std::optional<Vector3> stick = Vector3{1, 0, 0}) {
        if (stick) mover->Move(mover->Transform()->Position() + *stick * 2, 5, true, true);
        mover->UpdateMove();
        mTimers->OnUpdate();
        Step(1, seconds);
    }

    float X(const Ref<MoveComponent>& mover) const { return mover->Transform()->Position().x; }

    // A navigation mesh 20 m square at y = 0, about the origin, for paths to follow.
    void PathFloor() { SpawnFlatNavMesh(20); }

    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
    Shared<RecordingSender> mSender = RecordingSender::Install();
};

// On the ground, in the air and along a path a unit covers the same ground in the same time at any frame rate, the
// slow ones below 30 frames a second included.
class AtAnyFrameRate : public MoveComponentTest, public testing::WithParamInterface<int> {
protected:
    double FrameSeconds() const { return 1.0 / GetParam(); }
    // Frames of `seconds` in all, each as long as the rate makes it.
    void For(const Ref<MoveComponent>& mover, double seconds, std::optional<Vector3> stick) {
        const int frames = static_cast<int>(std::lround(seconds * GetParam()));
        for (int index = 0; index < frames; ++index) Frame(mover, FrameSeconds(), stick);
    }
};

TEST_P(AtAnyFrameRate, APlayerWalksAtItsSpeed) {
    const Ref<MoveComponent> mover = Unit({-25, 0, 0});
    For(mover, 1, Vector3{1, 0, 0});
    const float from = X(mover);
    For(mover, 2, Vector3{1, 0, 0});
    EXPECT_NEAR(X(mover) - from, 2 * 5, 0.1f);
    EXPECT_NEAR(mover->Transform()->Position().y, 0, 0.05f) << "on the ground";
}

TEST_P(AtAnyFrameRate, AJumpRisesAndTravelsOnTheGamesClock) {
    mLaunch->AddComponent<RoleControlManager>()->mIsMoving = true;
    const Ref<MoveComponent> mover = Unit({-20, 0, 0});
    mover->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Frame(mover, FrameSeconds(), std::nullopt);
    mover->StartJump();
    const float speed = mover->mJumpSpeed, gravity = mover->mGravity, along = mover->mFlySpeed;
    const Vector3 from = mover->Transform()->Position();
    // Half a second in, on the way down.
    For(mover, 0.5, std::nullopt);
    ASSERT_TRUE(mover->mIsFly);
    EXPECT_NEAR(mover->Transform()->Position().y - from.y, MoveRules::DistanceS(speed, 0.5f, gravity), 0.02f);
    EXPECT_NEAR(X(mover) - from.x, along * 0.5f, 0.02f);
    int frames = 0;
    while (mover->mIsFly && frames++ < 10 * GetParam()) Frame(mover, FrameSeconds(), std::nullopt);
    EXPECT_FALSE(mover->mIsFly);
    // Down again 2 v / g after the take-off, within a frame.
    EXPECT_NEAR(0.5 + frames * FrameSeconds(), 2 * speed / -gravity, FrameSeconds() + 0.02);
}

TEST_P(AtAnyFrameRate, AUnitFollowsAPathAtItsSpeed) {
    PathFloor();
    const Ref<MoveComponent> mover = Unit<LocalUnitObject>({-8, 0, 2});
    mover->SetFindPathMove({8, 0, 2}, 4, true, false, true);
    const float start = X(mover);
    for (int index = 0; index < 100 && X(mover) == start; ++index) Frame(mover, FrameSeconds(), std::nullopt);
    const float from = X(mover);
    For(mover, 2, std::nullopt);
    EXPECT_NEAR(X(mover) - from, 2 * 4, 0.1f);
}

TEST_P(AtAnyFrameRate, AnotherPlayerFallsFromRestAndLandsOnTheGround) {
    const Ref<MoveComponent> other = Unit<PlayerObject>({0, 3, 5});
    other->UnitObject->DataObject = nullptr;
    Frame(other, FrameSeconds(), std::nullopt);
    other->mIsFly = true;
    other->mIsJump = ClientConstDefine::STEP_1;
    other->mGravity = -20;
    // As a fall from rest begins.
    other->mIsDown = true;
    other->mJumpSpeed = 0;
    const float from = other->Transform()->Position().y;
    For(other, 0.5, std::nullopt);
    ASSERT_TRUE(other->mIsFly) << "still falling";
    EXPECT_NEAR(other->Transform()->Position().y - from, MoveRules::DistanceS(0, 0.5f, -20), 0.02f);
    For(other, 1, std::nullopt);
    EXPECT_FALSE(other->mIsFly);
    EXPECT_NEAR(other->Transform()->Position().y, 0, 0.05f);
}

TEST_P(AtAnyFrameRate, APlayerFallsFromALedgeAndWalksDownAStep) {
    struct Case {
        float height;
        bool falls;
    };
    for (const Case c : {Case{3, true}, {0.9f, false}}) {
        const float z = -c.height * 5;
        Block({-30, 0, z - 2}, {0, c.height, z + 2});
        // Just short of the edge, so that all of a slow frame's step lies over the drop.
        const Ref<MoveComponent> mover = Unit({-0.2f, c.height, z});
        mover->UnitObject->CurrentMotionMode = ClientConstDefine::MMODE_MOTION;
        mSender->TakeCustoms();
        bool fell = false;
        for (int frame = 0; frame < 2 * GetParam() && !fell; ++frame) {
            Frame(mover, FrameSeconds());
            fell = mover->mIsFly;
        }
        EXPECT_EQ(fell, c.falls) << c.height << " m";
        if (c.falls) {
            EXPECT_THAT(mSender->TakeCustoms(), Contains(StartsWith("301 9 "))) << "the server hears of the fall";
        } else {
            EXPECT_NEAR(mover->Transform()->Position().y, 0, 0.05f) << "down on the ground below";
        }
    }
}

// An obstacle a little higher than the controller steps up stops the player however long his frame's step, and a lower
// one is climbed at every rate.
TEST_P(AtAnyFrameRate, WhatStopsThePlayerAtThirtyFramesStopsHimAtAny) {
    struct Case {
        float height, depth;
        bool climbs;
    };
    for (const Case c : {Case{0.72f, 0.2f, false}, {0.72f, 1, false}, {0.6f, 0.2f, true}, {0.6f, 3, true}}) {
        const float z = -20 + 8 * c.depth + 20 * c.height;
        Block({0, 0, z - 1}, {c.depth, c.height, z + 1});
        const Ref<MoveComponent> mover = Unit({-3, 0, z});
        For(mover, 2, Vector3{1, 0, 0});
        EXPECT_EQ(X(mover) > 0, c.climbs) << c.height << " m high, " << c.depth << " m deep: at " << X(mover);
    }
}

INSTANTIATE_TEST_SUITE_P(MoveComponentTest, AtAnyFrameRate, testing::Values(4, 8, 30, 60, 120),
                         [](const testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "Fps"; });

// He stops with his shoulders, 0.3 m either side of his middle, outside the wall, and not far short of it.
TEST_F(MoveComponentTest, AWallStopsThePlayerOutsideIt) {
    constexpr float kHalfShoulders = 0.3f;
    const Ref<MoveComponent> mover = Unit({6, 0, 0});
    for (int index = 0; index < 90; ++index) Frame(mover, 1.0 / 30);
    EXPECT_LE(X(mover), 10 - kHalfShoulders);
    EXPECT_GT(X(mover), 9.5f);
}

TEST_F(MoveComponentTest, APlayerLandsAfterADoubleJump) {
    const Ref<MoveComponent> mover = Unit();
    Frame(mover, 1.0 / 30, std::nullopt);
    mSender->TakeCustoms();
    mover->StartJump();
    EXPECT_TRUE(mover->mIsFly);
    EXPECT_EQ(mover->mIsJump, ClientConstDefine::STEP_1);
    for (int index = 0; index < 5; ++index) Frame(mover, 1.0 / 30, std::nullopt);
    const float high = mover->Transform()->Position().y;
    EXPECT_GT(high, 0.5f);
    mover->StartJump();
    mover->StartJump();
    EXPECT_EQ(mover->mIsJump, ClientConstDefine::STEP_2) << "no third jump";
    EXPECT_EQ(mover->mGravity, mover->mGravityConf2);

    int frames = 0;
    while (mover->mIsFly && frames++ < 300) Frame(mover, 1.0 / 30, std::nullopt);
    EXPECT_FALSE(mover->mIsFly);
    EXPECT_EQ(mover->mIsJump, ClientConstDefine::STEP_0);
    EXPECT_NEAR(mover->Transform()->Position().y, 0, 0.05f);
    EXPECT_EQ(mover->mGravity, mover->mGravityConf);
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer(MoveComponent::kRefreshJumpTo1));
    EXPECT_FALSE(mTimers->HasTimer(MoveComponent::kRefreshJumpTo2));

    // Two take-offs in the jump form with their steps, reports of the course in the jump-to form every 0.3 s, and
    // the landing's stop form with the stick released.
    const std::vector<std::string> sent = mSender->TakeCustoms();
    const auto fields = [](const std::string& message) { return std::count(message.begin(), message.end(), ' ') + 1; };
    ASSERT_GE(sent.size(), 4u);
    EXPECT_THAT(sent[0], StartsWith("301 2 0f 0f 0f "));
    EXPECT_THAT(sent[0], EndsWith(" 5f 8f 20f 1"));
    EXPECT_EQ(fields(sent[0]), 12);
    EXPECT_THAT(sent[1], EndsWith(" 5f 6f 20f 2"));
    for (size_t index = 2; index + 1 < sent.size(); ++index) {
        EXPECT_THAT(sent[index], StartsWith("301 3 "));
        EXPECT_EQ(fields(sent[index]), 10);
    }
    EXPECT_THAT(sent.back(), StartsWith("301 0 "));
    EXPECT_THAT(sent.back(), EndsWith(" 1"));
    EXPECT_EQ(fields(sent.back()), 7);
}

// The server reads a jump's course as a frame of travel at the engine's rate for each sub-step of the prediction, so
// what it is sent must not change with the rate that a client happens to draw at.
TEST_F(MoveComponentTest, AJumpsCourseIsReportedAtTheSpeedTheServerAssumesAtAnyFrameRate) {
    mLaunch->AddComponent<RoleControlManager>()->mIsMoving = true;
    for (const int rate : {8, 30, 60}) {
        const Ref<MoveComponent> mover = Unit({-20, 0, 0});
        mover->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        mover->StartJump();
        mSender->TakeCustoms();
        // Past the first report, 0.3 s after the take-off, and before the landing.
        for (int index = 0; index * 0.1 < 0.4 * rate; ++index) Frame(mover, 1.0 / rate, std::nullopt);
        const std::vector<std::string> sent = mSender->TakeCustoms();
        ASSERT_FALSE(sent.empty()) << rate;
        // 301 3 from x, y, z, to x, y, z: each of the 19 sub-steps adds a frame of travel at 4.5 m/s.
        std::istringstream fields(sent[0]);
        std::string id, mode, fromX, fromY, fromZ, toX;
        fields >> id >> mode >> fromX >> fromY >> fromZ >> toX;
        EXPECT_EQ(mode, "3") << rate;
        EXPECT_NEAR(std::stof(toX) - std::stof(fromX), 19 * 4.5f / Engine::TargetFrameRate(), 0.01f) << rate;
        mover->StopJump();
    }
}

TEST_F(MoveComponentTest, WalkingOffALedgeWithoutTheControllerFalls) {
    struct Case {
        float height;
        bool falls;
    };
    for (const Case c : {Case{0.8f, true}, {0.65f, false}}) {
        const float z = c.height * 20;
        Block({-30, 0, z - 2}, {0, c.height, z + 2});
        const Ref<MoveComponent> mover = Unit({-1, c.height, z});
        mover->UnitObject->CurrentMotionMode = ClientConstDefine::MMODE_MOTION;
        mover->SetCharacterEnabled(false);
        mSender->TakeCustoms();
        for (int index = 0; index < 15 && !mover->mIsFly; ++index) Frame(mover, 1.0 / 30);
        EXPECT_EQ(mover->mIsFly, c.falls) << c.height;
        if (!c.falls) continue;
        EXPECT_TRUE(mover->mIsDown);
        EXPECT_TRUE(mover->CharacterEnabled());
        const std::vector<std::string> sent = mSender->TakeCustoms();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_THAT(sent[0], StartsWith("301 9 "));
        EXPECT_THAT(sent[0], EndsWith(" 0f 0f 30f 1"));
        for (int index = 0; index < 30 && mover->mIsFly; ++index) Frame(mover, 1.0 / 30, std::nullopt);
        EXPECT_FALSE(mover->mIsFly) << "landed, if only on the ledge's corner";
        EXPECT_EQ(mover->mGravity, mover->mGravityConf);
    }
}

TEST_F(MoveComponentTest, AnotherUnitsBumpInTheAirLeavesTheLocalJumpAlone) {
    const Ref<MoveComponent> role = Unit();
    const Ref<MoveComponent> other = Unit<PlayerObject>({9.5f, 0, 5});
    role->StartJump();
    mTimers->OnUpdate();
    ASSERT_TRUE(mTimers->HasTimer(MoveComponent::kRefreshJumpTo1));

    other->UnitObject->DataObject = nullptr;
    other->OtherJump({12, 0, 5}, 5, 0);
    other->mIsFly = true;
    other->mIsJump = ClientConstDefine::STEP_1;
    other->mJumpSpeed = 8;
    other->changePos = true;
    other->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    for (int index = 0; index < 10 && !other->mIsDown; ++index) Frame(other, 1.0 / 30, std::nullopt);
    EXPECT_TRUE(other->mIsDown) << "the wall starts its fall";
    mTimers->OnUpdate();
    EXPECT_TRUE(mTimers->HasTimer(MoveComponent::kRefreshJumpTo1));

    role->Clear();
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer(MoveComponent::kRefreshJumpTo1));
}

TEST_F(MoveComponentTest, AClientUnitFollowsAPathAndEndsHalfAMetreShort) {
    PathFloor();

    const Ref<MoveComponent> mover = Unit<LocalUnitObject>({-5, 0, 2});
    EXPECT_FALSE(mover->CharacterEnabled()) << "a client unit walks without its controller";
    List<Vector3> found;
    int ends = 0;
    mover->luaPathFindEndListener.Add([&](List<Vector3> corners) { found = corners; });
    mover->unitPathEndListener.Add([&](Ref<IUnitObject>) { ++ends; });
    mover->mSpeed = 0;
    mover->SetFindPathMove({3, 0, 2}, 4, true, false, true);
    ASSERT_TRUE(mover->mFindingPathMoveData);
    for (int index = 0; index < 150 && ends == 0; ++index) Frame(mover, 1.0 / 30, std::nullopt);
    EXPECT_EQ(found.Count(), 2);
    EXPECT_FALSE(mover->mFindingPathMoveData);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(mover->Transform()->Position().x, 2.5f, 0.35f);
    EXPECT_NEAR(mover->Transform()->Position().y, 0, 0.01f);
    EXPECT_EQ(mover->mSpeed, 4);
    // As the unit base's Stop does.
    mover->UnitObject->SetIsMoving(false);
    mover->ClearPath(true);

    // Beside the mesh's edge at x = 9.7 the first candidate, to the left, can be reached; beyond its corner, only
    // those to the left and nearer; far off, none.
    EXPECT_EQ(mover->GetAround8Point({10.5f, 0, 2}, 1), (Vector3{9.5f, 0, 2}));
    EXPECT_EQ(mover->GetAround8Point({10.5f, 0, 10.5f}, 1), (Vector3{9.5f, 0, 9.5f}));
    EXPECT_EQ(mover->GetAround8Point({30, 0, 2}, 1), (Vector3{30, 0, 2}));

    // A request for a point the path already leads to is ignored; one within a metre ends at once.
    mover->SetFindPathMove(mover->Transform()->Position() + Vector3{0.5f, 0, 0}, 4, true, false, true);
    for (int index = 0; index < 5; ++index) Frame(mover, 1.0 / 30, std::nullopt);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(mover->UnitObject->IsFindingPath());
}

// A walk that is stopped under way, as the quest driver stops it when its step ends before the walk's end, or as the
// walk script stops one that stood still, tells the server that the player stops where he stands, as the walk's own
// end does: nothing else tells it for certain, and the other players would see him walk on for good, short of where
// he stands.
TEST_F(MoveComponentTest, APathWalkStoppedUnderWayTellsTheServerWhereThePlayerStops) {
    for (const bool callsTheEnd : {true, false}) {
        const float z = callsTheEnd ? 4 : -4;
        const Ref<MoveComponent> mover = Unit({-5, 0, z});
        // As the walk script starts a walk on its route.
        mover->UnitObject->SetIsFindingPath(true);
        mover->SetCharacterEnabled(false);
        mover->Move({5, 0, z}, 4, true, true);
        for (int index = 0; index < 20; ++index) Frame(mover, 1.0 / 30, std::nullopt);
        ASSERT_TRUE(mover->UnitObject->IsFindingPath()) << callsTheEnd;
        const Vector3 at = mover->Transform()->Position();
        ASSERT_GT(at.x, -4.5f) << "under way";
        mSender->TakeCustoms();
        mover->StopAutoMove(true, callsTheEnd);
        std::vector<std::string> stops = mSender->TakeCustoms();
        std::erase_if(stops, [](const std::string& message) { return !message.starts_with("301 0 "); });
        ASSERT_EQ(stops.size(), 1u) << callsTheEnd;
        // 301 0 x y z facing flag.
        std::istringstream fields(stops[0]);
        std::string id, mode, x, y, zField;
        fields >> id >> mode >> x >> y >> zField;
        EXPECT_EQ(mode, "0") << callsTheEnd;
        EXPECT_NEAR(std::stof(x), at.x, 0.01f) << callsTheEnd;
        EXPECT_NEAR(std::stof(zField), z, 0.01f) << callsTheEnd;
    }
}

TEST_F(MoveComponentTest, ScriptsMoveAUnitBothWaysAndReadItsStateAsItsOwn) {
    const Ref<MoveComponent> mover = Unit({0, 0, 0});
    mover->SetCharacterEnabled(false);
    LuaEnvironment lua;
    lua.Globals().Set("mover", mover);
    lua.Run(R"(
        mover:Move(Vector3(1, 0, 0))
        mover:Move(Vector3(5, 0, 0), 3, true, false)
        assert(mover.mSpeed == 3 and mover.distance > 3.9 and mover.mIsJump == 0 and not mover.mIsFly)
        assert(#mover.FindingPaths == 0 and mover.mReachDistance == 1)
        local moved = nil
        mover.moveListener = function(play) moved = play end
        mover:ClearPath(true)
        assert(moved == false)
        mover.mGravityConf2 = -25)");
    EXPECT_EQ(mover->Transform()->Position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(mover->mGravityConf2, -25);
}

TEST_F(MoveComponentTest, AMoveToNowhereIsRefused) {
    const Ref<MoveComponent> mover = Unit<PlayerObject>({2, 0, 2});
    mover->Move({NAN, 0, 4}, 5, true, true);
    mover->Move({4, 0, 4}, INFINITY, true, true);
    for (int index = 0; index < 5; ++index) Frame(mover, 1.0 / 30, std::nullopt);
    mover->Move(Vector3{NAN, 0, 0});
    mover->DirectMove({0, INFINITY, 0});
    EXPECT_EQ(mover->Transform()->Position(), (Vector3{2, 0, 2}));
    EXPECT_FALSE(mover->UnitObject->IsMoving());
}

TEST_F(MoveComponentTest, OnlyAMoveFasterThanThirtyIsPutOnItsTarget) {
    for (const float speed : {30.0f, 30.5f}) {
        const Ref<MoveComponent> mover = Unit<PlayerObject>({0, 0, speed});
        mover->Move({4.5f, 0, speed}, speed, true, true);
        for (int index = 0; index < 8; ++index) Frame(mover, 1.0 / 30, std::nullopt);
        EXPECT_NEAR(X(mover), speed > 30 ? 4.5f : 5, 0.02f) << speed;
        EXPECT_EQ(mover->UnitObject->CurrentMotionMode, ClientConstDefine::MMODE_STOP);
    }
}

TEST_F(MoveComponentTest, TheStickWinsOverAPathRequest) {
    const Ref<MoveComponent> mover = Unit();
    const auto cancelled = RecordEvents(ClientEventDefine::CancelAutoPath);
    const auto broken = RecordEvents(ClientEventDefine::BreakProgress);
    const Ref<RoleControlManager> control = mLaunch->AddComponent<RoleControlManager>();
    control->mIsMoving = true;
    mover->SetFindPathMove({5, 0, 0}, 4, true, false, true);
    EXPECT_EQ(cancelled->Count(), 1);
    EXPECT_EQ(broken->Count(), 1);
    EXPECT_FALSE(mover->mFindingPathMoveData);
    control->mIsMoving = false;
    mover->SetFindPathMove({5, 0, 0}, 4, true, false, true);
    EXPECT_TRUE(mover->mFindingPathMoveData);
    EXPECT_EQ(cancelled->Count(), 1);
}

TEST_F(MoveComponentTest, TheSceneGravityPutsThePlayerOnTheGroundOnce) {
    const Ref<MoveComponent> mover = Unit({3, 0.4f, 3});
    mover->SetCharacterEnabled(false);
    mover->StopAutoMoveDead();
    mover->Initialize();
    mNav->SetApplyGravity(false);
    EXPECT_NEAR(mover->Transform()->Position().y, 0.4f, 1e-4f);
    int snaps = 0;
    mEvents->AddEventListener(ClientEventDefine::SceneApplayGravity, [&](const Any&) { ++snaps; });
    mNav->SetApplyGravity(true);
    EXPECT_NEAR(mover->Transform()->Position().y, 0, 1e-3f);
    EXPECT_EQ(snaps, 1);

    mover->Transform()->SetPosition({100, 3, 100});
    mNav->SetApplyGravity(true);
    EXPECT_EQ(mover->Transform()->Position(), (Vector3{100, 3, 100})) << "no ground, so it stays";
    mover->Clear();
    mover->Transform()->SetPosition({3, 0.4f, 3});
    mNav->SetApplyGravity(true);
    EXPECT_NEAR(mover->Transform()->Position().y, 0.4f, 1e-4f) << "a cleared mover hears no more";
}

TEST_F(MoveComponentTest, AWallDropsAPathAndTellsThePlayerUnlessItFollowsATeamMate) {
    const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    for (const int64_t leader : {int64_t{0}, int64_t{77}}) {
        const float z = leader == 0 ? -3.0f : 3.0f;
        const Ref<MoveComponent> mover = Unit({8, 0, z});
        mover->UnitObject->mFollowGuid = leader;
        int ends = 0;
        mover->pathEndListener.Add([&] { ++ends; });
        // A path walked with the controller on, as after a landing, straight at the wall.
        mover->UnitObject->SetIsFindingPath(true);
        mover->FindingPaths().Add({20, 0, z});
        mover->Move({15, 0, z}, 5, true, false);
        for (int index = 0; index < 60 && mover->UnitObject->IsFindingPath(); ++index) {
            Frame(mover, 1.0 / 30, std::nullopt);
        }
        EXPECT_FALSE(mover->UnitObject->IsFindingPath()) << leader;
        EXPECT_TRUE(mover->FindingPaths().IsEmpty());
        EXPECT_EQ(ends, 1);
        EXPECT_LT(X(mover), 10);
        EXPECT_EQ(tips->Count(), 1) << "only the player who walks alone is told";
    }
}

TEST_F(MoveComponentTest, ThePathsLastCornerEndsItForNpcsAndForUnitsStoppedByTheServer) {
    struct Case {
        bool npc;
        bool stop2Motion;
        bool listener;
        bool ends;
    };
    for (const Case c : {Case{true, false, true, true},
                         {false, false, true, false},
                         {false, true, true, true},
                         {true, false, false, false}}) {
        const Ref<MoveComponent> mover = c.npc ? Unit<LocalUnitObject>({-5, 0, 5}) : Unit<PlayerObject>({-5, 0, 5});
        mover->SetCharacterEnabled(false);
        mover->UnitObject->mIsStop2Motion = c.stop2Motion;
        int ends = 0;
        mover->pathEndListener.Add([&] { ++ends; });
        if (!c.listener) mover->pathEndListener.Clear();
        mover->UnitObject->SetIsFindingPath(true);
        mover->Move({-3, 0, 5}, 5, true, false);
        for (int index = 0; index < 30; ++index) Frame(mover, 1.0 / 30, std::nullopt);
        EXPECT_NEAR(X(mover), -3, 0.35f);
        // The unit base's stop clears the flag; until then each frame ends the path again.
        EXPECT_EQ(ends > 0, c.ends) << c.npc << c.stop2Motion << c.listener;
        if (!c.listener) {
            EXPECT_TRUE(mover->UnitObject->IsFindingPath());
        }
    }
}

TEST_F(MoveComponentTest, OnlyThePlayersOwnStepsOfMoreThanThreeCentimetresAreUploaded) {
    struct Case {
        float speed;
        int mode;
        int qte;
        bool uploaded;
    };
    const Ref<RoleControlManager> control = mLaunch->AddComponent<RoleControlManager>();
    for (const Case c : {Case{1.2f, ClientConstDefine::MMODE_MOTION, 0, true},
                         {0.6f, ClientConstDefine::MMODE_MOTION, 0, false},
                         {1.2f, 6400, 0, false},
                         {1.2f, 8192, 0, false},
                         {1.2f, 12288, 0, false},
                         {1.2f, ClientConstDefine::MMODE_MOTION, 4, false}}) {
        const Ref<MoveComponent> mover = Unit({0, 0, -20});
        const Ref<RoleObject> role = mover->UnitObject.As<RoleObject>();
        control->mRole = role;
        role->mQteType = c.qte;
        mSender->TakeCustoms();
        for (int index = 0; index < 10; ++index) {
            mover->Move(mover->Transform()->Position() + Vector3{2, 0, 0}, c.speed, true, true);
            role->CurrentMotionMode = static_cast<ClientConstDefine::MOTION_MODE>(c.mode);
            mover->UpdateMove();
            Step(1, 1.0 / 30);
        }
        int moves = 0;
        for (const std::string& message : mSender->TakeCustoms()) moves += message.starts_with("301 1 ") ? 1 : 0;
        EXPECT_EQ(moves > 0, c.uploaded) << c.speed << " " << c.mode << " " << c.qte;
        mover->Clear();
    }
}

TEST_F(MoveComponentTest, APathStoppedByTheUnitCollidesAgain) {
    const Ref<MoveComponent> mover = Unit();
    mover->UnitObject->SetIsFindingPath(true);
    mover->SetCharacterEnabled(false);
    mover->ClearPath(true);
    EXPECT_TRUE(mover->CharacterEnabled());
    EXPECT_FALSE(mover->UnitObject->IsFindingPath());
}

// A mover armed again after a death, and one cleared at teardown, walk as a new one would.
TEST_F(MoveComponentTest, ArmingAgainAndClearingForgetTheWalk) {
    for (const bool clear : {false, true}) {
        const Ref<MoveComponent> mover = Unit<PlayerObject>({-20, 0, 0});
        mover->Move({-15, 0, 0}, 7, true, true);
        mover->mLastSpeed = 9;
        mover->gravity = -10;
        mover->mJumpSpeed = 3;
        mover->time = 0.5f;
        ASSERT_GT(mover->mMovePosList.Count(), 2);
        if (clear) {
            mover->Clear();
        } else {
            mover->StopAutoMoveDead();
            mover->Initialize();
            EXPECT_TRUE(mover->CharacterCtrl) << "armed again, it takes its capsule";
        }
        EXPECT_EQ(mover->mSpeed, 1) << clear;
        EXPECT_EQ(mover->mLastSpeed, 4.5f) << clear;
        EXPECT_EQ(mover->distance, 0) << clear;
        EXPECT_EQ(mover->mCurMovePosIndex, 1) << clear;
        EXPECT_EQ(mover->gravity, -30) << clear;
        EXPECT_EQ(mover->time, 0) << clear;
        EXPECT_EQ(mover->start, Vector3()) << clear;
        EXPECT_TRUE(mover->mMovePosList.IsEmpty()) << clear;
        EXPECT_TRUE(mover->mFindingPaths.IsEmpty()) << clear;
    }
}

// Every walk ends within its arrival's reach short of its end, however long it is against the section points a metre
// apart: straight with the controller, as a route's leg without it, and round a bend. The rest of a move past its
// last section point was counted arrived from the unsigned distance back to that point, which the walker, counting
// that point reached 0.3 m short of it, still had to cover: at 60 frames a second a move of 1.25 m stopped after
// 0.83 m, one of 2.45 m after 1.8 m.
TEST_F(MoveComponentTest, EveryWalkEndsWithinItsArrivalReachOfItsEnd) {
    constexpr float kSpeed = 4.5f;
    // Each walk's corners from where it starts, its end last; the bent ones are walked as routes only.
    std::vector<std::vector<Vector3>> walks;
    for (const float length : {0.5f, 0.9f, 1.15f, 1.25f, 1.45f, 1.6f, 1.8f, 2.0f, 2.3f, 2.45f, 3.0f}) {
        walks.push_back({{length, 0, 0}});
    }
    walks.push_back({{1.3f, 0, 0}, {1.3f, 0, 1.4f}});
    walks.push_back({{2.4f, 0, 0}, {2.4f, 0, -1.2f}, {3.6f, 0, -1.2f}});
    for (const double seconds : {1.0 / 60, 1.0 / 30}) {
        for (const bool route : {false, true}) {
            float z = -26;
            for (const std::vector<Vector3>& corners : walks) {
                z += 4;
                if (!route && corners.size() > 1) continue;
                const Vector3 from{-20, 0, z};
                const Ref<MoveComponent> mover = Unit(from);
                if (route) {
                    mover->UnitObject->SetIsFindingPath(true);
                    mover->SetCharacterEnabled(false);
                    for (size_t corner = 1; corner < corners.size(); ++corner) {
                        mover->FindingPaths().Add(from + corners[corner]);
                    }
                }
                mover->Move(from + corners.front(), kSpeed, true, true);
                for (int frame = 0; frame < 3 / seconds; ++frame) Frame(mover, seconds, std::nullopt);
                const Vector3 end = from + corners.back();
                const Vector3 at = mover->Transform()->Position();
                std::ostringstream which;
                which << (route ? "route" : "straight") << " to " << corners.back().x << " " << corners.back().z
                      << " at " << 1 / seconds << " frames a second, ended at " << at.x - from.x << " "
                      << at.z - from.z;
                EXPECT_LT(MoveRules::Horizontal(at, end), MoveRules::kArrivalRadius + 0.01f) << which.str();
                // Every last leg runs along x: not past its end by more than a frame's step.
                EXPECT_LT(at.x - end.x, kSpeed * seconds + 0.01f) << which.str();
                mover->Clear();
            }
        }
    }
}

// The pond's air wall, 5 m by 3.5 m, whose north-west corner stands at (3, 1.95), and a go-to route walked as a
// script walks it: at 30 frames a second and at 4, whose steps are longer than a section.
class AirWallRouteTest : public MoveComponentTest {
protected:
    AirWallRouteTest() {
        const Ref<SceneObject> wall = SceneObject::Create("AirWall");
        wall->SetLayer(Layers::Find("AirWall"));
        wall->Transform()->SetPosition({5.5f, 1, 0.2f});
        wall->AddComponent<BoxCollider>()->SetSize({5, 2, 3.5f});
    }
    static bool InWall(Vector3 at) { return at.x > 3.01f && at.x < 7.99f && at.z > -1.54f && at.z < 1.94f; }

    // Walks the route from `from` over `corners` until it ends or the frames run out; the path's ends heard.
    int Walk(const Ref<MoveComponent>& mover, std::initializer_list<Vector3> corners, double seconds) {
        const Ref<IUnitObject> unit = mover->UnitObject;
        unit->MoveComponent = mover;
        int ends = 0;
        mover->pathEndListener.Add([&] { ++ends; });
        unit->SetIsFindingPath(true);
        mover->SetCharacterEnabled(false);
        const Vector3* corner = corners.begin();
        for (++corner; corner != corners.end(); ++corner) mover->FindingPaths().Add(*corner);
        mover->Move(*corners.begin(), 4, true, true);
        for (int frame = 0; frame < 20 / seconds && ends == 0; ++frame) {
            Frame(mover, seconds, std::nullopt);
            EXPECT_FALSE(InWall(mover->Transform()->Position())) << seconds << " frame " << frame;
        }
        return ends;
    }
};

// A route whose leg cuts the wall's corner goes round it along the wall's face and walks on to its end.
TEST_F(AirWallRouteTest, ALegThatCutsTheWallsCornerGoesRoundIt) {
    for (const double seconds : {1.0 / 30, 1.0 / 4}) {
        const Ref<MoveComponent> mover = Unit({3.5f, 0, 2.5f});
        EXPECT_EQ(Walk(mover, {{2.6f, 0, 1.3f}, {2.6f, 0, -1.8f}}, seconds), 1) << seconds;
        EXPECT_FALSE(mover->UnitObject->IsFindingPath()) << seconds;
        EXPECT_LT(MoveRules::Horizontal(mover->Transform()->Position(), {2.6f, 0, -1.8f}), 0.35f) << seconds;
    }
}

// A leg into the corner between the pond's wall and another that stands against its west end stops there, where it can
// go no further, and the route ends through its path-end listener rather than standing "walking" in the corner.
TEST_F(AirWallRouteTest, ALegIntoACornerOfWallsEndsTheRouteThere) {
    const Ref<SceneObject> other = SceneObject::Create("AirWall");
    other->SetLayer(Layers::Find("AirWall"));
    other->Transform()->SetPosition({2.5f, 1, 3.5f});
    other->AddComponent<BoxCollider>()->SetSize({1, 2, 3.2f});
    for (const double seconds : {1.0 / 30, 1.0 / 4}) {
        const Ref<MoveComponent> mover = Unit({4, 0, 3.5f});
        EXPECT_EQ(Walk(mover, {{2, 0, 0}}, seconds), 1) << seconds;
        EXPECT_FALSE(mover->UnitObject->IsFindingPath()) << seconds;
        EXPECT_LT(MoveRules::Horizontal(mover->Transform()->Position(), {3, 0, 1.95f}), 0.02f) << seconds;
    }
}

}  // namespace
}  // namespace kage
