#include "base/not_built.h"

#include "camera/camera_manager.h"

namespace kage {

void CameraManager::ChangeCameraMode(CameraMode, bool) { NOT_BUILT(); }

}  // namespace kage
