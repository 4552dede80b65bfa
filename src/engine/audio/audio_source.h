// Plays a clip from a scene object.
#pragma once

#include "base/list.h"
#include "base/shared.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace kage {

class Playback;

// Disabling it stops all that it plays.
class AudioSource : public Component {
public:
    SAVED Shared<AudioClip> Clip;
    SAVED bool PlayOnEnable = true;
    SAVED bool Loop = false;
    SAVED bool Mute = false;
    SAVED float Pitch = 1;
    // Heard from where the object is: in full within MinDistance of the listener, and not at all beyond MaxDistance.
    SAVED bool Spatial = false;
    SAVED float MinDistance = 1;
    SAVED float MaxDistance = 50;

    // Clamped to 0..1.
    SAVED float Volume() const { return mVolume; }
    void SetVolume(float volume);

    // Resumes after a pause, and otherwise starts the clip from its beginning.
    void Play();
    // Sounds beside whatever else is playing, once.
    void PlayOneShot(Shared<AudioClip> clip, float volumeScale = 1);
    void Pause();
    void Stop();

    // True from the call of Play on.
    PROPERTY bool IsPlaying() const;
    // How far the clip has played.
    PROPERTY float Seconds() const;
    // How many sounds it has started, by Play from the beginning and by PlayOneShot: a sound too short for a slow
    // frame to find it playing still counts.
    PROPERTY int Starts() const { return mStarts; }

private:
    struct OneShot {
        Shared<Playback> playback;
        float volumeScale;
    };

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override { Stop(); }
    void Shape(Playback& playback, float volumeScale) const;

    float mVolume = 1;
    int mStarts = 0;
    Shared<Playback> mPlayback;
    Shared<AudioClip> mPlayingClip;
    List<OneShot> mOneShots;
};

}  // namespace kage
