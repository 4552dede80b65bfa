/*
 * Keeps the player and a boss in the picture together, and falls back to following the player when
 * there is no boss to frame. Entering the mode loads the framing values and remembers the mode to
 * return to. CameraPosition then works out p1 on the player and p2 on the boss and places the
 * camera, directly, by easing or through a delayed queue. LockTargetModeStep only aims, at the
 * middle of the p1 and p2 stored last, so it depends on CameraPosition having run.
 */
#include <string>

#include "base/text.h"
#include "camera/camera_geometry.h"
#include "camera/camera_manager.h"
#include "common/log_manager.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Seven numbers in the order of the framing values.
constexpr int kBossCameraParams = 7;
// How far the eased entry into the framing moves a frame, and when it snaps.
constexpr float kLockTargetLerp = 0.15f;
constexpr float kLockTargetSnap = 0.01f;
// A boss without a camera point is framed this far above its feet.
constexpr float kBossPointHeight = 1;
// The child of a boss's model at which the lock-on camera aims.
constexpr std::string_view kCameraPointName = "CameraPoint";
// Facing the boss closer than this, in degrees, the player may not walk on.
constexpr float kBlockedFacing = 60;

}  // namespace

// A missing text or one with fewer than seven parts leaves the present values as they are; parts
// after the seventh are ignored.
void CameraManager::SetBossCameraConfig(int id) {
    const std::string text = GameData::GetGameData("BossCamera_Param_" + std::to_string(id)).value_or("");
    if (text.empty()) return;
    const List<std::string> parts = Split(text, ',');
    if (parts.Count() < kBossCameraParams) return;
    // The order is that of the numbers in the text: the first part goes to mRoleOffset, the
    // seventh to mCameraHeightMax.
    float* const values[] = {&mRoleOffset,        &mCameraCircleRadius, &mDistanceWeight, &mBossCameraPosMax,
                             &mCameraDistanceMax, &mCameraDistanceMin,  &mCameraHeightMax};
    for (int index = 0; index < kBossCameraParams; ++index) *values[index] = GameTools::FloatParse(parts[index]);
}

void CameraManager::CheckCameraMode_LockTarget() {
    if (!mSetLockBoss || mCameraMode != CameraMode_25 || !mBoss || mBoss->IsDead()) return;
    const int64_t configId = mBoss->ConfigId();
    const Shared<NpcItem> row = NpcData::GetNpcItem(configId);
    if (!row) {
        LogManager::LogError("NpcItem null:", configId);
        return;
    }
    // An id of 0 or less keeps this boss out of the lock-on mode.
    if (row->BossCameraId <= 0) return;
    SetBossCameraConfig(row->BossCameraId);
    mLastCameraMode = CameraMode_25;
    ChangeCameraMode(CameraMode_LockTarget, true);
}

