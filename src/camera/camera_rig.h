// Which camera the camera manager drives, what it follows, and the mode and action it is in.
#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "base/ref.h"
#include "base/shared.h"
#include "common/camera_mode.h"

namespace kage {

class Camera;
class ImageEffectBehaviour;
class Kotrel_Blur;
class MotionBlur;
class PostProcessLayer;
class IUnitObject;
class RoleObject;
struct CameraParams;

// The situation, which picks the zoom distance and zoom rate.
enum CameraAction : int {
    // Manual zoom: the zoom follows mDesertZoom.
    CameraAction_None,
    CameraAction_Normal,
    CameraAction_Task,
    CameraAction_Attack,
    CameraAction_Follow,
    CameraAction_Boss,
    CameraAction_Fashion,
};

struct NO_SCRIPT CameraRig {
    CameraMode mCameraMode = CameraMode_Unknown;
    // Restored when lock-on ends.
    CameraMode mLastCameraMode = CameraMode_3D;
    Ref<Camera> mCurrentCamera;
    // The effect components that the camera carries, if any.
    NO_SCRIPT Ref<MotionBlur> mMotionBlur;
    NO_SCRIPT Ref<Kotrel_Blur> mBlur;
    NO_SCRIPT Ref<PostProcessLayer> mPostProcess;
    Ref<ImageEffectBehaviour> mImageEffect;
    // The camera of the child "TalkCamera".
    Ref<Camera> mTalkCamera;
    // The player's unit that the camera follows.
    Ref<RoleObject> mRole;
    Ref<IUnitObject> mBoss;
    // The boss blocks the player's movement within the distance of BossRadius.
    bool BossIsCollide = false;
    uint8_t BossRadius = 0;
    // The camera table's row of the current mode.
    Shared<CameraParams> mUseParam;
    CameraAction mCameraAction = CameraAction_Normal;
    CameraAction mLastAction = CameraAction_Normal;
    // Called when the role-creation camera has arrived.
    Delegate<void()> mCreateCameraFunc;
    // The camera's culling mask, copied after every frame.
    int maskCull = 0;
};

}  // namespace kage
