#include <functional>

#include <gtest/gtest.h>

#include "config/world/open_world_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "net/model/game_scene_obj.h"
#include "support/game/app_test.h"
#include "support/game/unit_animator.h"
#include "unit/move/air_walk_role_collision.h"
#include "unit/move/air_wall_collision.h"
#include "unit/move/internal/air_wall_stop.h"
#include "unit/move/move_component.h"
#include "unit/move/player_climb_handle_checker.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr int kClimbing = 0x3500;

// The local player, and a tree whose foot stands at the origin with a reach of 3 m and whose climbing place is 5 m up.
class LocalMovesTest : public AppTest {
protected:
    LocalMovesTest() {
        const Ref<SceneObject> holder = SceneObject::Create("Player");
        mPlayer = holder->AddComponent<RoleObject>();
        mPlayer->SetTransform(holder->Transform());
        mPlayer->IsEmptyRes = true;
        mPlayer->DataObject = MakeShared<GameSceneObj>();
        mUnits->mRoleObject = mPlayer;
        mTree->Position = {0, 0, 0};
        mTree->uPosition = {0, 5, 0};
        mTree->Radius = 3;
        mChecker->mPlayerClimbingItem = MakeShared<RowList<PlayerClimbingItem>>(RowList<PlayerClimbingItem>{mTree});
        mChecker->Pause = false;
        PlayerClimbingTreeData::mShowClimbHandle = false;
    }

    // Steps to the next tenth frame and checks there.
    void Check() {
        do Step();
        while (Time::FrameCount() % 10 != 0);
        mChecker->OnTick();
    }
    // The handle's listener as the interface has it: the flag follows what event 224 asks for.
    void MarkLikeTheInterface() {
        mEvents->AddEventListener(ClientEventDefine::ShowClibmingHandle,
                                  [](const Any& point) { PlayerClimbingTreeData::mShowClimbHandle = !point.IsNull(); });
    }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mPlayer;
    Shared<PlayerClimbingItem> mTree = MakeShared<PlayerClimbingItem>();
    Shared<PlayerClimbHandleChecker> mChecker = MakeShared<PlayerClimbHandleChecker>();
    Shared<List<Any>> mHandle = RecordEvents(ClientEventDefine::ShowClibmingHandle);
};

TEST_F(LocalMovesTest, TheHandleShowsOnceNearAFootAndHidesOnceAway) {
    MarkLikeTheInterface();
    mPlayer->SetPosition({2.9f, 0, 0});
    Check();
    ASSERT_EQ(mHandle->Count(), 1);
    EXPECT_EQ((*mHandle)[0].As<Shared<PlayerClimbingItem>>(), mTree);
    Check();
    EXPECT_EQ(mHandle->Count(), 1) << "not sent again while the player stays";

    mPlayer->SetPosition({3.1f, 0, 0});
    Check();
    Check();
    ASSERT_EQ(mHandle->Count(), 2);
    EXPECT_TRUE((*mHandle)[1].IsNull());
    EXPECT_FALSE(PlayerClimbingTreeData::mShowClimbHandle);
}

TEST_F(LocalMovesTest, AClimbingPlayerIsMeasuredFromThePlaceUpInTheTree) {
    mPlayer->mSMoveType = kClimbing;
    mPlayer->SetPosition({0, 4, 1});
    Check();
    ASSERT_EQ(mHandle->Count(), 1);
    EXPECT_FALSE((*mHandle)[0].IsNull());

    // Out of reach while climbing, and no listener clears the flag: the hide is asked for on every check.
    PlayerClimbingTreeData::mShowClimbHandle = true;
    mPlayer->SetPosition({0, 0, 0});
    Check();
    Check();
    ASSERT_EQ(mHandle->Count(), 3);
    EXPECT_TRUE((*mHandle)[1].IsNull());
    EXPECT_TRUE((*mHandle)[2].IsNull());
    EXPECT_TRUE(PlayerClimbingTreeData::mShowClimbHandle) << "the flag is left to the listener while climbing";
}

