/*
 * Plays sound effects from pooled templates, and one scene music that fades in and out. An effect
 * request finds its table row, silences other groups, then reuses an idle SoundCheck of the same
 * path or loads the template; when the source ends, SoundCheck::OnFrame hands it back through
 * AddPool. A music request waits in waitingPath and waitingVolume until LoadNewMusic installs it,
 * at once or after FadeOut has removed the old music. The fades advance in OnTickFunc, which
 * depends on regular OnUpdate calls; mAdd and mReduce give the direction.
 */
#include "audio/game_sound_manager.h"

#include <algorithm>

#include "audio/internal/sound_rules.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "config/core/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr int kMostIdleSounds = 6;
// With these steps a fade from 0 to full volume takes about 34 ticks, or 1.7 seconds, and the
// usual fade-out from full about 20 ticks, or 1 second.
constexpr float kFadeTickSeconds = 0.05f;
constexpr float kFadeInStep = 0.03f;
constexpr float kUsualFadeOutStep = 0.05f;
constexpr int kVoiceScale = 200;
constexpr int kLoudestVoice = 199;

Vector3 PlaceOf(Ref<IUnitObject> unit) { return unit ? unit->Transform()->Position() : Vector3{}; }

// `loaded` is not called for a missing template.
void LoadTemplate(const std::string& path, Delegate<void(Ref<SceneObject>)> loaded) {
    const auto complete = [loaded](const Any& asset, const Any&) {
        if (const auto original = asset.As<Ref<SceneObject>>()) loaded(original);
    };
    IResManager::Instance()->LoadAsset(path, complete, {}, IResExtend::Prefab, true, true);
}

}  // namespace

void SoundCheck::Mute() {
    if (AUS) AUS->SetVolume(0);
}

void SoundCheck::OnFrame() {
    const Ref<GameSoundManager> sounds = GameSoundManager::Instance();
    if (!AUS || !sounds) return;
    if (!AUS->IsPlaying()) return sounds->AddPool(this, true);
    if (sounds->UpdateMuteAudio) Mute();
}

void GameSoundManager::OnCreated() {
    mParent = SceneObject::Create("Sound")->Transform();
    mParent->Object()->KeepAcrossScenes();

    AudioS = SceneObject::Create("UISoundBroadcaster")->AddComponent<AudioSource>();
    AudioS->PlayOnEnable = false;
    AudioS->Object()->KeepAcrossScenes();

    mDC = MakeShared<DelayCall>(DelayCall::OnTick(this, &GameSoundManager::OnTickFunc), kFadeTickSeconds, false, true);
    mDC->Play();
}

void GameSoundManager::OnDestroyed() {
    if (mParent) SceneObject::Destroy(mParent->Object());
    if (AudioS) SceneObject::Destroy(AudioS->Object());
}

void GameSoundManager::OnUpdate() { mDC->OnUpdate(); }

bool GameSoundManager::MuteMusic() const { return Settings()->Music() == 0; }

void GameSoundManager::SetMuteMusic(bool mute) {
    // Stored first, because ResumeSceneBGM starts nothing unless the setting already reads 1.
    StoreMusicMute(mute);
    mute ? PauseSceneBGM() : ResumeSceneBGM();
}

float GameSoundManager::MusicVolume() const { return Settings()->MusicVolume(); }

void GameSoundManager::SetMusicVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Settings()->SetMusicVolume(volume);
    RaiseSoundEvent(ClientEventDefine::MusicVolumeChange);
    // A row volume of 0.8, a setting of 0.5 and a scene factor of 0.5 give 0.2. A running fade
    // carries on from the value set here.
    if (mSceneBgSound) mSceneBgSound->SetVolume(mSceneBgVolume * volume * mSceneFactor);
}

bool GameSoundManager::MuteAudio() const { return Settings()->Audio() == 0; }

void GameSoundManager::SetMuteAudio(bool mute) { Settings()->SetAudio(!mute); }

float GameSoundManager::AudioVolume() const { return Settings()->AudioVolume(); }

void GameSoundManager::SetAudioVolume(float volume) { Settings()->SetAudioVolume(std::clamp(volume, 0.0f, 1.0f)); }

bool GameSoundManager::MuteVoice() const { return Settings()->Voice() == 0; }

