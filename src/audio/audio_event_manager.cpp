/*
 * Turns the game's requests for sound into calls on the sound engine. On creation it builds a
 * lasting object that carries the engine's start-up components and serves as emitter when a caller
 * names none, then loads the banks listed in one asset. Music and effects volumes are stored as 0
 * to 1 and reach the engine as parameters scaled to 100. Sounds asked for by sound id are looked
 * up as table rows, and talk voices that have a successor wait in a queue that OnFrame works
 * through. While needControllerBgm is set, some ways of playing are shut and others stay open.
 */
#include "audio/audio_event_manager.h"

#include <algorithm>

#include "audio/game_sound_manager.h"
#include "audio/internal/sound_rules.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "engine/assets/built_in_assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr std::string_view kTalkEvent = "Drama_voice";
constexpr int kExternalCodec = 2;
constexpr int kLoudestVoice = 150;
constexpr float kParameterScale = 100;

// Given to the sound engine as its loader, so that its assets come through the resource manager.
// The second value of the manager's callback is dropped.
void LoadSoundAsset(const std::string& path, std::string_view extension, bool async, SoundEngine::Loaded loaded) {
    IResManager::Instance()->LoadAsset(
        path, [loaded](const Any& asset, const Any&) { loaded(asset); }, {}, extension, true, async);
}

// The event says how to play and the file says what: one event can serve many files, each put into
// the named slot for that post.
void PostExternal(std::string_view event, Ref<SceneObject> obj, std::string_view slot, const std::string& file) {
    SoundEngine::Post(SoundEngine::IdOf(event), obj, {ExternalSource{SoundEngine::IdOf(slot), file, kExternalCodec}});
}

}  // namespace

void AudioEventManager::OnCreated() {
    InitAudioEngine();
    SetCommonBank();
}

void AudioEventManager::SetCommonBank() {
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(ResourcesDefine::mCommonSoundBankPath + "BankData",
                             {this, &AudioEventManager::LoadBankComplete}, {}, IResExtend::Asset, true, false);
    }
}

void AudioEventManager::InitAudioEngine() {
    mAttachObj = SceneObject::Create("SoundEngine");
    mAttachObj->KeepAcrossScenes();
    mAttachObj->SetActive(false);
    // The object is inactive while its parts are added, and is activated only once the initializer
    // has its settings and loader. Without settings it is left inactive.
    const Ref<SoundEngineInitializer> initializer = mAttachObj->AddComponent<SoundEngineInitializer>();
    mAttachObj->AddComponent<SoundEngineTerminator>();
    initializer->settings = BuiltInAssets::Load<SoundEngineSettings>("SoundEngineSettings");
    initializer->loader = &LoadSoundAsset;
    if (initializer->settings) mAttachObj->SetActive(true);

    mGlobalListener = mAttachObj->AddComponent<AudioListener>();
    if (GlobalData::PlayStartCG) SetGlobalAudioLitener(false);
}

void AudioEventManager::LoadBankComplete(const Any& asset, const Any&) {
    mCommonSoundBanks = asset.As<Shared<SoundBankUtil>>();
    if (!mCommonSoundBanks) return;
    // The start banks go first and are not loaded asynchronously. With the list still empty, the
    // first of them becomes its head, the entry that RemoveAllBank spares.
    LoadSoundBank(mCommonSoundBanks->mStartGameBank, true);
    LoadSoundBank(mCommonSoundBanks->mCommonBank, false);
}

void AudioEventManager::OnDestroyed() {
    // The music is stopped while its object still exists, since the stop is addressed to that
    // object.
    ClearSceneBgm();
    SceneObject::Destroy(mBgmOgj);
    SceneObject::Destroy(mAttachObj);
    RemoveAllBank();
}

// Goes from the newest bank back. The loop ends because UnLoadBank takes each name off the list,
// and LoadBank lets in neither empty names nor duplicates.
void AudioEventManager::RemoveAllBank() {
    // The first bank stays until the sound engine itself ends.
    while (mSoundBankList.Count() > 1) UnLoadBank(mSoundBankList.Last());
}

void AudioEventManager::SetGlobalAudioLitener(bool enabled) {
    if (mGlobalListener) mGlobalListener->SetEnabled(enabled);
}

float AudioEventManager::MusicVolume() const { return Settings()->MusicVolume(); }

// The volume is stored even while the music is muted, so that unmuting can bring it back. A volume
// of 1.5 is stored as 1 and heard as 100, or as 0 under the mute.
void AudioEventManager::SetMusicVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Settings()->SetMusicVolume(volume);
    SetMusicValue(MuteMusic() ? 0 : volume);
}

