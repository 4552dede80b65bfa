// Posts the sound banks' events.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class AudioEventManager : public Manager<AudioEventManager> {
public:
    void SwitchSceneStopAll();
};

}  // namespace kage