void GameSoundManager::SetMuteVoice(bool mute) { StoreVoiceMute(mute); }

float GameSoundManager::VoiceVolume() const {
    PushVoiceVolume(Settings()->VoiceVolume(), kVoiceScale, kLoudestVoice);
    return Settings()->VoiceVolume();
}

void GameSoundManager::SetVoiceVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Settings()->SetVoiceVolume(volume);
    PushVoiceVolume(volume, kVoiceScale, kLoudestVoice);
}

// Splits a text such as "0.5,0.8,0.6" into the scene, skill and interface factors. With fewer than
// three parts the factors stay 0 and the next call tries again.
void GameSoundManager::CheckSoundLevelData() {
    if (mSoundLevelDataInited) return;
    const List<std::string> factors = Split(GameData::GetGameData("SoundVolumeDel").value_or(""), ',');
    if (factors.Count() < 3) return;
    mSceneFactor = FloatOr(factors[0]);
    mSkillFactor = FloatOr(factors[1]);
    mInterfaceFactor = FloatOr(factors[2]);
    mSoundLevelDataInited = true;
}

// Loads the factors on the way, since the volume of a skill sound needs mSkillFactor. With
// zeroIsSilence, a missing row for id 0 is not logged as an error.
Shared<SkillSoundInfo> GameSoundManager::FindRow(int soundId, bool zeroIsSilence) {
    CheckSoundLevelData();
    const Shared<SkillSoundInfo> row = SkillData::GetSkillSoundInfo(soundId);
    if (!row && !(zeroIsSilence && soundId == 0)) LogManager::LogError("PlayAudio null:", soundId);
    return row;
}

// The caller's volume replaces the row's here, and the row's scope is not checked.
void GameSoundManager::PlayAudio(int soundId, Ref<IUnitObject> iobj, float volume, bool stopLast, Started callback) {
    if (const auto row = FindRow(soundId, false)) PlayRow(row, PlaceOf(iobj), volume, stopLast, callback);
}

void GameSoundManager::PlayAudio(int soundId, Ref<IUnitObject> iobj, bool stopLast, Started callback) {
    const auto row = FindRow(soundId, true);
    if (row && !IsOutOfScope(*row, iobj)) PlayRow(row, PlaceOf(iobj), row->mVolume, stopLast, callback);
}

void GameSoundManager::PlayAudio(int soundId, Vector3 vec, bool stopLast, Started callback) {
    if (const auto row = FindRow(soundId, true)) PlayRow(row, vec, row->mVolume, stopLast, callback);
}

// Silences the other groups before the mute setting is looked at, so they fall silent even if the
// new sound is not played. The public overloads that take a row skip this step.
void GameSoundManager::PlayRow(Shared<SkillSoundInfo> row, Vector3 position, float volume, bool stopLast,
                               Started callback) {
    CheckAudioGroup(row->mGroup);
    PlayAudio(row, position, volume, row->mGroup, row->mIsSkillSound, stopLast, callback);
}

void GameSoundManager::PlayAudio(Shared<SkillSoundInfo> soundInfo, Ref<IUnitObject> iobj, float volume, int group,
                                 bool isSkill, bool stopLast, Started callback) {
    PlayAudio(soundInfo, PlaceOf(iobj), volume, group, isSkill, stopLast, callback);
}

