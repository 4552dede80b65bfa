#include "base/not_built.h"

#include "scene/game_scene_manager.h"
#include "scene/quality_manager.h"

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

}  // namespace kage
