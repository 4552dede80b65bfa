#include "base/not_built.h"

#include "camera/camera_manager.h"
#include "camera/cel_shading_light.h"

namespace kage {

void CameraManager::ChangeCameraMode(CameraMode, bool) { NOT_BUILT(); }

void CelShadingLight::RegisterActiveLight(Ref<CelShadingLight>) { NOT_BUILT(); }

void CameraManager::OnUpdate() { NOT_BUILT(); }

void CameraManager::OnLateUpdate() { NOT_BUILT(); }

bool CameraManager::mSmooth() const {
    NOT_BUILT();
    return false;
}

void CameraManager::SetmSmooth(bool) { NOT_BUILT(); }

}  // namespace kage