void GameSoundManager::PlayAudio(Shared<SkillSoundInfo> soundInfo, Vector3 playPos, float volume, int group,
                                 bool isSkill, bool stopLast, Started callback) {
    const std::string path = ResourcesDefine::mSkillSoundPath + soundInfo->mSkillSoundPath;
    // Comes before the check of the setting, so stopLast works even when the new sound is not
    // started.
    if (stopLast) StopAllAudio();
    if (Settings()->Audio() != 1) return;

    // Runs at once for an idle sound, or when the template has loaded. It holds copies, so the row
    // outlives the load and the position stays that of the request.
    const auto start = [=, this](Ref<SoundCheck> sound) {
        sound->Transform()->SetPosition(playPos);
        sound->Object()->SetActive(true);
        sound->Group = group;
        sound->mSoundId = soundInfo->mSoundId;
        // Without a local player the state is empty, which does not equal 0, so mSkillFactor is
        // left out. Volume 0.8, setting 0.5 and factor 0.5 give a skill sound 0.2 out of combat
        // and 0.4 in it.
        const bool skillOutOfCombat = isSkill && !IsFightScene() && PlayerLogicState() == 0;
        sound->AUS->SetVolume(volume * AudioVolume() * (skillOutOfCombat ? mSkillFactor : 1));
        sound->AUS->Play();
        mPlayingList.Add(sound);
        callback(sound->Object());
    };
    if (List<Ref<SoundCheck>>* idle = mAudioPool.Find(path); idle && !idle->IsEmpty()) {
        if (const Ref<SoundCheck> sound = idle->RemoveAt(0)) return start(sound);
    }

    const auto instantiate = [=, this](Ref<SceneObject> original) {
        // Asked again, because the player may have muted sounds during the load. The callback is
        // then not called.
        if (MuteAudio()) return;
        if (!original->GetComponent<AudioSource>()) return LogManager::LogError("no audio source in ", path);
        const Ref<SoundCheck> sound = SceneObject::Instantiate(original, mParent)->AddComponent<SoundCheck>();
        sound->AUS = sound->GetComponent<AudioSource>();
        sound->Path = path;
        start(sound);
    };
    LoadTemplate(path, {this, instantiate});
}

// Starting group 2 silences the playing sounds of groups 1 and 3 but leaves those of 2 and 0.
// Starting group 0 silences nothing.
void GameSoundManager::CheckAudioGroup(int group) {
    for (const Ref<SoundCheck> sound : mPlayingList) {
        if (group != 0 && sound && sound->Group != 0 && sound->Group != group) sound->Mute();
    }
}

// Volume 0 also breaks a chain, since AddPool starts a row's next sound only after an audible one.
void GameSoundManager::StopAllAudio() {
    for (const Ref<SoundCheck> sound : mPlayingList) {
        if (sound) sound->Mute();
    }
}

// For a sound that is already idle, a second call just applies `inactive`, so the sound is not
// listed twice and its next sound is not started twice.
void GameSoundManager::AddPool(Ref<SoundCheck> sc, bool inactive) {
    if (!sc) return;
    // A cancelled skill returns its sounds, whether or not they have ended and come back by themselves.
    if (!mAudioPool[sc->Path].Contains(sc)) {
        const Shared<SkillSoundInfo> row = SkillData::GetSkillSoundInfo(sc->mSoundId);
        // Runs before sc is pooled, so the next sound cannot be handed sc itself. It passes
        // stopLast, which silences the other playing sounds.
        if (sc->AUS && sc->AUS->Volume() > 0 && row && row->mNextSoundId > 0)
            PlayAudio(row->mNextSoundId, sc->Transform()->Position(), true);
        mPlayingList.RemoveIf([&](Ref<SoundCheck> playing) { return !playing || playing == sc; });

        List<Ref<SoundCheck>>& idle = mAudioPool[sc->Path];
        if (idle.Count() < kMostIdleSounds) {
            idle.Add(sc);
        } else {
            SceneObject::Destroy(sc->Object());
        }
    }
    if (inactive) sc->Object()->SetActive(false);
}

// Destroys the idle sounds but only forgets the playing ones, which return through AddPool when
// they end. mSceneBgObj is kept, so a later ClearSceneBg still destroys the music's object.
void GameSoundManager::Clear() {
    for (const auto& [path, idle] : mAudioPool) {
        for (const Ref<SoundCheck> sound : idle) {
            if (sound) SceneObject::Destroy(sound->Object());
        }
    }
    mAudioPool.Clear();
    mPlayingList.Clear();
    mSceneBgSound = nullptr;
}

void GameSoundManager::PlaySceneBGM(int bgmId) {
    const Shared<SkillSoundInfo> row = SkillData::GetSkillSoundInfo(bgmId);
    if (!row) return LogManager::LogError("SkillSoundInfo null:", bgmId);
    PlaySceneBGM(ResourcesDefine::mSkillSoundPath + row->mSkillSoundPath, true, row->mVolume);
}

void GameSoundManager::LoadingSceneBGM(int bgmId) {
    if (SkillData::GetSkillSoundInfo(bgmId)) PauseMusic = true;
    PlaySceneBGM(bgmId);
}

