/*
 * Plays interface sounds as one-shots on the sound manager's source, unless muted or repeated too
 * soon. The requested volume is multiplied by the player's audio setting and, during a fight, by
 * the manager's UISoundDel. The last clip and its time are shared by all callers, so the repeat
 * check spans the whole interface.
 */
#include "ui/widgets/gui_tool.h"

#include "audio/game_sound_manager.h"
#include "base/math.h"
#include "common/player_prefs_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "unit/registry/local_player.h"

namespace kage {

namespace {

constexpr double kRepeatSeconds = 0.1;
constexpr float kQuietest = 0.01f;
constexpr std::string_view kVolumeKey = "Sound";

// Weak, so that remembering a clip does not keep it in memory.
std::weak_ptr<AudioClip> gLastClip;
double gLastTimestamp = 0;

// Holds in a fight scene, and in any other scene while the player's LogicState is not 0.
bool IsFighting() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (scenes && scenes->IsFightScene) return true;
    const Shared<GameObj> player = LocalPlayerData();
    return player && player->QueryPropInt("LogicState") != 0;
}

}  // namespace

Ref<AudioSource> GUITool::PlaySound(Shared<AudioClip> clip, float volume, float) {
    const Ref<GameSoundManager> sounds = GameSoundManager::Instance();
    if (!sounds || sounds->MuteAudio()) return nullptr;
    // Only the latest clip is compared: A, B, A within 0.1 s passes three times, A, A only once.
    if (clip == gLastClip.lock().get() && Time::Now() < gLastTimestamp + kRepeatSeconds) return nullptr;
    gLastClip = clip.Pointer();
    gLastTimestamp = Time::Now();

    if (const Ref<PlayerPrefsManager> settings = PlayerPrefsManager::Instance()) volume *= settings->AudioVolume();
    if (IsFighting()) volume *= sounds->UISoundDel();
    // A request of 0.5 with a setting of 0.5 and a fight factor of 0.5 plays at 0.125; a product
    // of 0.01 or less is not played.
    if (clip && volume > kQuietest && sounds->AudioS) sounds->AudioS->PlayOneShot(clip, volume);
    return nullptr;
}

bool GUITool::GetActive(Ref<SceneObject> element) { return element && element->ActiveInHierarchy(); }

// A volume outside silence and full, which a script may set or an older run may have kept, reads as the nearest end,
// as the settings window's volumes do.
float GUITool::soundVolume() { return Math::Clamp01(Preferences::GetFloat(kVolumeKey, 1)); }

void GUITool::SetsoundVolume(float volume) {
    volume = Math::Clamp01(volume);
    // Compares with the raw stored value, so a kept 1.5 is overwritten by 1 although soundVolume
    // already reads it as 1.
    if (volume != Preferences::GetFloat(kVolumeKey, 1)) Preferences::SetFloat(kVolumeKey, volume);
}

}  // namespace kage