bool AudioEventManager::MuteMusic() const { return Settings()->Music() == 0; }

void AudioEventManager::SetMuteMusic(bool mute) {
    StoreMusicMute(mute);
    SetMusicValue(mute ? 0 : MusicVolume());
}

float AudioEventManager::AudioVolume() const { return Settings()->AudioVolume(); }

void AudioEventManager::SetAudioVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Settings()->SetAudioVolume(volume);
    SetAudioSwitch();
}

bool AudioEventManager::MuteAudio() const { return Settings()->Audio() == 0; }

void AudioEventManager::SetMuteAudio(bool mute) { SetAudioValue(mute ? 0 : AudioVolume()); }

float AudioEventManager::VoiceVolume() const {
    PushVoiceVolume(Settings()->VoiceVolume(), kLoudestVoice, kLoudestVoice);
    return Settings()->VoiceVolume();
}

void AudioEventManager::SetVoiceVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Settings()->SetVoiceVolume(volume);
    PushVoiceVolume(volume, kLoudestVoice, kLoudestVoice);
}

bool AudioEventManager::MuteVoice() const { return Settings()->Voice() == 0; }

void AudioEventManager::SetMuteVoice(bool mute) { StoreVoiceMute(mute); }

// The banks spell the parameters so.
void AudioEventManager::SetMusicValue(float v) { SoundEngine::SetParameter("Music_Volome", v * kParameterScale); }

void AudioEventManager::SetVoiceValue(float v) { SoundEngine::SetParameter("Voice_Volome", v * kParameterScale); }

// The voice parameter is overwritten here too, so a level set through SetVoiceValue lasts only
// until the next call: 0.5 sends 50 to both.
void AudioEventManager::SetAudioValue(float v) {
    SoundEngine::SetParameter("SFX_Volome", v * kParameterScale);
    SetVoiceValue(v);
}

void AudioEventManager::InitMusicSwitch() {
    SetMusicSwitch();
    SetAudioSwitch();
}

void AudioEventManager::SetTimeOfDayValue(int hour) {
    SoundEngine::SetParameter("Time_of_day", static_cast<float>(std::clamp(hour, 0, 24)));
}

// Silencing leaves the stored volumes and mutes alone, which is why false can rebuild both levels
// from the settings.
void AudioEventManager::SetApplicationFocus(bool flag) {
    if (!flag) return InitMusicSwitch();
    SetMusicValue(0);
    SetAudioValue(0);
}

uint32_t AudioEventManager::PostEvent(std::string_view name, Ref<SceneObject> obj) {
    return name.empty() ? 0 : PostEvent(SoundEngine::IdOf(name), obj);
}

// An id of 0 means no event and is never posted. A null object becomes the global emitter.
uint32_t AudioEventManager::PostEvent(uint32_t eventId, Ref<SceneObject> obj) {
    return eventId == 0 ? 0 : SoundEngine::Post(eventId, Emitter(obj));
}

// Only this overload is shut while needControllerBgm is set. Posts by name or id still go out, and
// the mute and stop events depend on that.
uint32_t AudioEventManager::PostEvent(const SoundEventRef& soundEvent, Ref<SceneObject> obj) {
    return needControllerBgm ? 0 : PostEvent(soundEvent.name, obj);
}

// Not held back by needControllerBgm, so a sound that began earlier can still be stopped.
void AudioEventManager::StopEvent(const SoundEventRef& soundEvent, Ref<SceneObject> obj) {
    if (!soundEvent.name.empty()) ExecuteActionOnEvent(soundEvent.name, SoundActionKind::Stop, obj);
}

SoundResult AudioEventManager::ExecuteActionOnEvent(std::string_view name, SoundActionKind action,
                                                    Ref<SceneObject> obj) {
    return SoundEngine::Execute(SoundEngine::IdOf(name), action, Emitter(obj));
}

void AudioEventManager::SetState(std::string_view group, std::string_view state) {
    if (!group.empty()) SoundEngine::SetState(SoundEngine::IdOf(group), SoundEngine::IdOf(state));
}

SoundResult AudioEventManager::SetSwitch(std::string_view group, std::string_view state, Ref<SceneObject> obj) {
    return SetSwitch(SoundEngine::IdOf(group), SoundEngine::IdOf(state), obj);
}

