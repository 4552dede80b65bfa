/*
 * Implements the session's SceneService on top of the scene, loading, login and weather managers.
 * It keeps no manager and looks up the instance at each call, so the single static adapter does
 * not depend on their lifetimes. IsPlaying combines two managers, while the other methods pass on
 * one call or value.
 */
#include "scene/session_scene.h"

#include "net/session/services/scene.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"
#include "scene/weather_manager.h"

namespace kage {
namespace {

class SceneManagers final : public SceneService {
public:
    void RegisterCallback(const Shared<GameReceiver>& receiver) override {
        GameSceneManager::Instance()->RegisterCallback(receiver);
    }
    void UnregisterCallback(const Shared<GameReceiver>& receiver) override {
        GameSceneManager::Instance()->UnregisterCallback(receiver);
    }
    bool SceneReady() const override { return GameSceneManager::Instance()->SceneReady(); }
    void SetSceneId(int id) override { GameSceneManager::Instance()->SceneId = id; }
    int SceneId() const override { return GameSceneManager::Instance()->SceneId; }
    void Clear() override { GameSceneManager::Instance()->Clear(); }
    // Most calls here use the instance without testing it, so this is the question to ask first
    // when the manager may not exist.
    bool HasGameSceneManager() const override { return static_cast<bool>(GameSceneManager::Instance()); }
    std::string SceneRes() const override { return GameSceneManager::Instance()->SceneRes; }
    bool IsPlaying() const override {
        const Ref<GameSceneManager> scene = GameSceneManager::Instance();
        const Ref<LoadingManager> loading = LoadingManager::Instance();
        // Both managers are tested before use, so a missing one gives false. A scene that is ready
        // while a load is under way does not count as playing either.
        return scene && scene->SceneReady() && loading && !loading->IsLoading;
    }
    bool IsLoading() const override { return LoadingManager::Instance()->IsLoading; }
    bool HasLoadingManager() const override { return static_cast<bool>(LoadingManager::Instance()); }
    std::string CurrentSceneName() const override { return LoadingManager::Instance()->CurrentSceneName; }
    void LoadLevel(std::string_view name) override { LoadingManager::Instance()->LoadLevel(name); }
    float LoadingProgress() const override { return LoadingManager::Instance()->Progress; }
    void SetLoadingProgress(float progress) override { LoadingManager::Instance()->Progress = progress; }
    // The flag is static, so it can be set before any login scene manager exists.
    void SetOpenRoleLogin(bool roles) override { LoginSceneManager::openRoleLogin = roles; }
    void InitWeather() override { WeatherManager::Instance()->Init(); }
};

}  // namespace

SceneService& SessionScene() {
    static SceneManagers scene;
    return scene;
}

}  // namespace kage
