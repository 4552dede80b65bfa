// The scene the player is in, for the session, the tables, the patches and the platform: GameSceneManager
// (scene/game_scene_manager.h) implements it.
#pragma once

#include <string>

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class GameReceiver;

class NO_SCRIPT IGameSceneManager {
public:
    // The entry to and the exit from a scene.
    virtual void RegisterCallback(Shared<GameReceiver> iRecv) = 0;
    virtual void UnregisterCallback(Shared<GameReceiver> iRecv) = 0;
    virtual bool SceneReady() const = 0;
    // Its SceneId, 0 while there is no scene, and its SceneRes.
    virtual int GetSceneId() const = 0;
    virtual void SetSceneId(int id) = 0;
    virtual std::string GetSceneRes() const = 0;
    virtual void Clear() = 0;

protected:
    ~IGameSceneManager() = default;
};

}  // namespace kage
