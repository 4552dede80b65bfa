// The sounds, for the session, which silences the scene as it leaves it, and for the platform, which hears the scene
// again once the opening film has played: AudioEventManager (audio/audio_event_manager.h) implements it.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IAudioEventManager {
public:
    virtual void SwitchSceneStopAll() = 0;
    virtual void SetGlobalAudioLitener(bool enabled) = 0;

protected:
    ~IAudioEventManager() = default;
};

}  // namespace kage
