/*
 * Answers questions about loading and the current scene by asking LoadingManager or
 * GameSceneManager at each call, through one static object without state. HasLoading tells whether
 * there is a loading manager to ask for its scene name.
 */
#include "scene/scene_services.h"

#include "app/core/services/scenes.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"

namespace kage {
namespace {

class Managers final : public SceneService {
public:
    bool HasLoading() const override { return static_cast<bool>(LoadingManager::Instance()); }
    std::string LoadingSceneName() const override { return LoadingManager::Instance()->CurrentSceneName; }
    int GameSceneId() const override { return GameSceneManager::Instance()->SceneId; }
};

}  // namespace

SceneService& SceneManagers() {
    static Managers managers;
    return managers;
}

}  // namespace kage
