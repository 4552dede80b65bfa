/*
 * Holds the settings, voice-room and scene checks that the sound code shares. Mute changes are
 * written to the settings and then passed on: music as an event, voice to the VoiceManager if it
 * has entered a room. The scene and player queries change nothing.
 */
#include "audio/internal/sound_rules.h"

#include "audio/voice_manager.h"
#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/skill_data.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

Ref<VoiceManager> VoiceInRoom() {
    const Ref<VoiceManager> voice = VoiceManager::Instance();
    return voice && voice->IsRoomEntered() ? voice : nullptr;
}

}  // namespace

void RaiseSoundEvent(uint16_t event, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, argument);
}

void StoreMusicMute(bool mute) {
    Settings()->SetMusic(!mute);
    RaiseSoundEvent(ClientEventDefine::MusicMuteChange, mute);
}

void StoreVoiceMute(bool mute) {
    // Stored first, because EnableMic and EnableSpeaker read the mute setting back and would stay
    // off on unmuting.
    Settings()->SetVoice(!mute);
    const Ref<VoiceManager> voice = VoiceInRoom();
    // Muting turns both devices off; unmuting turns on just those whose own state is 1.
    if (voice && (mute || Settings()->MacState() == 1)) voice->EnableMic(!mute);
    if (voice && (mute || Settings()->SpeakerState() == 1)) voice->EnableSpeaker(!mute);
}

void PushVoiceVolume(float volume, int scale, int most) {
    const Ref<VoiceManager> voice = VoiceInRoom();
    if (!voice) return;
    // With scale 200 and a cap of 199, 0.5 gives 100 and 1.0 gives 199.
    const int level = std::min(Truncate(volume * static_cast<float>(scale)), most);
    voice->SetMicVolume(level);
    voice->SetSpeakerVolume(level);
}

bool IsOutOfScope(const SkillSoundInfo& row, Ref<IUnitObject> unit) {
    if (!row.mScope || !unit) return false;
    return unit->IsPlayer || (unit.As<PartnerNpcObject>() && !unit->MasterRole());
}

bool IsFightScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes && scenes->IsFightScene;
}

std::optional<int> PlayerLogicState() {
    const Shared<GameObj> player = LocalPlayerData();
    return player ? std::optional(player->QueryPropInt("LogicState")) : std::nullopt;
}

}  // namespace kage
