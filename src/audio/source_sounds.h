// Components that play an audio source under the player's settings.
#pragma once

#include <string>

#include "base/any.h"
#include "base/list.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class AudioClip;
class AudioSource;

// Marks a sound of being hurt, of which only so many play at once. One that is disabled stays counted.
class BeHurtSoundCheck : public Component {
public:
    static bool IsMax() { return mSoundList.Count() >= MAX_SOUND_CHECK; }
    static void Add(Ref<BeHurtSoundCheck> sound) { mSoundList.AddUnique(sound); }
    static void Remove(Ref<BeHurtSoundCheck> sound) { mSoundList.Remove(sound); }

    static inline int MAX_SOUND_CHECK = 3;
    Ref<kage::AudioSource> AudioSource;

private:
    void OnFrame() override;
    void OnDestroyed() override { Remove(this); }

    static inline List<Ref<BeHurtSoundCheck>> mSoundList;
};

// A scene's music or effect.
class StaticSoundComponent : public Component {
public:
    void MusicMuteChangeCallBack(const Any& muted);
    void MusicVolumeChangeCallBack(const Any& unused);

    SAVED bool IsMusic = true;
    SAVED bool IsEnablePlay = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<AudioSource> mAudio;
};

// The sound of a visual effect.
class EffectSoundComponent : public Component {
private:
    void OnEnabled() override;
};

// Plays the clips that a script names.
class SoundController : public Component {
public:
    void PlayClip(std::string path);
    void Play();
    void Stop();

    SAVED Shared<AudioClip> audioClip;
    SAVED float volume = 1;
    // Not applied.
    SAVED float pitch = 1;
    Ref<AudioSource> As;

private:
    void OnDestroyed() override;
    void OnClipLoaded(const Any& asset, const Any&);

    std::string lastPath;
};

}  // namespace kage
