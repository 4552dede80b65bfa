#include "base/not_built.h"

#include "camera/camera_manager.h"
#include "camera/role_born_animation.h"

namespace kage {

void CameraManager::StartCameraAnimation(std::string, Ref<IUnitObject>) { NOT_BUILT(); }
void CameraManager::StartBossDieCameraAnimation(std::string, Ref<IUnitObject>) { NOT_BUILT(); }
void CameraManager::StartTransCameraAnimation(std::string, Ref<SceneTransform>) { NOT_BUILT(); }
void CameraManager::StopAllCameraAnimation() { NOT_BUILT(); }

void CameraManager::StopCameraAnim() { NOT_BUILT(); }

void CameraManager::SynchronousCGCamera(int) { NOT_BUILT(); }

void RoleBornAnimation::InitAnimData(const Any&) { NOT_BUILT(); }
void RoleBornAnimation::Play() { NOT_BUILT(); }
void RoleBornAnimation::Stop() { NOT_BUILT(); }
void RoleBornAnimation::CheckAnimation() { NOT_BUILT(); }
void RoleBornAnimation::Tick() { NOT_BUILT(); }

void CameraManager::EndCamera(std::string) { NOT_BUILT(); }

}  // namespace kage
