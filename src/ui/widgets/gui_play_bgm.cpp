/*
 * Starts and stops the panel's audio source, setting its volume from the player's music setting
 * just before; without a settings manager the source keeps the volume it has.
 */
#include "ui/widgets/gui_play_bgm.h"

#include "common/player_prefs_manager.h"
#include "engine/audio/audio_source.h"

namespace kage {

void GUIPlayBGM::PlayBGM() {
    if (!mSound) return;
    TakeMusicVolume();
    mSound->Play();
}

void GUIPlayBGM::StopBGM() {
    if (!mSound) return;
    TakeMusicVolume();
    mSound->Stop();
}

void GUIPlayBGM::TakeMusicVolume() {
    if (const Ref<PlayerPrefsManager> settings = PlayerPrefsManager::Instance())
        mSound->SetVolume(settings->MusicVolume());
}

}  // namespace kage
