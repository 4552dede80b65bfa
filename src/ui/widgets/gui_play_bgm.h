// A panel's own music, which plays while the panel is shown.
#pragma once

#include "engine/core/component.h"

namespace kage {

class AudioSource;

class GUIPlayBGM : public Component {
public:
    SAVED Ref<AudioSource> mSound;

    void PlayBGM();
    void StopBGM();

private:
    void TakeMusicVolume();
};

}  // namespace kage