TEST_F(LocalMovesTest, APlayerBusyOtherwiseIsNotOfferedTheClimb) {
    struct Case {
        const char* what;
        std::function<void(RoleObject&)> busy;
    };
    const Case cases[] = {
        {"on an automatic path", [](RoleObject& player) { player.SetIsFindingPath(true); }},
        {"jumping", [](RoleObject& player) { player.mMoveType = GameDefine::MoveType::JUMP; }},
        {"leaping", [](RoleObject& player) { player.mMoveType = GameDefine::MoveType::FLY; }},
        {"marching to a wedding",
         [](RoleObject& player) { player.DataObject->UpdateProperty("IsMarriageMarch", Var(VarType::Int, 1)); }},
    };
    for (const Case& c : cases) {
        mPlayer->SetIsFindingPath(false);
        mPlayer->mMoveType = GameDefine::MoveType::NONE;
        mPlayer->DataObject->UpdateProperty("IsMarriageMarch", Var(VarType::Int, 0));
        mPlayer->SetPosition({1, 0, 0});
        c.busy(*mPlayer);
        PlayerClimbingTreeData::mShowClimbHandle = true;
        mHandle->Clear();
        Check();
        ASSERT_EQ(mHandle->Count(), 1) << c.what;
        EXPECT_TRUE((*mHandle)[0].IsNull()) << c.what;
        EXPECT_FALSE(PlayerClimbingTreeData::mShowClimbHandle) << c.what;
    }
}

TEST_F(LocalMovesTest, WithoutAPlayerTheCheckerPausesAndHidesAShownHandle) {
    mUnits->mRoleObject = nullptr;
    PlayerClimbingTreeData::mShowClimbHandle = true;
    Check();
    ASSERT_EQ(mHandle->Count(), 1);
    EXPECT_TRUE((*mHandle)[0].IsNull());
    mChecker->Play(0);
    EXPECT_TRUE(mChecker->Pause);
}

// A barrier 2 m wide across the origin, and the player's probe as its unit sets it up.
class AirWallTest : public LocalMovesTest {
protected:
    Ref<AirWallCollision> Barrier(Vector3 at) {
        const Ref<SceneObject> wall = SceneObject::Create("AirWall");
        wall->SetLayer(Layers::Find("AirWall"));
        wall->Transform()->SetPosition(at);
        wall->AddComponent<BoxCollider>()->SetSize({2, 4, 2});
        return wall->AddComponent<AirWallCollision>();
    }
    Ref<AirWalkRoleCollision> Probe() {
        const Ref<SceneObject> probe = SceneObject::Create("CollisionSphere");
        probe->AddComponent<SphereCollider>();
        const Ref<AirWalkRoleCollision> collision = probe->AddComponent<AirWalkRoleCollision>();
        probe->Transform()->SetParent(mPlayer->Transform(), false);
        probe->Transform()->SetLocalPosition({});
        probe->Transform()->SetLocalScale({1, 1, 1});
        return collision;
    }
    // Puts the player at `at`, and runs the frames in which his probe meets what it touches there.
    void StandAt(Vector3 at) {
        mPlayer->SetPosition(at);
        Step(3);
    }

    Shared<List<Any>> mBreaks = RecordEvents(ClientEventDefine::BreakAutoPath);
};

TEST_F(AirWallTest, AnAutomaticPathIntoAWallIsBrokenAndASteeredWalkIsNot) {
    const Ref<AirWallCollision> wall = Barrier({0, 0, 10});
    const Ref<AirWalkRoleCollision> probe = Probe();
    StandAt({0, 1, 0});
    EXPECT_FALSE(mPlayer->mIsInCollision);

    StandAt({0, 1, 10});
    EXPECT_TRUE(mPlayer->mIsInCollision) << "a steered walk is only recorded";
    EXPECT_TRUE(mBreaks->IsEmpty());
    mPlayer->SetIsFindingPath(true);
    Step(3);
    EXPECT_FALSE(mBreaks->IsEmpty()) << "an automatic path is broken";
    EXPECT_EQ(probe->mInstaceID, AirWalkRoleCollision::InstanceIdOf(wall->Transform()));
}

// The cross path's wall is 0.3 m thick, less than a slow frame's step along a route: the step ends on the wall, where
// the probe touches it and the route is broken, whether it would have ended in the wall or beyond it.
TEST_F(AirWallTest, ARouteStepLongerThanTheWallIsThickEndsOnIt) {
    const Ref<SceneObject> wall = SceneObject::Create("AirWall");
    wall->SetLayer(Layers::Find("AirWall"));
    wall->Transform()->SetPosition({0, 1, 10});
    wall->AddComponent<BoxCollider>()->SetSize({3, 2, 0.3f});
    wall->AddComponent<AirWallCollision>();
    Probe()->Transform()->SetLocalScale(Vector3::One() * AirWalkRoleCollision::kProbeScale);
    mPlayer->SetIsFindingPath(true);
    for (const float step : {0.5f, 1.0f, 2.0f}) {
        StandAt({0, 0, 9.5f});
        ASSERT_TRUE(mBreaks->IsEmpty());
        const Vector3 to = detail::StopAtAirWall(mPlayer->Position(), {0, 0, 9.5f + step});
        EXPECT_NEAR(to.z, 9.85f, 0.01f) << step;
        StandAt(to);
        EXPECT_FALSE(mBreaks->IsEmpty()) << step;
        mBreaks->Clear();
    }
    // Where no wall stands the step goes all the way.
    EXPECT_EQ(detail::StopAtAirWall({5, 0, 0}, {6, 0, 0}), Vector3(6, 0, 0));
}

