#include "fx/components/look_at_camera.h"

#include "camera/camera_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace kage {

void LookAtCamera::OnFirstFrame() { mTransform = Transform(); }

// Follows the camera found in the previous frame, so it starts and stops one frame late.
void LookAtCamera::OnFrame() {
    if (mCurrCamera && mTransform) mTransform->SetForward(mCurrCamera->Forward());
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<Camera> camera = cameras ? cameras->mCurrentCamera : nullptr;
    mCurrCamera = camera && camera->Enabled() ? camera->Transform() : nullptr;
}

}  // namespace kage
