/*
 * Passes the session's sound requests to the current AudioEventManager through one static adapter,
 * made on first use; Exists must hold before the other two calls, which use the manager unchecked.
 */
#include "audio/session_sounds.h"

#include "audio/audio_event_manager.h"
#include "net/session/services/sounds.h"

namespace kage {
namespace {

class AudioEventSounds final : public SoundService {
public:
    void SwitchSceneStopAll() override { AudioEventManager::Instance()->SwitchSceneStopAll(); }
    bool Exists() const override { return static_cast<bool>(AudioEventManager::Instance()); }
    void SetGlobalAudioLitener(bool enabled) override { AudioEventManager::Instance()->SetGlobalAudioLitener(enabled); }
};

}  // namespace

SoundService& SessionSounds() {
    static AudioEventSounds sounds;
    return sounds;
}

}  // namespace kage
