// The game's front to the sound engine: banks, events, the player's volumes, scene music and talk voices.
#pragma once

#include <string>
#include <string_view>

#include "common/interfaces/i_audio_event_manager.h"
#include "engine/core/manager.h"
#include "engine/core/scene_transform.h"
#include "host/sound_engine.h"
#include "unit/base/i_unit_object.h"

namespace kage {

class AudioListener;
struct SkillSoundInfo;

// The banks to load at start-up: the first at once, the others in the background.
struct SoundBankUtil {
    SAVED List<std::string> mStartGameBank;
    SAVED List<std::string> mCommonBank;
};

// Where an operation is given no object, it uses a global one that survives scene loads.
class AudioEventManager : public Manager<AudioEventManager>, public IAudioEventManager {
public:
    using Interface = IAudioEventManager;

    using Posted = Delegate<void(std::string_view eventName)>;
    using BankLoaded = Delegate<void(SoundResult)>;

    PROPERTY float MusicVolume() const;
    void SetMusicVolume(float volume);
    PROPERTY bool MuteMusic() const;
    void SetMuteMusic(bool mute);
    PROPERTY float AudioVolume() const;
    void SetAudioVolume(float volume);
    // The setter stores nothing; GameSoundManager's does.
    PROPERTY bool MuteAudio() const;
    void SetMuteAudio(bool mute);
    // Reading it also gives it to the voice room.
    PROPERTY float VoiceVolume() const;
    void SetVoiceVolume(float volume);
    PROPERTY bool MuteVoice() const;
    void SetMuteVoice(bool mute);

    // These change what is heard, and not what is stored. Voices follow the effects.
    void SetMusicValue(float v);
    void SetAudioValue(float v);
    void SetVoiceValue(float v);
    void SetMusicSwitch() { SetMusicValue(MuteMusic() ? 0 : MusicVolume()); }
    void SetAudioSwitch() { SetAudioValue(MuteAudio() ? 0 : AudioVolume()); }
    void SetVoiceSwitch() { SetVoiceValue(MuteVoice() ? 0 : VoiceVolume()); }
    void InitMusicSwitch();
    void SetTimeOfDayValue(int hour);
    // True silences everything.
    void SetApplicationFocus(bool flag);

    // Each gives the playing id, or 0.
    uint32_t PostEvent(std::string_view name, Ref<SceneObject> obj = nullptr);
    uint32_t PostEvent(uint32_t eventId, Ref<SceneObject> obj = nullptr);
    uint32_t PostEvent(const SoundEventRef& soundEvent, Ref<SceneObject> obj = nullptr);
    void StopEvent(const SoundEventRef& soundEvent, Ref<SceneObject> obj = nullptr);
    SoundResult ExecuteActionOnEvent(std::string_view name, SoundActionKind action, Ref<SceneObject> obj = nullptr);
    void SetState(std::string_view group, std::string_view state);
    SoundResult SetSwitch(std::string_view group, std::string_view state, Ref<SceneObject> obj = nullptr);
    SoundResult SetSwitch(uint32_t group, uint32_t state, Ref<SceneObject> obj = nullptr);
    void StopAudio(Ref<SceneObject> obj = nullptr) { PostEvent("SFX_stop", obj); }
    void StopVoice(Ref<SceneObject> obj = nullptr) { PostEvent("Voice_stop", obj); }
    void StopAMB(Ref<SceneObject> obj = nullptr) { PostEvent("AMB_stop", obj); }
    void SwitchSceneStopAll() override;
    void StopAll() { SoundEngine::StopAll(); }

    void PlayAudio(int soundId, Ref<SceneObject> obj = nullptr);
    void PlayAudio(Shared<SkillSoundInfo> row, Ref<SceneObject> obj, bool stopLast, Posted callback = nullptr);
    void PlayAudio(int soundId, Ref<SceneTransform> transform, bool stopLast, Posted callback = nullptr);
    void PlayAudio(int soundId, Ref<IUnitObject> unit, bool stopLast, Posted callback = nullptr);
    void PlayExternalAudio(Shared<SkillSoundInfo> row, Ref<SceneObject> obj);

    void PlayTalkVoice(int soundId, Ref<SceneObject> obj, bool stopLast);
    void PlayTalkVoice(int soundId, Ref<IUnitObject> unit, bool stopLast);
    // The row's "file,seconds" for the local player's job, or nothing.
    std::string WithRoleSexGetSoundName(Shared<SkillSoundInfo> row) const;
    void ClearVoiceAudio();

    // The music that was playing goes on unless the new one's event stops it.
    void PlaySceneBGM(int soundId);
    void ClearSceneBgm();
    void PauseSceneBGM();
    void ResumeSceneBGM();
    void PauseAudio() { PostEvent("Sfx_mute"); }
    void ResumeAudio() { PostEvent("Sfx_unmute"); }
    void PauseVoice() { PostEvent("Voice_mute"); }
    void ResumeVoice() { PostEvent("Voice_unmute"); }
    void SetAudioStatus(bool paused);
    void SetAllMusicStatus(bool paused);
    // A cutscene takes the sound over (`flag`) or gives it back, and pauses (`state`) or resumes the music.
    void ControllerBGMStatus(bool flag, bool state);

    void LoadSoundBank(const List<std::string>& names, bool isStart);
    // A bank's clips are always decoded, and never saved.
    void LoadSoundBank(std::string name, bool decodeBank, bool saveDecodedBank);
    void LoadBankAsync(std::string name, BankLoaded callback);
    void UnLoadBank(std::string name);

    void SetGlobalAudioLitener(bool enabled) override;

private:
    // A talk voice that another follows.
    struct VoiceCheck {
        Shared<SkillSoundInfo> soundInfo;
        Ref<SceneObject> obj;
        float curTime = 0;
    };

    void OnCreated() override;
    void OnFirstFrame() override { InitMusicSwitch(); }
    void OnFrame() override;
    void OnDestroyed() override;
    void RemoveAllBank();
    void InitAudioEngine();
    void SetCommonBank();
    void LoadBankComplete(const Any& asset, const Any&);
    void LoadBank(std::string name, bool async, BankLoaded callback);
    Ref<SceneObject> Emitter(Ref<SceneObject> obj) const { return obj ? obj : mAttachObj; }

    Ref<AudioListener> mGlobalListener;
    Ref<SceneObject> mAttachObj;
    Shared<SoundBankUtil> mCommonSoundBanks;
    List<std::string> mSoundBankList;

    Ref<SceneObject> mBgmOgj;
    std::string mBgmEventName;
    uint32_t mPlayingBgmId = 0;

    List<VoiceCheck> mVoiceCheck;
    bool needControllerBgm = false;
    bool restoreMute = false;
};

}  // namespace kage
