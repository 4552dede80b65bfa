// The sounds that are plain audio sources: pooled sound templates, a fading music, and the interface's source.
#pragma once

#include <string>

#include "base/map.h"
#include "base/math.h"
#include "engine/core/manager.h"
#include "engine/core/scene_transform.h"
#include "game_tools/delay_call.h"
#include "unit/base/i_unit_object.h"

namespace kage {

class AudioSource;
struct SkillSoundInfo;

// On each pooled sound, which it returns to the pool once it has ended.
class SoundCheck : public Component {
public:
    void Mute();

    Ref<AudioSource> AUS;
    bool IsQueue = false;
    // Starting a sound of one group silences those of the others. 0 is no group.
    int Group = 0;
    std::string Path;
    int mSoundId = 0;

private:
    void OnFrame() override;
};

class GameSoundManager : public Manager<GameSoundManager> {
public:
    using Started = Delegate<void(Ref<SceneObject> sound)>;

    PROPERTY bool MuteMusic() const;
    void SetMuteMusic(bool mute);
    PROPERTY float MusicVolume() const;
    void SetMusicVolume(float volume);
    PROPERTY bool MuteAudio() const;
    void SetMuteAudio(bool mute);
    PROPERTY float AudioVolume() const;
    void SetAudioVolume(float volume);
    PROPERTY bool MuteVoice() const;
    void SetMuteVoice(bool mute);
    // Reading it also gives it to the voice room.
    PROPERTY float VoiceVolume() const;
    void SetVoiceVolume(float volume);

    // The game configuration's factors. They are 0 until a sound or a music has first been played.
    PROPERTY float SceneBGSoundDel() const { return mSceneFactor; }
    PROPERTY float SkillSoundDel() const { return mSkillFactor; }
    PROPERTY float UISoundDel() const { return mInterfaceFactor; }

    void PlayAudio(int soundId, Ref<IUnitObject> iobj, float volume, bool stopLast, Started callback);
    void PlayAudio(int soundId, Ref<IUnitObject> iobj, bool stopLast = false, Started callback = nullptr);
    void PlayAudio(int soundId, Vector3 vec, bool stopLast = false, Started callback = nullptr);
    void PlayAudio(Shared<SkillSoundInfo> soundInfo, Ref<IUnitObject> iobj, float volume, int group, bool isSkill,
                   bool stopLast, Started callback);
    void PlayAudio(Shared<SkillSoundInfo> soundInfo, Vector3 playPos, float volume, int group, bool isSkill,
                   bool stopLast, Started callback);
    // They run on to their ends in silence.
    void StopAllAudio();
    void AddPool(Ref<SoundCheck> sc, bool inactive);
    void Clear();
    void OnUpdate();

    void PlaySceneBGM(int bgmId);
    void LoadingSceneBGM(int bgmId);
    // While another music is loaded, this one waits until PauseSceneBGM has faded that out.
    void PlaySceneBGM(std::string path, bool isLoop, float valume);
    // `speed` is the volume lost in each twentieth of a second; 0 is the usual.
    void PauseSceneBGM(float speed = 0);
    void ResumeSceneBGM();
    void ClearSceneBg();
    PROPERTY const std::string& BGMusic() const { return mSceneSoundPath; }
    PROPERTY bool NeedLoadMusic() const { return waitingPath != mSceneSoundPath; }

    // Plays the interface's sounds, which are turned down by UISoundDel in a fight.
    Ref<AudioSource> AudioS;
    // While set, the pooled sounds are silenced.
    bool UpdateMuteAudio = false;
    // Pause the music at once, instead of fading it out.
    bool PauseMusic = false;
    // The music is fading out.
    bool mReduce = false;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void CheckSoundLevelData();
    void CheckAudioGroup(int group);
    Shared<SkillSoundInfo> FindRow(int soundId, bool zeroIsSilence);
    void PlayRow(Shared<SkillSoundInfo> row, Vector3 position, float volume, bool stopLast, Started callback);
    void OnTickFunc(const List<Any>&);
    void FadeIn();
    void FadeOut();
    void StartMusic();
    void LoadNewMusic();

    Ref<SceneTransform> mParent;
    // The idle sounds of each template, oldest first.
    Map<std::string, List<Ref<SoundCheck>>> mAudioPool;
    List<Ref<SoundCheck>> mPlayingList;

    Ref<SceneObject> mSceneBgObj;
    Ref<AudioSource> mSceneBgSound;
    float mSceneBgVolume = 1;
    std::string mSceneSoundPath;
    std::string waitingPath;
    float waitingVolume = 1;
    bool mIsLoop = false;
    Shared<DelayCall> mDC;
    bool mAdd = false;
    float mFadeOutStep = 0.03f;

    bool mSoundLevelDataInited = false;
    float mSceneFactor = 0;
    float mSkillFactor = 0;
    float mInterfaceFactor = 0;
};

}  // namespace kage
