// The game scene that the server has placed the player in.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class GameSceneManager : public Manager<GameSceneManager> {
public:
    // 0 while there is none.
    int SceneId = 0;
};

}  // namespace kage
