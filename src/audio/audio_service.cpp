/*
 * Adapts the audio manager to the AudioService interface through one shared object that holds no
 * state and looks the manager up anew.
 */
#include "audio/audio_service.h"

#include "audio/audio_event_manager.h"
#include "platform/services/audio.h"

namespace kage {
namespace {

class EventManagerAudio final : public AudioService {
public:
    bool Exists() const override { return static_cast<bool>(AudioEventManager::Instance()); }
    // Needs a live manager, so Exists must be true beforehand.
    void SetGlobalAudioLitener(bool enabled) override { AudioEventManager::Instance()->SetGlobalAudioLitener(enabled); }
};

}  // namespace

AudioService& GameAudio() {
    static EventManagerAudio audio;
    return audio;
}

}  // namespace kage