void GameSoundManager::PlaySceneBGM(std::string path, bool isLoop, float valume) {
    if (path.empty()) return;
    mIsLoop = isLoop;
    // A later request overwrites these fields, so of several waiting requests the latest is
    // installed.
    waitingPath = std::move(path);
    waitingVolume = valume;
    mSceneBgSound ? ResumeSceneBGM() : LoadNewMusic();
}

// With PauseMusic set, a playing music stops where it is; otherwise it fades. One that is not
// playing gives way at once to a different waiting music. At speed 0.1 a volume of 0.5 is gone
// after about five ticks, or 0.25 seconds.
void GameSoundManager::PauseSceneBGM(float speed) {
    if (!mSceneBgSound) return;
    if (!mSceneBgSound->IsPlaying()) {
        if (NeedLoadMusic()) LoadNewMusic();
    } else if (PauseMusic) {
        mSceneBgSound->Pause();
    } else {
        mFadeOutStep = speed == 0 ? kUsualFadeOutStep : speed;
        mAdd = false;
        mReduce = true;
    }
}

void GameSoundManager::ResumeSceneBGM() {
    if (mSceneBgSound && Settings()->Music() == 1 && !mSceneBgSound->IsPlaying()) StartMusic();
}

// Needs mSceneBgSound. The fade-in begins at the source's present volume, and clearing mReduce
// keeps the two fades from working against each other.
void GameSoundManager::StartMusic() {
    mSceneBgSound->Play();
    mAdd = true;
    mReduce = false;
}

// mSceneSoundPath stays, so NeedLoadMusic goes on comparing with the music installed last.
void GameSoundManager::ClearSceneBg() {
    SceneObject::Destroy(std::exchange(mSceneBgObj, nullptr));
    mSceneBgSound = nullptr;
}

void GameSoundManager::OnTickFunc(const List<Any>&) {
    if (mAdd && mSceneBgSound) FadeIn();
    if (mReduce && mSceneBgSound) FadeOut();
}

// With row volume 1, setting 0.5 and factor 0.5 the target is 0.25. From 0, eight ticks reach
// 0.24; the ninth would reach 0.27, so it is held at 0.25 and mAdd is cleared.
void GameSoundManager::FadeIn() {
    const float target = std::min(mSceneBgVolume * MusicVolume() * mSceneFactor, 1.0f);
    const float volume = mSceneBgSound->Volume() + kFadeInStep;
    mSceneBgSound->SetVolume(std::min(volume, target));
    mAdd = volume < target;
}

void GameSoundManager::FadeOut() {
    mSceneBgSound->SetVolume(mSceneBgSound->Volume() - mFadeOutStep);
    if (mSceneBgSound->Volume() > 0) return;

    // A speed given to PauseSceneBGM holds for one fade.
    mFadeOutStep = kUsualFadeOutStep;
    mSceneBgSound->Stop();
    ClearSceneBg();
    Clear();
    mReduce = false;
    if (NeedLoadMusic()) LoadNewMusic();
}

void GameSoundManager::LoadNewMusic() {
    if (waitingPath.empty()) return;
    const auto install = [this, path = waitingPath, volume = waitingVolume](Ref<SceneObject> original) {
        // The fade-in target is multiplied by mSceneFactor, which is 0 until this has read it.
        CheckSoundLevelData();
        // Another music was requested during the load, so this result is dropped.
        if (path != waitingPath) return;
        if (!original->GetComponent<AudioSource>()) return LogManager::LogError("no audio source in ", path);

        ClearSceneBg();
        mSceneBgObj = SceneObject::Instantiate(original, mParent);
        mSceneBgObj->Transform()->SetLocalPosition({});
        mSceneSoundPath = path;
        mSceneBgVolume = volume;
        mSceneBgSound = mSceneBgObj->GetComponent<AudioSource>();
        mSceneBgSound->SetVolume(0);
        mSceneBgSound->Loop = mIsLoop;
        // A muted music is installed all the same, so that ResumeSceneBGM has a source to start
        // later.
        if (!MuteMusic()) return StartMusic();
        PauseMusic ? mSceneBgSound->Pause() : mSceneBgSound->Stop();
    };
    LoadTemplate(std::string(waitingPath), {this, install});
}

}  // namespace kage
