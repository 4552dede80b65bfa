// What the two sound managers have in common.
#pragma once

#include "base/any.h"
#include "common/player_prefs_manager.h"

namespace kage {

class IUnitObject;
struct SkillSoundInfo;

inline Ref<PlayerPrefsManager> Settings() { return PlayerPrefsManager::Instance(); }

// Does nothing while there is no event bus.
void RaiseSoundEvent(uint16_t event, const Any& argument = {});
void StoreMusicMute(bool mute);
// These two also reach the voice room, while the player is in one.
void StoreVoiceMute(bool mute);
void PushVoiceVolume(float volume, int scale, int most);

// A scoped row is not played for other players and their partners.
bool IsOutOfScope(const SkillSoundInfo& row, Ref<IUnitObject> unit);
bool IsFightScene();
// Nothing without a local player.
std::optional<int> PlayerLogicState();

}  // namespace kage
