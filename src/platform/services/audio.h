// The sound, for the tiers below the audio manager's (audio/'s AudioEventManager), which implements it
// (audio/audio_service.h). Each call is AudioEventManager's of the same name on the manager there is, and throws
// NullReference without one, as that call would; `Exists` tells whether there is one.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT AudioService {
public:
    virtual bool Exists() const = 0;
    virtual void SetGlobalAudioLitener(bool enabled) = 0;

protected:
    ~AudioService() = default;
};

}  // namespace kage
