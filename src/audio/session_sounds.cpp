#include "audio/session_sounds.h"

#include "audio/audio_event_manager.h"
#include "net/session/services/sounds.h"

namespace kage {
namespace {

class AudioEventSounds final : public SoundService {
public:
    void SwitchSceneStopAll() override { AudioEventManager::Instance()->SwitchSceneStopAll(); }
};

}  // namespace

SoundService& SessionSounds() {
    static AudioEventSounds sounds;
    return sounds;
}

}  // namespace kage
