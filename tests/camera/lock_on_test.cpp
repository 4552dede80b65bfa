// Lock-on: framing the player and a boss together, the trail of the framing, and the boss's reach.
#include "camera/camera_geometry.h"
#include "camera/camera_pick_manager.h"
#include "camera/camera_test.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "unit/npc/partner_npc_object.h"

namespace kage {
namespace {

// Drives the camera manager's boss lock frame by frame against a spawned boss, then checks the
// pieces around it: the framing function, the collision block and the registry that hides picked
// units. The fixture stands the boss 10 units ahead on z, and a lock test starts by handing it to
// the manager's mBoss and running a frame. From there the mode, the framing and the return to the
// earlier mode follow from the manager's state. Clearing the boss's DataObject or destroying its
// object ends the lock, so both are set up before any test body runs.
class CameraLockOn : public CameraTest {
protected:
    CameraLockOn() {
        mBoss->SetTransform(mBoss->Object()->Transform());
        mBoss->DataObject = MakeShared<GameSceneObj>();
        mBoss->Transform()->SetPosition({0, 0, 10});
        mRole->DataObject = MakeShared<GameSceneObj>();
    }

    Ref<PartnerNpcObject> mBoss = Spawn<PartnerNpcObject>("Boss");
};

TEST_F(CameraLockOn, ABossLocksTheCameraAndItTrailsTheFramingBehindThePlayer) {
    mManager->mBoss = mBoss;
    Frame();
    EXPECT_EQ(mManager->mCameraMode, CameraMode_LockTarget);
    // The framing lies on the line from the boss through the player, 6 units behind, no higher than 1 above the feet.
    const Vector3 framed{0, 1, -6};
    EXPECT_EQ(mManager->mBossCameraPosList.Count(), 1);
    EXPECT_LT(Vector3::Distance(mManager->mBossCameraPosList[0], framed), 0.05f);
    // The framing recorded on the first frame is reached late: after three frames the camera is
    // still over half a unit away, and the fourth brings it there.
    Frame(2);
    EXPECT_GT(Vector3::Distance(CameraPosition(), framed), 0.5f);
    Frame();
    EXPECT_LT(Vector3::Distance(CameraPosition(), framed), 0.05f);
    // It looks halfway between the framed points, the boss's a unit above its feet.
    const Vector3 middle = (Vector3{0, 1.2f, 0} + Vector3{0, 1, 10}) / 2;
    // The middle comes to (0, 1.1, 5), so from (0, 1, -6) the camera looks about half a degree
    // above level.
    EXPECT_LT(Vector3::Angle(mCamera->Transform()->Forward(), middle - CameraPosition()), 0.1f);

    // Touch turns nothing while a boss holds the lock.
    const Quaternion before = mManager->mDesertRotate;
    mManager->CameraRotation(5, 0);
    EXPECT_EQ(mManager->mDesertRotate, before);

    SceneObject::Destroy(mBoss->Object());
    Frame(2);
    EXPECT_EQ(mManager->mCameraMode, CameraMode_3D);
}

TEST_F(CameraLockOn, NearTheBossTheCameraKeepsItsOffsetFromThePlayer) {
    mManager->mBoss = mBoss;
    mBoss->Transform()->SetPosition({0, 0, 3});
    Frame();
    const Vector3 offset = CameraPosition() - mRole->Transform()->Position();
    // The steps add up, taking the player to (1, 0, 0), (1, 0, 0.5) and (-1, 0, 0.5), all within
    // about 3.2 units of the boss.
    for (const Vector3 step : {Vector3{1, 0, 0}, Vector3{0, 0, 0.5f}, Vector3{-2, 0, 0}}) {
        mRole->Transform()->SetPosition(mRole->Transform()->Position() + step);
        Frame();
        EXPECT_EQ(CameraPosition() - mRole->Transform()->Position(), offset);
    }
    EXPECT_TRUE(mManager->mCameraMode_LockTargetLerping);
}

TEST_F(CameraLockOn, WithTheSettingOffABossNeverLocksButStillBlocks) {
    mManager->SetSetLockBoss(false);
    mManager->mBoss = mBoss;
    mManager->BossIsCollide = true;
    Frame(3);
    EXPECT_EQ(mManager->mCameraMode, CameraMode_3D);
    // The reach is available without a lock, so blocking doesn't depend on the camera mode.
    EXPECT_EQ(mManager->GetBossCameraDis(), 1);
}

TEST_F(CameraLockOn, TurningTheSettingOnIn25LoadsTheBossFramingAndReturnsTo25) {
    NpcData::mNpcDic.Set(900, MakeShared<NpcItem>());
    NpcData::mNpcDic.At(900)->BossCameraId = 7;
    // The key ends in the row's BossCameraId. The second number becomes the circle radius and the
    // last the height limit.
    GameData::mGameDataDic.Set("BossCamera_Param_7", "2,4,2,6,3,1,0.5");
    mBoss->SetConfigId(900);
    mManager->ChangeCameraMode(CameraMode_25, true);
    // Off before the boss is assigned, so the next frame stays in 25 and turning the setting on is
    // what starts the lock.
    mManager->SetSetLockBoss(false);
    mManager->mBoss = mBoss;
    Frame();
    EXPECT_EQ(mManager->mCameraMode, CameraMode_25);

    mManager->SetSetLockBoss(true);
    Frame();
    EXPECT_EQ(mManager->mCameraMode, CameraMode_LockTarget);
    EXPECT_EQ(mManager->mLastCameraMode, CameraMode_25);
    EXPECT_EQ(mManager->mRoleOffset, 2);
    EXPECT_EQ(mManager->mCameraCircleRadius, 4);
    EXPECT_EQ(mManager->mCameraHeightMax, 0.5f);

    // The boss object still exists here; losing its data alone is enough to release the lock.
    mBoss->DataObject = nullptr;
    Frame();
    EXPECT_EQ(mManager->mCameraMode, CameraMode_25);
}

TEST_F(CameraLockOn, ABossWithoutARowIsLoggedAndStaysUnlocked) {
    mBoss->SetConfigId(901);
    mManager->ChangeCameraMode(CameraMode_25, true);
    mManager->SetSetLockBoss(false);
    mManager->mBoss = mBoss;
    mManager->SetSetLockBoss(true);
    Frame();
    EXPECT_TRUE(mLog.Contains("NpcItem null:901"));
    // The plain switch still locks, without the boss's framing and without recording 2 to return to.
    EXPECT_EQ(mManager->mCameraMode, CameraMode_LockTarget);
    EXPECT_EQ(mManager->mLastCameraMode, CameraMode_3D);
}

// The distance behind is the gap divided by 1.5, then bounded: 9 gives 6, 3 gives 2, and 1 gives
// 0.67, raised to 1. When most (0.5) is below least (1), least decides.
TEST(LockOnFraming, TheDistanceBehindThePlayerHasBoundsAndTheLowerWins) {
    const struct {
        float apart, least, most, behind;
    } cases[] = {{9, 1, 6, 6}, {3, 1, 6, 2}, {1, 1, 6, 1}, {9, 1, 0.5f, 1}};
    for (const auto& [apart, least, most, behind] : cases) {
        const Vector3 placed = FrameLockOn({0, 0, 0}, {0, 0, apart}, 0, {1.5f, least, most, 10});
        EXPECT_NEAR(placed.z, -behind, 1e-4f) << apart << " " << most;
    }
    EXPECT_EQ(FrameLockOn({0, 5, 0}, {0, 0, 9}, 0, {1.5f, 1, 6, 1}).y, 1);
}

TEST_F(CameraLockOn, ThePlayerMayNotWalkIntoACollidingBoss) {
    mManager->mBoss = mBoss;
    mManager->BossIsCollide = true;
    // Yaw 0 faces the boss, and blocking ends between 59 and 61 degrees off it. Radius 0 reaches
    // about 1 unit and radius 2 beyond 1.8, while radius 5 reaches no further than radius 0 does.
    const struct {
        uint8_t radius;
        float apart;
        float facing;
        bool canMove;
    } cases[] = {
        {0, 0.8f, 0, false}, {0, 0.8f, 59, false}, {0, 0.8f, 61, true}, {0, 0.8f, 180, true}, {0, 1.2f, 0, true},
        {2, 1.8f, 0, false}, {1, 1.6f, 0, true},   {5, 0.9f, 0, false}, {5, 1.1f, 0, true},
    };
    for (const auto& [radius, apart, facing, canMove] : cases) {
        mManager->BossRadius = radius;
        mRole->Transform()->SetPosition({0, 0, 10 - apart});
        mRole->Transform()->SetEulerAngles({0, facing, 0});
        // The cast prints the radius as a number; a uint8_t would stream as a character.
        EXPECT_EQ(mManager->GetBossCameraCanMove(), canMove) << int{radius} << " " << apart << " " << facing;
    }
    mManager->BossIsCollide = false;
    EXPECT_TRUE(mManager->GetBossCameraCanMove());
}

TEST_F(CameraLockOn, PickedUnitsHideOncePerIdAndShowAgainOnExit) {
    CameraPickManager::OnEnter(7, mBoss);
    // Shown again by hand, so a second hide under the same id would be noticed.
    mBoss->SelfVisible = true;
    CameraPickManager::OnEnter(7, mBoss);
    EXPECT_TRUE(mBoss->SelfVisible);
    // An id that was never entered is ignored.
    CameraPickManager::OnExit(8);
    CameraPickManager::OnExit(7);
    EXPECT_TRUE(mBoss->SelfVisible);
    EXPECT_FALSE(CameraPickManager::sUnitRefObjDic.Contains(7));

    // A unit that has gone keeps its entry until the scene clears the registry.
    CameraPickManager::OnEnter(9, mBoss);
    EXPECT_FALSE(mBoss->SelfVisible);
    SceneObject::Destroy(mBoss->Object());
    Step();
    CameraPickManager::OnExit(9);
    EXPECT_TRUE(CameraPickManager::sUnitRefObjDic.Contains(9));
    // The registry is static and would otherwise carry the dead unit's entry into later tests.
    CameraPickManager::Clear();
    EXPECT_EQ(CameraPickManager::sUnitRefObjDic.Count(), 0);
}

}  // namespace
}  // namespace kage
