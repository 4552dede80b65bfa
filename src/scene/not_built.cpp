#include "base/not_built.h"

#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/quality_manager.h"
#include "scene/scene_func_checker.h"
#include "scene/weather_manager.h"

namespace kage {

SceneMode GameSceneManager::SceneModel() const {
    NOT_BUILT();
    return SceneMode::None;
}

void GameSceneManager::Clear() { NOT_BUILT(); }

void QualityManager::SetDeviceQuality() { NOT_BUILT(); }

void QualityManager::SetDeviceQuality(std::string_view) { NOT_BUILT(); }

void QualityManager::SetRenderPrec() { NOT_BUILT(); }

void QualityManager::TestDeviceQuality() { NOT_BUILT(); }

void LoadingManager::OnUpdate() { NOT_BUILT(); }

void LoadingManager::LoadLevel(std::string_view) { NOT_BUILT(); }

void GameSceneManager::GatherRoleLogoutData() { NOT_BUILT(); }

bool QualityManager::GetIsLowQuality() const {
    NOT_BUILT();
    return false;
}

void SceneFuncChecker::OnUpdate() { NOT_BUILT(); }

void WeatherManager::OnUpdate() { NOT_BUILT(); }

}  // namespace kage
