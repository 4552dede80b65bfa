// The game scene that the server has placed the player in.
#pragma once

#include <string>

#include "engine/core/manager.h"
#include "scene/scene_mode.h"

namespace kage {

class GameReceiver;

class GameSceneManager : public Manager<GameSceneManager> {
public:
    void GatherRoleLogoutData();

    PROPERTY SceneMode SceneModel() const;
    void Clear();

    // 0 while there is none.
    int SceneId = 0;
    void RegisterCallback(Shared<GameReceiver> receiver);
    void UnregisterCallback(Shared<GameReceiver> receiver);
    bool SceneReady() const;
    std::string SceneRes;
    bool IsFightScene = false;
};

}  // namespace kage
