#include "unit/move/pointer_sight.h"

#include "camera/camera_manager.h"
#include "engine/core/layers.h"
#include "engine/render/camera.h"

namespace kage {

Ref<Camera> GameCamera() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras ? cameras->mCurrentCamera : nullptr;
}

int SightBlockingMask() {
    static const List<std::string> names{"Default", "Ground", "Build"};
    return Layers::Mask(names);
}

}  // namespace kage
