// The scenes, for the session, the tables, the patches and the platform: the session's hooks on the receiver, the
// levels that it loads as it logs in and leaves, whether a scene is being played, for the time sync and the
// reconnection, the scene the player is in (also for the tables and the platform's reports), the loaded scene's name
// (for the background download) and the loading bar. The scene folder implements it (scene/session_scene.h). Each call
// is that of the manager named, on the manager there is, and throws NullReference without one, as that call would.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class GameReceiver;

class NO_SCRIPT SceneService {
public:
    // GameSceneManager's: the entry to and the exit from a scene.
    virtual void RegisterCallback(const Shared<GameReceiver>& receiver) = 0;
    virtual void UnregisterCallback(const Shared<GameReceiver>& receiver) = 0;
    virtual bool SceneReady() const = 0;
    virtual void SetSceneId(int id) = 0;
    // 0 while there is no scene.
    virtual int SceneId() const = 0;
    virtual void Clear() = 0;
    virtual std::string SceneRes() const = 0;
    // A game scene is ready and no level is loading; false without either manager.
    virtual bool IsPlaying() const = 0;
    // Whether there is a GameSceneManager.
    virtual bool HasGameSceneManager() const = 0;
    // LoadingManager's.
    virtual bool IsLoading() const = 0;
    // Whether there is a LoadingManager, and the name of the scene that it has loaded.
    virtual bool HasLoadingManager() const = 0;
    virtual std::string CurrentSceneName() const = 0;
    virtual void LoadLevel(std::string_view name) = 0;
    // Its Progress: the loading screen's bar, from 0 to 1.
    virtual float LoadingProgress() const = 0;
    virtual void SetLoadingProgress(float progress) = 0;
    // LoginSceneManager's, which needs no manager: whether the login level opens on the choice of roles.
    virtual void SetOpenRoleLogin(bool roles) = 0;
    // WeatherManager's Init: its handlers of the server's time of day and weather.
    virtual void InitWeather() = 0;

protected:
    ~SceneService() = default;
};

}  // namespace kage
