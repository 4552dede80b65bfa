#include "scene/scene_services.h"

#include "app/core/services/loading.h"
#include "app/core/services/scenes.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"

namespace kage {
namespace {

class ManagerScenes final : public SceneService {
public:
    bool Exists() const override { return static_cast<bool>(GameSceneManager::Instance()); }
    int SceneId() const override { return GameSceneManager::Instance()->SceneId; }
};

class ManagerLoading final : public LoadingService {
public:
    bool Exists() const override { return static_cast<bool>(LoadingManager::Instance()); }
    float Progress() const override { return LoadingManager::Instance()->Progress; }
    void SetProgress(float progress) override { LoadingManager::Instance()->Progress = progress; }
};

}  // namespace

SceneService& GameScenes() {
    static ManagerScenes scenes;
    return scenes;
}

LoadingService& SceneLoading() {
    static ManagerLoading loading;
    return loading;
}

}  // namespace kage
