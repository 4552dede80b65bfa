// Voice chat and voice messages.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class VoiceManager : public Manager<VoiceManager> {
public:
    void OnUpdate();
    void OnPause();
    void OnResume();
};

}  // namespace kage
