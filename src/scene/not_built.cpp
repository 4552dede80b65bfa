/*
 * Gives plain bodies to methods of the scene, quality, loading and weather managers. Each body
 * invokes NOT_BUILT; the ones with a result then return None or false, and LoadConfigFromWeb runs
 * its first callback.
 */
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

void GameSceneManager::RegisterCallback(Shared<GameReceiver>) { NOT_BUILT(); }

void GameSceneManager::UnregisterCallback(Shared<GameReceiver>) { NOT_BUILT(); }

// A caller that polls this for readiness keeps getting false, so nothing should block on it.
bool GameSceneManager::SceneReady() const {
    NOT_BUILT();
    return false;
}

void WeatherManager::Init() { NOT_BUILT(); }

void QualityManager::SetQualityConfigPath(std::string_view) { NOT_BUILT(); }

// The first callback runs before the call returns, not at some later frame, so the caller must be
// ready for it already. The second callback is not run.
void QualityManager::LoadConfigFromWeb(Action cb, Action) {
    NOT_BUILT();
    cb();
}

void QualityManager::InitDeviceBangs() { NOT_BUILT(); }

void QualityManager::InitDeviceSuit() { NOT_BUILT(); }

}  // namespace kage
