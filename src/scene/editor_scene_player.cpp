#include "scene/editor_scene_player.h"

#include <cmath>

#include "camera/camera_manager.h"
#include "camera/orbit_follow_camera.h"
#include "engine/animation/animator.h"
#include "engine/core/input.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "unit/player/role_object.h"

namespace kage {

void EditorScenePlayer::OnCreated() {
    if (!mCamera) {
        const Ref<SceneObject> found = SceneObject::Find("Main Camera");
        mCamera = (found ? found : SceneObject::Create("Main Camera"))->GetOrAddComponent<Camera>();
    }
    mRoleObject = Object()->AddComponent<RoleObject>();
    mRoleObject->SetTransform(Transform());
    mRoleObject->LookAtPoint = SceneObject::Create("LookAt", Transform())->Transform();
    mRoleObject->LookAtPoint->SetLocalPosition(Vector3::Up());
    mAnimator = GetComponent<Animator>();
    mCharacterController = Object()->AddComponent<CharacterController>();
    mCharacterController->SetCenter(Vector3::Up());
    mCamera->Object()->AddComponent<OrbitFollowCamera>()->Target = Transform();
    Object()->AddComponent<CameraManager>();
}

void EditorScenePlayer::OnFrame() {
    const Vector2 input{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    if (Math::Approximately(input.x, 0) && Math::Approximately(input.y, 0)) {
        if (mAnimator) mAnimator->SetBool("Run", false);
        return;
    }
    if (input.x != input.y) mRoleObject->RotationXZ(input.x, input.y);
    // The walk goes the way the turn faces the unit: the keys as the current camera sees them, or along the world's
    // axes without one. Reckoned from the unit's own side, which the turn has just swung, it would go off at an angle.
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const float cameraYaw =
        cameras && cameras->mCurrentCamera ? cameras->mCurrentCamera->Transform()->EulerAngles().y : 0;
    const float degrees = std::atan2(input.y, input.x) / Math::kDegToRad + 180;
    const Vector3 direction =
        (Quaternion::AngleAxis(cameraYaw - degrees, Vector3::Up()) * -Vector3::Right()).Normalized();
    mFallSpeed = (mCharacterController->IsGrounded() ? 0 : mFallSpeed) + Rigidbody::kGravity * Time::Delta();
    mCharacterController->Move(Vector3{direction.x * moveSpeed, mFallSpeed, direction.z * moveSpeed} * Time::Delta());
}

}  // namespace kage
