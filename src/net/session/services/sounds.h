// The sounds, for the session, which silences the scene as it leaves it, and for the platform, which hears the scene
// again once the opening film has played. The audio folder implements it (audio/session_sounds.h): each is
// AudioEventManager's call on the manager there is, which throws NullReference without one; `Exists` tells whether
// there is one.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT SoundService {
public:
    virtual void SwitchSceneStopAll() = 0;
    virtual bool Exists() const = 0;
    virtual void SetGlobalAudioLitener(bool enabled) = 0;

protected:
    ~SoundService() = default;
};

}  // namespace kage
