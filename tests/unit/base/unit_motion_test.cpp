#include <limits>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "unit/base/unit_facing.h"
#include "unit/base/unit_traits_fixture.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

using Mode = ClientConstDefine::MOTION_MODE;

constexpr float kOrient = 1.0f;

class UnitMotionTest : public UnitTraitsTest {
protected:
    static float Facing(const Ref<IUnitObject>& unit) { return UnitFacing::OrientOf(unit->Rotation()); }
};

// Without an animator a stop nearer than a metre cannot be walked out, and the player only turns.
TEST_F(UnitMotionTest, AnotherPlayerSnapsToAFarStopAndOnlyTurnsForANearOne) {
    const auto player = MakeUnit<PlayerObject>();
    struct Case {
        Vector3 stop;
        Vector3 expected;
    };
    for (const Case& c :
         {Case{{4, 0, 0}, {4, 0, 0}}, Case{{0, 0, 0.9f}, {0, 0, 0}}, Case{{0, 0, 3.9f}, {0, 0, 3.9f}}}) {
        player->SetPosition({});
        player->CurrentMotionMode = Mode::MMODE_MOTION;
        player->OnMoving(Mode::MMODE_STOP, kOrient, c.stop, 3, 15);
        // Without an animator a stop within 4 m is not walked either: it snaps, as a far one does.
        EXPECT_EQ(player->Position(), c.expected) << c.stop.z;
        EXPECT_EQ(player->CurrentMotionMode, Mode::MMODE_STOP);
        EXPECT_NEAR(Facing(player), kOrient, 1e-4);
        EXPECT_FLOAT_EQ(player->MoveSpeed, 3);
    }
}

TEST_F(UnitMotionTest, TheLocalPlayerTakesOnlyFarOrForcedMotionsAtRest) {
    const auto role = MakeLocalPlayer();
    role->OnMoving(Mode::MMODE_STOP, kOrient, {1.49f, 0, 0}, 0, 15);
    EXPECT_EQ(role->Position(), Vector3::Zero());
    role->OnMoving(Mode::MMODE_MOTION, kOrient, {8, 0, 0}, 0, 15);
    EXPECT_EQ(role->Position(), Vector3::Zero());
    EXPECT_EQ(role->CurrentMotionMode, Mode::MMODE_STOP);

    role->OnMoving(Mode::MMODE_STOP, kOrient, {1.5f, 0, 0}, 0, 15);
    EXPECT_EQ(role->Position(), (Vector3{1.5f, 0, 0}));
    EXPECT_EQ(RoleControlManager::Instance()->mRolePrePos, (Vector3{1.5f, 0, 0}));

    role->OnMoving(Mode::MMODE_MOTION_ROTATION, 2.0f, {}, 0, 15);
    EXPECT_NEAR(Facing(role), 2.0f, 1e-4);
    EXPECT_EQ(role->CurrentMotionMode, Mode::MMODE_MOTION_ROTATION);

    // A passive move with any low byte is still a passive move, and suspends input.
    role->OnMoving(Mode::MMODE_MOTION_PASSIVE + 0x3f, kOrient, {3, 0, 0}, 2, 15);
    EXPECT_EQ(role->CurrentMotionMode, Mode::MMODE_MOTION_PASSIVE);
    EXPECT_TRUE(RoleControlManager::Instance()->mPassiveMove);
}

TEST_F(UnitMotionTest, AnNpcRemembersWhereItGoesAndFacesIt) {
    const auto npc = MakeUnit<NpcObject>();
    SetInt(npc, "CurState", 1);
    npc->OnMoving(Mode::MMODE_MOTION, kOrient, {0, 0, 5}, 4, 15);
    EXPECT_EQ(npc->TargetDest, (Vector3{0, 0, 5}));
    EXPECT_EQ(npc->CurrentMotionMode, Mode::MMODE_MOTION);
    EXPECT_FLOAT_EQ(npc->MoveSpeed, 4);
    EXPECT_NEAR(Facing(npc), 0, 1e-4);

    npc->OnMoving(Mode::MMODE_MOTION_DRAG, kOrient, {2, 0, 2}, 4, 15);
    EXPECT_EQ(npc->TargetDest, (Vector3{2, 0, 2}));
    EXPECT_EQ(npc->CurrentMotionMode, Mode::MMODE_MOTION_DRAG);
}

