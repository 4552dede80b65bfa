/*
 * Forwards the session's scene questions and orders to the scene managers, looking the instances
 * up at each call and holding no state of its own.
 */
#include "scene/session_scenes.h"

#include "net/session/services/scenes.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"

namespace kage {
namespace {

class ManagerScenes final : public SceneService {
public:
    bool IsPlaying() const override {
        const Ref<GameSceneManager> scene = GameSceneManager::Instance();
        const Ref<LoadingManager> loading = LoadingManager::Instance();
        // Both managers must exist and the scene be ready; a load in progress counts as not
        // playing.
        return scene && scene->SceneReady() && loading && !loading->IsLoading;
    }
    std::string SceneRes() const override { return GameSceneManager::Instance()->SceneRes; }
    void SetOpenRoleLogin(bool roles) override { LoginSceneManager::openRoleLogin = roles; }
    void LoadLevel(std::string_view name) override { LoadingManager::Instance()->LoadLevel(name); }
};

}  // namespace

SceneService& SessionScenes() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static ManagerScenes scenes;
    return scenes;
}

}  // namespace kage
