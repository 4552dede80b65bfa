#include "base/not_built.h"

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "audio/voice_manager.h"

namespace kage {

void GameSoundManager::OnUpdate() { NOT_BUILT(); }

void VoiceManager::OnUpdate() { NOT_BUILT(); }

void VoiceManager::OnPause() { NOT_BUILT(); }

void VoiceManager::OnResume() { NOT_BUILT(); }

void AudioEventManager::SwitchSceneStopAll() { NOT_BUILT(); }

}  // namespace kage