TEST_F(UnitMotionTest, AnNpcAtRestOnTheServerIgnoresStopsButNotMoves) {
    const auto npc = MakeUnit<NpcObject>();
    npc->OnMoving(Mode::MMODE_STOP, kOrient, {9, 0, 0}, 0, 15);
    EXPECT_EQ(npc->Position(), Vector3::Zero());
    npc->OnMoving(Mode::MMODE_MOTION, kOrient, {9, 0, 0}, 2, 15);
    EXPECT_EQ(npc->CurrentMotionMode, Mode::MMODE_MOTION);
}

TEST_F(UnitMotionTest, AConvoyIsPutOnTheStopPointEvenWhenItIsNear) {
    const auto convoy = MakeUnit<NpcObject>();
    SetInt(convoy, "CurState", 1);
    SetText(convoy, "Script", "ConvoyNpc");
    convoy->SetIsMoving(true);
    convoy->OnMoving(Mode::MMODE_STOP, kOrient, {0.5f, 0, 0}, 0, 15);
    EXPECT_EQ(convoy->Position(), (Vector3{0.5f, 0, 0}));
    EXPECT_FALSE(convoy->IsMoving());

    const auto other = MakeUnit<NpcObject>();
    SetInt(other, "CurState", 1);
    other->OnMoving(Mode::MMODE_STOP, kOrient, {0.5f, 0, 0}, 0, 15);
    EXPECT_EQ(other->Position(), Vector3::Zero());
}

TEST_F(UnitMotionTest, AnotherPlayerIgnoresAMoveThatGoesNowhere) {
    const auto player = MakeUnit<PlayerObject>();
    player->SetRotation(UnitFacing::RotationOfOrient(kOrient));
    player->OnMoving(Mode::MMODE_MOTION, 0, {0.05f, 0, 0}, 3, 15);
    EXPECT_EQ(player->CurrentMotionMode, Mode::MMODE_MOTION);
    EXPECT_NEAR(Facing(player), kOrient, 1e-4);
}

TEST_F(UnitMotionTest, AClimbingPlayerIsNotSnappedByALocation) {
    const auto player = MakeUnit<PlayerObject>();
    player->DataObject->SetLocation(6, 0, 6, kOrient);
    SetInt(player, "MoveType", Mode::MMODE_MOTION_CLIMBING_TREE);
    player->OnChangeMoveType(player->DataObject);
    player->OnLocation();
    EXPECT_EQ(player->Position(), Vector3::Zero());

    SetInt(player, "MoveType", 0);
    player->OnChangeMoveType(player->DataObject);
    player->OnLocation();
    EXPECT_EQ(player->Position(), (Vector3{6, 0, 6}));
    EXPECT_EQ(player->mClimbingPos, (Vector3{6, 0, 6}));
    EXPECT_FLOAT_EQ(player->mClimbingAngle, kOrient);
    EXPECT_NEAR(Facing(player), kOrient, 1e-4);
}

TEST_F(UnitMotionTest, AStopClearsTheMoveUnlessTheAnimationMovesTheUnit) {
    const auto npc = MakeUnit<NpcObject>();
    npc->SetIsMoving(true);
    npc->mIsStop2Motion = true;
    npc->mMoveType = GameDefine::MoveType::MOVE;
    npc->IsAnimatorMoving = true;
    npc->Stop();
    EXPECT_TRUE(npc->IsMoving());

    npc->IsAnimatorMoving = false;
    npc->SetisCarryState(true);
    npc->Stop();
    EXPECT_FALSE(npc->IsMoving());
    EXPECT_FALSE(npc->mIsStop2Motion);
    EXPECT_EQ(npc->CurrentMotionMode, Mode::MMODE_MOTION_CARRYSTOP);
    EXPECT_EQ(npc->mMoveType, GameDefine::MoveType::NONE);

    // A skill's stop keeps the move type.
    npc->mMoveType = GameDefine::MoveType::JUMP;
    npc->SkillStop();
    EXPECT_EQ(npc->mMoveType, GameDefine::MoveType::JUMP);
}

