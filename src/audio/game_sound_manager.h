// The pool of the game's plain sounds.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class GameSoundManager : public Manager<GameSoundManager> {
public:
    void OnUpdate();

    // While set, the pooled sounds are silenced.
    bool UpdateMuteAudio = false;
};

}  // namespace kage