SoundResult AudioEventManager::SetSwitch(uint32_t group, uint32_t state, Ref<SceneObject> obj) {
    return SoundEngine::SetSwitch(group, state, Emitter(obj));
}

// Posts no stop for the scene music, whose object is kept across scenes.
void AudioEventManager::SwitchSceneStopAll() {
    StopAudio();
    StopVoice();
    StopAMB();
}

void AudioEventManager::PlayAudio(int soundId, Ref<SceneObject> obj) {
    if (!needControllerBgm) PlayAudio(SkillData::GetSkillSoundInfo(soundId), obj, false);
}

// The callback hears only of events posted here. A missing row, muted effects or an external row
// returns before it, and for an external row stopLast has no effect either.
void AudioEventManager::PlayAudio(Shared<SkillSoundInfo> row, Ref<SceneObject> obj, bool stopLast, Posted callback) {
    if (!row || MuteAudio()) return;
    if (row->mExternalStatus) return PlayExternalAudio(row, obj);
    if (stopLast) StopAudio(obj);
    PostEvent(row->mSoundEvent, obj);
    callback(row->mSoundEvent);
}

void AudioEventManager::PlayAudio(int soundId, Ref<SceneTransform> transform, bool stopLast, Posted callback) {
    PlayAudio(SkillData::GetSkillSoundInfo(soundId), transform ? transform->Object() : nullptr, stopLast, callback);
}

void AudioEventManager::PlayAudio(int soundId, Ref<IUnitObject> unit, bool stopLast, Posted callback) {
    const Shared<SkillSoundInfo> row = SkillData::GetSkillSoundInfo(soundId);
    // The scope is judged here because the overload called next sees only the object and no longer
    // knows the unit.
    if (row && !IsOutOfScope(*row, unit)) PlayAudio(row, unit ? unit->Object() : nullptr, stopLast, callback);
}

void AudioEventManager::PlayExternalAudio(Shared<SkillSoundInfo> row, Ref<SceneObject> obj) {
    PostExternal(row->mSoundEvent, Emitter(obj), row->mExternalName, row->mSoundName);
}

void AudioEventManager::PlayTalkVoice(int soundId, Ref<SceneObject> obj, bool stopLast) {
    if (MuteAudio()) return;
    // Resolved before anything is queued, so that the stop, the post and any follow-up address the
    // same object.
    obj = Emitter(obj);
    const Shared<SkillSoundInfo> row = SkillData::GetSkillSoundInfo(soundId);
    if (!row) return LogManager::LogError("PlayAudio null:", soundId);

    // With stopLast, each queued voice is stopped and its follow-up dropped, whatever object it is
    // on. Otherwise only the talk event on this object is stopped, and the queue stays as it is.
    if (stopLast) {
        StopVoice(obj);
        ClearVoiceAudio();
    } else {
        ExecuteActionOnEvent(kTalkEvent, SoundActionKind::Stop, obj);
    }

    std::string file = row->mSoundName;
    if (row->mUserRoleJob) {
        const List<std::string> entry = Split(WithRoleSexGetSoundName(row), ',');
        // Three parts are logged but the first two are still used; fewer than two end the call. An
        // entry "hello,2.5" gives the file hello and 2.5 seconds.
        if (entry.Count() != 2) LogManager::LogError("External Audio by role sex error:", soundId);
        if (entry.Count() < 2) return;
        file = entry[0];
        // Written into the row because OnFrame reads the length from there.
        row->mSoundTime = FloatOr(entry[1]);
    }
    if (file.empty()) return;
    // A row with no length is not queued: OnFrame would find it finished at once and start the
    // next voice over it.
    if (row->mNextSoundId > 0 && row->mSoundTime > 0) mVoiceCheck.Add({row, obj});
    PostExternal(kTalkEvent, obj, "External_Source", file);
}

void AudioEventManager::PlayTalkVoice(int soundId, Ref<IUnitObject> unit, bool stopLast) {
    PlayTalkVoice(soundId, unit ? unit->Object() : nullptr, stopLast);
}

std::string AudioEventManager::WithRoleSexGetSoundName(Shared<SkillSoundInfo> row) const {
    const Ref<RoleObject> player = LocalPlayer();
    // Jobs count from 1 and entries from 0: with "a,1;b,2", job 2 gets "b,2".
    return player ? Split(row->mJobExternalNames, ';').Get(player->Job - 1) : "";
}

void AudioEventManager::ClearVoiceAudio() {
    while (!mVoiceCheck.IsEmpty()) {
        // The entry leaves the queue even if its object has gone, so the loop always ends.
        if (const Ref<SceneObject> obj = mVoiceCheck.RemoveLast().obj)
            ExecuteActionOnEvent(kTalkEvent, SoundActionKind::Stop, obj);
    }
}

