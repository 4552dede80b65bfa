/*
 * Each component turns its pointer or lifetime callbacks into posts on its own object, through one
 * helper that does nothing while there is no audio manager. The bank holder loads and unloads a
 * bank instead.
 */
#include "audio/event_sounds.h"

#include "audio/audio_event_manager.h"

namespace kage {
namespace {

// Objects come before the manager at start-up, and go after it at the end.
void Post(const SoundEventRef& event, const Component& source) {
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->PostEvent(event, source.Object());
}

}  // namespace

void UIEventSounds::Sound(Trigger happened) {
    if (happened == trigger) Post(OnPointerDownSound, *this);
}

void ObjEventSounds::OnEnabled() { Post(OnEnableSound, *this); }

void ObjEventSounds::OnDisabled() { Post(OnDisableSound, *this); }

void ObjEventSounds::OnDestroyed() { Post(OnDestrySound, *this); }

void AmbientSound::OnEnabled() { Post(OnEnableSound, *this); }

void ObjSound::React(Type happened) {
    if (happened == mPlayType) Post(mSoundEvent, *this);
    const Ref<AudioEventManager> audio = AudioEventManager::Instance();
    // Enable is left out because a sound set to play and stop on it would be stopped in the call
    // that started it.
    if (audio && happened == mStopType && happened != Type::Enable) audio->StopEvent(mSoundEvent, Object());
}

void SoundBankHolder::LoadSoundBank(std::string bankName) {
    // Kept so that OnDestroyed knows which bank to unload.
    mBankName = std::move(bankName);
    AudioEventManager::Instance()->LoadSoundBank(mBankName, false, false);
}

void SoundBankHolder::OnDestroyed() {
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance()) audio->UnLoadBank(mBankName);
}

}  // namespace kage
