#include <algorithm>
#include <utility>

#include "camera/camera_anim_base.h"
#include "camera/camera_geometry.h"
#include "camera/camera_manager.h"
#include "config/world/view_data.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "ui/widgets/touch_input.h"
#include "ui/widgets/touch_pad.h"

namespace kage {
namespace {

constexpr std::string_view kPadHorizontal = "HorizontalPad";
constexpr std::string_view kPadVertical = "VerticalPad";
// The most of the pad's vertical axis, and of a preview drag, that one move may use.
constexpr float kMostPadPitch = 5;
constexpr float kMostDragYaw = 8;
constexpr float kFashionPitch = 12;

}  // namespace

void CameraManager::CameraMoveStart() {
    xadd = 0;
    const Vector2 pointer = Input::PointerPosition();
    firstPos = {pointer.x, pointer.y, 0};
    if (const Shared<CameraAnimBase> glide = cameraAnim) glide->Stop();
}

void CameraManager::CameraMoveEnd() {
    xadd = 0;
    yadd = 0;
    firstPos = Vector3::Zero();
    mbFriction = true;
}

bool CameraManager::TouchPitch(float& pitch, float delta, float step) {
    switch (mCameraMode) {
        case CameraMode_3D:
            if (mSetVertRotate) pitch -= Math::Clamp(delta, -kMostPadPitch, kMostPadPitch) * step;
            pitch = ClampFreePitch(pitch);
            return true;
        case CameraMode_25:
            if (mSetVertRotate) {
                pitch -= delta * step;
                if (mUseParam) pitch = Math::Clamp(pitch, mUseParam->UpDownAngle.x, mUseParam->UpDownAngle.y);
            }
            return true;
        case CameraMode_25DLock:
            pitch = mCameraAction == CameraAction_Fashion ? kFashionPitch : mCameraAngle;
            return true;
        default:
            return false;
    }
}

// A longer frame's pad axes hold the drag of one of the tuned frames it spans (see TouchPad::axisX), each of which
// would have added its step to the turn still to come. The turn is set afresh each frame from where the camera stands,
// and the follow step eases toward it once, by the share of the whole frame, where the tuned frames would each have
// eased by their own share after their step. The step grows to the one that this share brings as far as theirs.
float CameraManager::DragStepScale() const {
    const float seconds = Time::Delta();
    if (seconds <= kTunedFrameSeconds && seconds <= TouchPad::kMoveSeconds) return 1;
    const float frames = std::max(1.0f, seconds / TouchPad::kMoveSeconds);
    const float tunedShare = Math::Clamp01(mCameraRotateSpeed * kTunedFrameSeconds);
    const float share = ShareIn(tunedShare, seconds);
    return share > 0 ? frames * tunedShare / share : frames;
}

void CameraManager::CameraRotation() {
    if (mUseHang) return;
    mbFriction = false;
    StopCameraAnim();
    mRotateMode = CameraRotateMode_Manul;
    mNextToAutoModeTime = static_cast<float>(Time::Now()) + mRecoveryForwardTime;
    if (mBoss && mCameraMode == CameraMode_LockTarget) return;

    float pitch = mCameraQuaternion.EulerAngles().x;
    const Vector2 pointer = Input::PointerPosition();
    const Vector2 dragged{pointer.x - firstPos.x, pointer.y - firstPos.y};
    const float scale = DragStepScale();
    UpdateXAxisValue(dragged, TouchInput::GetAxis(kPadHorizontal), scale);
    TouchPitch(pitch, TouchInput::GetAxis(kPadVertical), mPointRotateAdd.y * scale);
    if (std::abs(dragged.y) > mRotatePixelLimit) yadd = pitch;
    mDragMoved = true;
}

void CameraManager::CameraRotation(float deltax, float deltay) {
    if (mUseHang) return;
    StopCameraAnim();
    mRotateMode = CameraRotateMode_Manul;
    if (mBoss && mCameraMode == CameraMode_LockTarget) return;
    const Vector3 euler = mCameraQuaternion.EulerAngles();
    const float yaw = euler.y + Math::Clamp(deltax, -kMostDragYaw, kMostDragYaw) * fashionRotateModile;
    float pitch = euler.x;
    if (mCameraMode == CameraMode_3D && !mSetVertRotate) return;
    if (!TouchPitch(pitch, deltay, fashionRotateModile)) return;
    mDesertRotate = Quaternion::Euler(pitch, yaw, 0);
}

void CameraManager::UpdateXAxisValue(Vector2 distance, float val, float scale) {
    if (val > 0) {
        moveRight = true;
        if (xadd < 0) xadd = 0;
    } else {
        moveRight = false;
        if (xadd > 0) xadd = 0;
    }
    if (std::abs(distance.x) > mRotatePixelLimit) xadd += mPointRotateAdd.x * val * scale;
}

void CameraManager::UpdateRotate() {
    // A drag whose release the pad never passed on (the stick took the finger over, which lets go of the pad
    // silently, or the pad was not listening when it was lifted) ends once no pointer is held any more.
    if (yadd != 0 && !Input::IsPointerHeld()) CameraMoveEnd();
    const bool dragMoved = std::exchange(mDragMoved, false);
    Vector3 euler = mCameraQuaternion.EulerAngles();
    const float turned = TakePendingYaw(xadd, moveRight, maxRotateValue);
    float pitch = euler.x;
    if (yadd == 0 || yadd == euler.x) {
        if (turned == 0) return;
    } else {
        pitch = yadd;
    }
    // A finger held still on the pad keeps the pitch that it asked for and turns nothing more: only a step whose
    // drag moved, or whose yaw is still coming in, renews the turn by hand, which a walk ends some time after.
    if (turned != 0 || dragMoved) {
        mTurnedByHand = true;
        mResetTurnsOffWall = false;
        mSideTakenStanding = false;
        mTurnedByHandAt = Time::Now();
        // A drag turns the picture that he sees: a swing along a wall becomes his own turn, and the drag goes on
        // from there rather than from the rotation behind the swing.
        if (Swung()) {
            euler.y += mSwingYaw;
            mCameraQuaternion = Quaternion::Euler(euler.x, euler.y, euler.z);
            mSwingYaw = mSwingGoal = mSwingSpeed = 0;
        }
    }
    mDesertRotate = Quaternion::Euler(pitch, euler.y + turned, 0);
}

}  // namespace kage
