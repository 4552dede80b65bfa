// Posts the sound banks' events.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class AudioEventManager : public Manager<AudioEventManager> {
public:
    void SwitchSceneStopAll();
    // Gives the playing id, or 0.
    uint32_t PostEvent(std::string_view name, Ref<SceneObject> obj);

    void PlaySceneBGM(int bgmId);
    void SetAllMusicStatus(bool paused);
};

}  // namespace kage