TEST_F(UnitMotionTest, AMotionOrLocationThatIsNotANumberLeavesTheUnitWhereItIs) {
    const auto npc = MakeUnit<NpcObject>();
    SetInt(npc, "CurState", 1);
    npc->SetPosition({1, 0, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    npc->OnMoving(Mode::MMODE_LOCATE, kOrient, {nan, 0, 0}, 3, 15);
    npc->OnMoving(Mode::MMODE_LOCATE, nan, {2, 0, 2}, 3, 15);
    npc->DataObject->SetLocation(nan, 0, 0, 0);
    npc->OnLocation();
    EXPECT_EQ(npc->Position(), (Vector3{1, 0, 1}));
    EXPECT_TRUE(npc->Rotation().EulerAngles().IsFinite());
}

TEST_F(UnitMotionTest, AUnitWithoutAMoverTakesOneUpForTheServersMotion) {
    const auto npc = MakeUnit<NpcObject>();
    // A kind that the component adders give no mover of its own.
    npc->SetScript("WorldWarFlag");
    SetInt(npc, "CurState", 1);
    npc->DataObject->SetDestination(0, 0, 6, 0, 3, 0, 0, 0);
    npc->DataObject->SetMode(Mode::MMODE_MOTION);
    npc->OnMoving();
    ASSERT_TRUE(npc->MoveComponent);
    EXPECT_TRUE(npc->MoveComponent->Enabled());
    // The unit hears its mover's starts and stops, which play its run and its stand.
    EXPECT_EQ(npc->MoveComponent->moveListener.Count(), 1);
    EXPECT_TRUE(npc->IsMoving());
    EXPECT_EQ(npc->TargetDest, (Vector3{0, 0, 6}));
    EXPECT_FLOAT_EQ(npc->MoveSpeed, 3);
}

TEST_F(UnitMotionTest, ASpeedOrFacingThatIsNotANumberLeavesTheLastOne) {
    const auto player = MakeUnit<PlayerObject>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float speed : {9.0f, nan}) {
        SetFloat(player, "JumpSpeed", speed);
        player->OnJumpSpeed(player->DataObject);
        SetFloat(player, "MoveSpeed", speed / 2);
        player->IUnitObject::OnMoveSpeedChange("MoveSpeed");
    }
    EXPECT_FLOAT_EQ(player->JumpSpeed, 9);
    EXPECT_FLOAT_EQ(player->MoveSpeed, 4.5f);

    // A stop turns another player to the server's facing, unless that is not a number.
    player->RotateAroundY(kOrient, true);
    player->DataObject->SetDestination(0, 0, 0, nan, 0, 0, 0, 0);
    player->Stop();
    EXPECT_NEAR(Facing(player), kOrient, 1e-4);
}

TEST_F(UnitMotionTest, AnotherPlayerWalksAStopAFewMetresAwayWhenItCanAndSnapsOtherwise) {
    const auto player = MakeUnit<PlayerObject>();
    Animate(player, {"Idle", "Run"}, "Idle");
    ASSERT_TRUE(player->AnimatorComponent->isIdle());
    player->AddMoveBase();
    ASSERT_TRUE(player->MoveComponent);
    player->MoveComponent->mLastSpeed = 3;
    player->OnMoving(Mode::MMODE_STOP, kOrient, {0, 0, 3.9f}, 3, 15);
    EXPECT_TRUE(player->mIsStop2Motion);
    EXPECT_TRUE(player->IsMoving());
    EXPECT_EQ(player->CurrentMotionMode, Mode::MMODE_MOTION);
    EXPECT_EQ(player->Position(), Vector3::Zero());
    // Facing the stop point, not the server's facing.
    EXPECT_NEAR(Facing(player), 0, 1e-4);

    // At five metres a second it is put there.
    player->OnMoving(Mode::MMODE_STOP, kOrient, {3, 0, 0}, 5, 15);
    EXPECT_EQ(player->Position(), (Vector3{3, 0, 0}));
    EXPECT_FALSE(player->IsMoving());
    EXPECT_EQ(player->CurrentMotionMode, Mode::MMODE_STOP);
}

// The mirror of a player who walked and stopped: his last reported step arrives short of where he reported it, and
// he walked on a little before he stopped, unreported. The stop, however near, is walked out, and the mirror stands
// where he does, facing his way.
TEST_F(UnitMotionTest, AnotherPlayerWalksOutANearStopAndStandsOnItsPoint) {
    // Flat ground with its top at y = 0, in a scene whose ground is ready to walk.
    const Ref<BoxCollider> ground = Spawn<BoxCollider>("Ground");
    ground->SetCenter({0, -0.5f, 0});
    ground->SetSize({20, 1, 20});
    NavMeshDataManager::Instance()->SetApplyGravity(true);
    for (const float beyond : {0.5f, 0.2f}) {
        const auto player = MakeUnit<PlayerObject>();
        Animate(player, {"Idle", "Run"}, "Idle");
        player->AddMoveBase();
        ASSERT_TRUE(player->MoveComponent);
        const auto frames = [&](int count) {
            for (int index = 0; index < count; ++index) {
                player->MoveComponent->UpdateMove();
                Step(1, 1.0 / 30);
            }
        };
        player->OnMoving(Mode::MMODE_MOTION, 0, {0, 0, 2}, 4.5f, 15);
        frames(30);
        ASSERT_LT(player->Position().z, 2);
        ASSERT_EQ(player->CurrentMotionMode, Mode::MMODE_STOP);
        const Vector3 stands{0, 0, 2 + beyond};
        player->DataObject->SetDestination(stands.x, stands.y, stands.z, kOrient, 0, 0, 0, 0);
        player->OnMoving(Mode::MMODE_STOP, kOrient, stands, 4.5f, 15);
        frames(30);
        EXPECT_LT(Vector3::Distance(player->Position(), stands), 0.01f) << beyond;
        EXPECT_FALSE(player->IsMoving());
        EXPECT_FALSE(player->mIsStop2Motion);
        EXPECT_NEAR(Facing(player), kOrient, 1e-4);
    }
}

// The mirror of a player who stood still, then took a short step: its first report lies within the arrival radius and
// leaves his run playing where he stands, and its last report and stop arrive together on the next frame that the
// watchdog looks on. The run starts that frame, before its first step, and is walked all the same.
TEST_F(UnitMotionTest, AnotherPlayerWalksAStepWhoseStopArrivesOnTheWatchdogsFrame) {
    const Ref<BoxCollider> ground = Spawn<BoxCollider>("Ground");
    ground->SetCenter({0, -0.5f, 0});
    ground->SetSize({20, 1, 20});
    NavMeshDataManager::Instance()->SetApplyGravity(true);
    const auto player = MakeUnit<PlayerObject>();
    Animate(player, {"Idle", "Run"}, "Idle");
    player->AddMoveBase();
    ASSERT_TRUE(player->MoveComponent);
    const auto frame = [&] {
        player->MoveComponent->UpdateMove();
        Step(1, 1.0 / 30);
    };
    const auto untilFrame = [&](int tenth) {
        while (Time::FrameCount() % 10 != tenth) frame();
    };
    // He has stood since before the watchdog's last look.
    for (int index = 0; index < 10; ++index) frame();
    untilFrame(2);
    const Vector3 stands{0.3f, 0, 0.75f};
    player->OnMoving(Mode::MMODE_MOTION, 0, stands * 0.15f, 3, 15);
    // The animator of these tests plays no run of itself: it plays as the short report left it.
    Animate(player, {"Idle", "Run"}, "Run");
    untilFrame(0);
    ASSERT_EQ(player->Position(), Vector3::Zero());
    player->OnMoving(Mode::MMODE_MOTION, 0, stands * 0.9f, 3, 15);
    player->DataObject->SetDestination(stands.x, stands.y, stands.z, kOrient, 0, 0, 0, 0);
    player->OnMoving(Mode::MMODE_STOP, kOrient, stands, 0, 15);
    for (int index = 0; index < 30; ++index) frame();
    EXPECT_LT(Vector3::Distance(player->Position(), stands), 0.01f);
    EXPECT_FALSE(player->IsMoving());
}

TEST_F(UnitMotionTest, TheWatchdogStopsARunThatGoesNowhereOnEveryTenthFrame) {
    const auto npc = MakeUnit<NpcObject>();
    const auto role = MakeLocalPlayer();
    Animate(npc, {"Idle", "Run"}, "Run");
    Animate(role, {"Idle", "Run"}, "Run");
    const auto tenthFrame = [&] {
        while (Time::FrameCount() % 10 != 0) Step();
    };
    npc->SetIsMoving(true);
    role->SetIsMoving(true);
    tenthFrame();
    npc->SetPosition({1, 0, 0});
    npc->VertifyMove();
    EXPECT_TRUE(npc->IsMoving());
    Step();
    npc->VertifyMove();
    EXPECT_TRUE(npc->IsMoving());
    tenthFrame();
    npc->VertifyMove();
    role->VertifyMove();
    EXPECT_FALSE(npc->IsMoving());
    // The local player is watched only while it follows a team-mate.
    EXPECT_TRUE(role->IsMoving());
    SetInt64(role, "TeamFollowRGUID", 8);
    role->VertifyMove();
    EXPECT_FALSE(role->IsMoving());
}

}  // namespace
}  // namespace kage