// The pond's water is walled by an air wall with no barrier of its own, which the probe brushes as the escort's
// follow walks the player along its rim. The follow asks for its walk anew every few frames: that ask is not refused,
// and its walk and the follow go on; a walk of any other kind that starts there is refused, and broken.
TEST_F(AirWallTest, TheEscortsFollowGoesOnWhereTheProbeBrushesTheWaterButAnotherWalkStartedThereIsBroken) {
    const Ref<SceneObject> water = SceneObject::Create("PondWall");
    water->SetLayer(Layers::Find("AirWall"));
    water->Transform()->SetPosition({0, 0.5f, 0});
    water->AddComponent<BoxCollider>()->SetSize({5, 1, 3.5f});
    Probe();
    const Ref<MoveComponent> mover = mPlayer->Object()->AddComponent<MoveComponent>();
    mover->UnitObject = mPlayer;
    mPlayer->MoveComponent = mover;
    // Standing, as a path move may start from.
    GiveAnimator(mPlayer, {"Idle"});
    // On the rim, a probe's radius less a few centimetres off the water's north face.
    mPlayer->SetPosition({0, 0, 1.75f + AirWalkRoleCollision::kProbeRadius - 0.03f});
    mPlayer->SetIsFindingPath(true);
    Step(3);
    ASSERT_TRUE(mPlayer->mIsInCollision);

    struct Case {
        const char* walk;
        bool follow;
        bool broken;
    };
    for (const Case c : {Case{"the escort's follow", true, false}, Case{"a tracker walk", false, true}}) {
        mBreaks->Clear();
        mPlayer->mIsFlowQuestNpc = c.follow;
        mover->SetFindPathMove({-3, 0, 2}, 4.5f, true, false, true);
        mover->CheckFindPathMove();
        EXPECT_EQ(!mBreaks->IsEmpty(), c.broken) << c.walk;
    }
    mPlayer->mIsFlowQuestNpc = false;
}

TEST_F(AirWallTest, AWallThatGoesAwayLetsTheProbeGoAndAnotherWallsDoesNot) {
    const Ref<AirWallCollision> touched = Barrier({0, 0, 10});
    const Ref<AirWallCollision> other = Barrier({10, 0, 0});
    const Ref<AirWalkRoleCollision> probe = Probe();
    StandAt({0, 1, 10});
    ASSERT_TRUE(mPlayer->mIsInCollision);

    other->SetEnabled(false);
    EXPECT_TRUE(mPlayer->mIsInCollision);
    SceneObject::DestroyImmediate(touched->Object());
    EXPECT_FALSE(mPlayer->mIsInCollision);
    EXPECT_EQ(probe->mInstaceID, 0);
}

// The probe is switched off as the player's walk ends, and one that ended against the wall would otherwise keep him
// touching it: the mover would refuse every later path move, an escort's follow and a tap on the tracker among them,
// raising a break for each. Switched on again where it still touches the wall, it finds the wall anew.
TEST_F(AirWallTest, AProbeSwitchedOffAgainstAWallTouchesItNoLongerUntilItIsSwitchedOnThere) {
    const Ref<AirWallCollision> wall = Barrier({0, 0, 10});
    const Ref<AirWalkRoleCollision> probe = Probe();
    StandAt({0, 1, 10});
    ASSERT_TRUE(mPlayer->mIsInCollision);

    probe->Object()->SetActive(false);
    Step(3);
    EXPECT_FALSE(mPlayer->mIsInCollision);
    EXPECT_EQ(probe->mInstaceID, 0);

    probe->Object()->SetActive(true);
    Step(3);
    EXPECT_TRUE(mPlayer->mIsInCollision);
    EXPECT_EQ(probe->mInstaceID, AirWalkRoleCollision::InstanceIdOf(wall->Transform()));
}

TEST_F(AirWallTest, TheProbeIsASmallBodyOnItsOwnLayer) {
    const Ref<AirWalkRoleCollision> probe = Probe();
    EXPECT_EQ(probe->Object()->Layer(), Layers::Find("AirWallCollision"));
    ASSERT_TRUE(probe->mBody);
    EXPECT_FALSE(probe->mBody->useGravity);
    EXPECT_FLOAT_EQ(probe->GetComponent<SphereCollider>()->Radius(), AirWalkRoleCollision::kProbeRadius);
}

}  // namespace
}  // namespace kage
