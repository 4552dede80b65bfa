#include "base/not_built.h"

#include "camera/camera_manager.h"
#include "camera/camera_pick_manager.h"
#include "camera/cel_shading_light.h"
#include "camera/curve_fog.h"
#include "camera/quelto_water.h"
#include "camera/shadow_occlusion.h"
#include "camera/shadow_occlusion_dynamic.h"

namespace kage {

void CameraManager::ChangeCameraMode(CameraMode, bool) { NOT_BUILT(); }

void CelShadingLight::RegisterActiveLight(Ref<CelShadingLight>) { NOT_BUILT(); }
void CelShadingLight::UnregisterActiveLight(Ref<CelShadingLight>) { NOT_BUILT(); }

void CameraManager::OnUpdate() { NOT_BUILT(); }

void CameraManager::OnLateUpdate() { NOT_BUILT(); }

bool CameraManager::mSmooth() const {
    NOT_BUILT();
    return false;
}

void CameraManager::SetmSmooth(bool) { NOT_BUILT(); }

bool CameraManager::InAutoFindPath() const {
    NOT_BUILT();
    return false;
}

void CameraManager::SetInAutoFindPath(bool) { NOT_BUILT(); }

void CameraManager::SetDefault() { NOT_BUILT(); }

void CameraManager::Init(Ref<RoleObject>, Ref<Camera>, CameraMode) { NOT_BUILT(); }

void CameraManager::SetCopySceneDistanceAdd(SceneMode) { NOT_BUILT(); }

void CameraManager::SetLensFlare(Ref<LensFlare>) { NOT_BUILT(); }

void CameraManager::StartCameraInitAnimation() { NOT_BUILT(); }

void CameraManager::StartColorGray(float) { NOT_BUILT(); }

void CameraManager::StopAllCameraAnimation() { NOT_BUILT(); }

void CameraManager::SynchronousCGCamera(int) { NOT_BUILT(); }

void CameraPickManager::Clear() { NOT_BUILT(); }

void ShadowOcclusion::Destroy() { NOT_BUILT(); }

void ShadowOcclusionDynamic::SetNightLightsVisible(bool) { NOT_BUILT(); }

void QueltoWater::SetRefractionNeedUpdate() { NOT_BUILT(); }

void QueltoWater::SetReflectionNeedUpdate() { NOT_BUILT(); }

void CurveFog::UpdateDayNightGNDC(const Gradient&, float) { NOT_BUILT(); }

void CurveFog::UpdateDayNightData(float, float, float, float) { NOT_BUILT(); }

void CurveFog::ForgetNight() { NOT_BUILT(); }

void CameraManager::SetLockTargetLookReset() { NOT_BUILT(); }

void CameraManager::InitCameraPosition() { NOT_BUILT(); }

void CameraManager::CloseColorGray() { NOT_BUILT(); }

CameraAction CameraManager::CameraAct() const {
    NOT_BUILT();
    return CameraAction_None;
}

void CameraManager::SetCameraAct(CameraAction) { NOT_BUILT(); }

void ShadowOcclusion::SetShadowOcclusionMaterial(Ref<SceneObject>) { NOT_BUILT(); }

void ShadowOcclusion::UndoShadowOcclusionMaterial(Ref<IUnitObject>) { NOT_BUILT(); }

void CameraManager::ResetCamera() { NOT_BUILT(); }

void CameraManager::EndCamera(std::string) { NOT_BUILT(); }

}  // namespace kage
