// The sounds, for the session, which silences the scene as it leaves it. The audio folder implements it
// (audio/session_sounds.h): AudioEventManager's call on the manager there is, which throws NullReference without one.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT SoundService {
public:
    virtual void SwitchSceneStopAll() = 0;

protected:
    ~SoundService() = default;
};

}  // namespace kage
