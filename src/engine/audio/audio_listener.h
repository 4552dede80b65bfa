// The ears of the game.
#pragma once

#include "engine/core/component.h"

namespace kage {

class AudioListener : public Component {
public:
    // Of the enabled ones, the one enabled last. With none, every sound is heard as if from close by.
    PROPERTY static Ref<AudioListener> Current();

    // Of everything, from 0 to 1.
    PROPERTY static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace kage
