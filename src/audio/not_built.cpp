/*
 * Defines functions of three sound managers whose work is a call of NOT_BUILT; where a result is
 * due and execution continues, PostEvent answers 0 and MuteAudio answers false, which callers read
 * as not muted.
 */
#include "base/not_built.h"

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "audio/voice_manager.h"

namespace kage {

uint32_t AudioEventManager::PostEvent(std::string_view, Ref<SceneObject>) {
    NOT_BUILT();
    return 0;
}

bool GameSoundManager::MuteAudio() const {
    NOT_BUILT();
    return false;
}

void GameSoundManager::OnUpdate() { NOT_BUILT(); }

void VoiceManager::OnUpdate() { NOT_BUILT(); }

void VoiceManager::OnPause() { NOT_BUILT(); }

void VoiceManager::OnResume() { NOT_BUILT(); }

void AudioEventManager::SwitchSceneStopAll() { NOT_BUILT(); }

void AudioEventManager::PlaySceneBGM(int) { NOT_BUILT(); }

void AudioEventManager::SetAllMusicStatus(bool) { NOT_BUILT(); }

}  // namespace kage
