// The camera animations that take the camera away from following, and the blend back into it.
#pragma once

#include <string>

#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class CameraAnimBase;
class IUnitObject;
class SceneObject;
class SceneTransform;

struct NO_SCRIPT CameraAnimState {
    // The root of a loaded camera-animation object, and whether it follows its anchor.
    Ref<SceneTransform> mCameraAnimationTrans;
    bool mCameraAnimationFollow = false;
    // The field of view to restore after a dialogue focus; -1 for none.
    float mCameraPreField = -1;
    // A camera animation drives the camera; the script property IsCameraAnimation.
    bool mIsCameraAnimation = false;
    // The running code-driven animation, such as the role-birth glide.
    Shared<CameraAnimBase> cameraAnim;
    // The first scene entry of the run, which plays no birth animation.
    bool m_FirstIntoScene = true;
    // Play the birth animation at the next scene entry.
    bool mCameraAnimFlag = true;
    // Blend from a finished animation back into following, and how far the blend has come (0 to 1).
    bool mTurnToFollow = false;
    float mlerpValue = 0;
    // The unit, or else the transform, that a camera animation follows.
    Ref<IUnitObject> CameraAnimationBoss;
    Ref<SceneTransform> CameraAnimationTrans;
    // The camera's pose when an animation took it.
    Vector3 mAnimationBeginPos;
    Quaternion mAnimationBeginRot;
    Ref<SceneObject> mCameraAnimationGo;
    // The key of the running camera animation.
    std::string mCameraIdent;
    // The running animation is bound to a unit.
    bool mCameraUnitBoss = false;
    // The quick-time-event camera, which stands at QteOffset from the followed point.
    bool mInQte = false;
    Vector3 QteOffset;
};

}  // namespace kage
