/*
 * Plays sounds through Playback objects: one for the main clip and a list for one-shots. The
 * settings are plain fields that can change at any time, so OnLateFrame copies them to the
 * playbacks through Shape. The mixer lists playbacks only weakly, so letting go of them here is
 * enough to end them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/playback.h"
#include "engine/core/scene_transform.h"

namespace kage {

void AudioSource::SetVolume(float volume) { mVolume = Math::Clamp01(volume); }

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    // Only a paused playback of the same clip resumes. If Clip was changed during the pause, the
    // new clip starts from its beginning.
    if (mPlayback && mPlayback->IsPaused() && mPlayingClip == Clip) {
        mPlayback->Resume();
    } else {
        mPlayingClip = Clip;
        mPlayback = Playback::Start(Clip);
        ++mStarts;
    }
    // Gives the playback its volume, pitch, loop and place at once, so that it is not first mixed
    // with the defaults.
    OnLateFrame();
}

void AudioSource::PlayOneShot(Shared<AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    Shape(*mOneShots.Add({Playback::Start(clip), volumeScale}).playback, volumeScale);
    ++mStarts;
}

// One-shots are not paused; they play on to their end.
void AudioSource::Pause() {
    if (mPlayback) mPlayback->Pause();
}

void AudioSource::Stop() {
    mPlayback = nullptr;
    mPlayingClip = nullptr;
    mOneShots.Clear();
}

bool AudioSource::IsPlaying() const {
    return (mPlayback && mPlayback->IsPlaying()) ||
           std::ranges::any_of(mOneShots, [](const OneShot& shot) { return shot.playback->IsPlaying(); });
}

// An ended playback is held until the next Play or Stop, but already reads as 0.
float AudioSource::Seconds() const { return mPlayback && !mPlayback->HasEnded() ? mPlayback->Seconds() : 0; }

void AudioSource::OnEnabled() {
    if (PlayOnEnable) Play();
}

void AudioSource::OnLateFrame() {
    if (mPlayback) {
        Shape(*mPlayback, 1);
        mPlayback->loop = Loop;
    }
    mOneShots.RemoveIf([](const OneShot& shot) { return shot.playback->HasEnded(); });
    for (const OneShot& shot : mOneShots) Shape(*shot.playback, shot.volumeScale);
}

void AudioSource::Shape(Playback& playback, float volumeScale) const {
    // A volume of 0.5 with a scale of 0.5 gives 0.25. The product may exceed 1; the mix clamps it.
    playback.volume = Mute ? 0 : mVolume * volumeScale;
    playback.pitch = Pitch;
    // Cleared first, so that switching Spatial off takes effect on a sound already playing.
    playback.place.reset();
    if (Spatial) playback.place = {Transform()->Position(), MinDistance, MaxDistance};
}

}  // namespace kage