void CameraManager::CameraPosition() {
    if (!mRole || !mRole->Transform() || !mRole->LookAtPoint || !mCurrentCamera) return;
    const Vector3 looked = mRole->LookAtPoint->Position();
    if (mBoss && mSetLockBoss && mCameraMode != CameraMode_LockTarget) mCameraMode = CameraMode_LockTarget;
    if (!mBoss || mCameraMode != CameraMode_LockTarget || mInQte) {
        // A zero offset means that none has been taken, so the next step inside the circle takes a
        // new one.
        mOffsetInCircle = Vector3::Zero();
        FollowTarget(looked);
        return;
    }
    const Ref<SceneTransform> camera = mCurrentCamera->Transform();
    const Vector3 rolePosition = mRole->Transform()->Position();
    const Vector3 bossPosition = mBoss->Transform()->Position();
    const Ref<SceneTransform> point =
        mBoss->ModelObject ? mBoss->ModelObject->Transform()->Find(kCameraPointName) : nullptr;
    const float bossHeight = point ? point->Position().y : bossPosition.y + kBossPointHeight;
    p1 = rolePosition + Vector3{0, mRoleOffset, 0};
    p2 = {bossPosition.x, bossHeight, bossPosition.z};

    // Close to the boss the camera keeps the offset from the player that it had on the first step
    // inside. Taken as (0, 5, -6), it puts the camera at (1, 5, -6) once the player stands at (1,
    // 0, 0).
    if (GameTools::Distance2D(bossPosition, rolePosition) < mCameraCircleRadius) {
        if (mOffsetInCircle == Vector3::Zero()) mOffsetInCircle = camera->Position() - rolePosition;
        // Queued positions belong to the framing before the circle and must not be replayed after
        // it. The easing set up below brings the camera from here to the framed place once the
        // player steps out.
        mBossCameraPosList.Clear();
        mCameraMode_LockTargetLerpingPos = camera->Position();
        mCameraMode_LockTargetLerping = true;
        camera->SetPosition(rolePosition + mOffsetInCircle);
        return;
    }
    mOffsetInCircle = Vector3::Zero();
    const Vector3 framed = FrameLockOn(p1, p2, rolePosition.y,
                                       {mDistanceWeight, mCameraDistanceMin, mCameraDistanceMax, mCameraHeightMax});
    if (mCameraMode_LockTargetLerping) {
        mCameraMode_LockTargetLerpingPos = Vector3::Slerp(mCameraMode_LockTargetLerpingPos, framed, kLockTargetLerp);
        camera->SetPosition(mCameraMode_LockTargetLerpingPos);
        if (Vector3::Distance(camera->Position(), framed) < kLockTargetSnap) {
            camera->SetPosition(framed);
            mCameraMode_LockTargetLerping = false;
        }
    } else {
        mBossCameraPosList.Add(framed);
        mBossCameraPosFollowing = true;
        DelayBossCamera();
    }
    if (mBoss->IsDead() || mRole->IsDead()) {
        mOffsetInCircle = Vector3::Zero();
        mBoss = nullptr;
        ChangeCameraMode(mLastCameraMode, true);
    }
}

// Makes the camera trail the framing. With a mBossCameraPosMax of 5 and a mBossCameraPosLerp of 1,
// counting from 0, six calls only queue and the seventh shows the first position; from then on one
// goes in and one comes out per step, which keeps the lag at six.
void CameraManager::DelayBossCamera() {
    if (!mBossCameraPosFollowing) return;
    if (mBossCameraPosIndex <= mBossCameraPosMax) {
        mBossCameraPosIndex += mBossCameraPosLerp;
        return;
    }
    if (mBossCameraPosList.Count() > 1) {
        mCurrentCamera->Transform()->SetPosition(mBossCameraPosList.RemoveAt(0));
    } else {
        // A lone entry means that the queue was emptied meanwhile, so the delay is built up again
        // from 0.
        mBossCameraPosIndex = 0;
        mBossCameraPosFollowing = false;
    }
}

bool CameraManager::BossIsGone() const { return !mBoss || mBoss->IsDestroyed || mBoss->IsDead(); }

void CameraManager::LockTargetModeStep() {
    if (BossIsGone()) {
        ChangeCameraMode(mLastCameraMode, true);
        return;
    }
    mCurrentCamera->Transform()->LookAt((p1 + p2) / 2);
}

// Only the position is set here. For a player at the origin facing +z, with an offset of 1.5 and a
// radius of 4, it is (0, 1.5, -4).
void CameraManager::SetLockTargetLookReset() {
    if (!mCurrentCamera || mCameraMode != CameraMode_LockTarget || !mBoss || !mBoss->Transform()) return;
    if (!mRole || !mRole->Transform() || !mRole->LookAtPoint) return;
    const Ref<SceneTransform> body = mRole->Transform();
    mCurrentCamera->Transform()->SetPosition(body->Position() + Vector3{0, mRoleOffset, 0} -
                                             body->Forward() * mCameraCircleRadius);
}

float CameraManager::GetBossCameraDis() const { return mBoss ? BossBlockingDistance(BossRadius) : 0; }

// Walking is refused only when the player is both within the blocking distance and turned toward
// the boss: at 45 degrees off it returns false, at 60 true.
bool CameraManager::GetBossCameraCanMove() const {
    if (!mBoss || !BossIsCollide || !mRole) return true;
    const Ref<SceneTransform> body = mRole->Transform();
    if (!body ||
        Vector3::Distance(body->Position(), mBoss->Transform()->Position()) >= BossBlockingDistance(BossRadius)) {
        return true;
    }
    return Vector3::Angle(body->Forward(), mBoss->Transform()->Position() - body->Position()) >= kBlockedFacing;
}

}  // namespace kage
