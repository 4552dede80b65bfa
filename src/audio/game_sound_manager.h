// The pool of the game's plain sounds.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class AudioSource;

class GameSoundManager : public Manager<GameSoundManager> {
public:
    void OnUpdate();

    PROPERTY bool MuteAudio() const;

    // Plays the interface's sounds, which are turned down by UISoundDel in a fight.
    Ref<AudioSource> AudioS;
    float UISoundDel = 1;

    // While set, the pooled sounds are silenced.
    bool UpdateMuteAudio = false;
};

}  // namespace kage