void AudioEventManager::OnFrame() {
    // Runs backwards so that a removal shifts only entries already visited. If the middle one of
    // three ends, its follow-up is added at index 2, behind the walk, and gains no time this
    // frame.
    for (int index = mVoiceCheck.Count() - 1; mVoiceCheck.HasIndex(index); --index) {
        if ((mVoiceCheck[index].curTime += Time::Delta()) < mVoiceCheck[index].soundInfo->mSoundTime) continue;
        // Taken out by value, since PlayTalkVoice may add to the list and move its entries.
        const VoiceCheck ended = mVoiceCheck.RemoveAt(index);
        if (ended.soundInfo->mNextSoundId != 0) PlayTalkVoice(ended.soundInfo->mNextSoundId, ended.obj, false);
    }
}

void AudioEventManager::PlaySceneBGM(int soundId) {
    const Shared<SkillSoundInfo> row = SkillData::GetSkillSoundInfo(soundId);
    if (!row) return LogManager::LogError("SkillSoundInfo null:", soundId);
    // Compared by event and not by id, so two rows that share an event count as the same music,
    // which plays on without a restart.
    if (row->mSoundEvent == mBgmEventName) return;

    if (!mBgmOgj) {
        mBgmOgj = SceneObject::Create("SceneMusic");
        mBgmOgj->KeepAcrossScenes();
    }
    mBgmEventName = row->mSoundEvent;
    mPlayingBgmId = PostEvent(mBgmEventName, mBgmOgj);
}

void AudioEventManager::ClearSceneBgm() {
    if (mBgmEventName.empty() || !mBgmOgj) return;
    // The name is emptied as it is handed over; if it stayed, PlaySceneBGM would take the stopped
    // music for playing and refuse to start it again.
    ExecuteActionOnEvent(std::exchange(mBgmEventName, {}), SoundActionKind::Stop, mBgmOgj);
}

void AudioEventManager::PauseSceneBGM() {
    if (mBgmOgj) PostEvent("Music_mute", mBgmOgj);
}

void AudioEventManager::ResumeSceneBGM() {
    if (mBgmOgj) PostEvent("Music_unmute", mBgmOgj);
}

void AudioEventManager::SetAudioStatus(bool paused) {
    paused ? PauseSceneBGM() : ResumeSceneBGM();
    paused ? PauseAudio() : ResumeAudio();
    paused ? PauseVoice() : ResumeVoice();
}

void AudioEventManager::SetAllMusicStatus(bool paused) {
    // While a cutscene holds the sound, a general pause or resume must not undo what it chose.
    if (!needControllerBgm) SetAudioStatus(paused);
}

void AudioEventManager::ControllerBGMStatus(bool flag, bool state) {
    needControllerBgm = flag;
    // Noted at the take-over and cleared only after use. When the sound is given back, the effects
    // stay silent if they were muted then or are muted now.
    if (flag) restoreMute = MuteAudio();
    GameSoundManager::Instance()->UpdateMuteAudio = flag;
    SetMuteAudio(MuteAudio() || restoreMute);
    if (!flag) restoreMute = false;
    state ? PauseSceneBGM() : ResumeSceneBGM();
}

void AudioEventManager::LoadSoundBank(const List<std::string>& names, bool isStart) {
    // Walks a snapshot, so a change to the list during a load cannot disturb the loop. The start
    // banks are the ones loaded synchronously.
    for (const std::string& name : names.Snapshot()) LoadBank(name, !isStart, nullptr);
}

void AudioEventManager::LoadSoundBank(std::string name, bool, bool) { LoadBank(std::move(name), false, nullptr); }

void AudioEventManager::LoadBankAsync(std::string name, BankLoaded callback) {
    LoadBank(std::move(name), true, std::move(callback));
}

void AudioEventManager::LoadBank(std::string name, bool async, BankLoaded callback) {
    if (name.empty()) return;
    // Listed before the engine is asked, as the move below gives the name away. A repeated request
    // adds no second entry but still reaches the engine.
    mSoundBankList.AddUnique(name);
    SoundEngine::LoadBank(std::move(name), async, std::move(callback));
}

void AudioEventManager::UnLoadBank(std::string name) {
    if (name.empty()) return;
    mSoundBankList.Remove(name);
    SoundEngine::UnloadBank(name);
}

}  // namespace kage
