// One sounding of a clip: what audio sources, films and the event mixer are made of.
#pragma once

#include <memory>
#include <optional>

#include "base/annotations.h"
#include "base/math.h"
#include "base/shared.h"

namespace kage {

class AudioClip;
class Channel;

// It keeps its own time, on the unscaled clock, so it ends when it should with or without a device.
class NO_SCRIPT Playback {
public:
    // A sound with a place is at full volume within `near` of the listener, and fades to nothing at `far`.
    struct Place {
        Vector3 position;
        float near = 1;
        float far = 50;
    };

    // Starts to play. It plays only while somebody holds it; changes to its fields are heard by the end of the frame.
    static Shared<Playback> Start(Shared<AudioClip> clip, float fromSeconds = 0);

    explicit Playback(Shared<AudioClip> clip, float fromSeconds);
    ~Playback();

    void Pause();
    void Resume();
    void Stop();

    bool IsPlaying() const { return mState == State::Playing; }
    bool IsPaused() const { return mState == State::Paused; }
    bool HasEnded() const { return mState == State::Ended; }
    float Seconds() const { return static_cast<float>(mSeconds); }

    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::optional<Place> place;

    // Advances every playback and brings the device up to date. The engine calls it once a frame.
    static void MixAll();

private:
    enum class State { Playing, Paused, Ended };

    void Mix();

    Shared<AudioClip> mClip;
    std::unique_ptr<Channel> mChannel;
    double mSeconds;
    State mState = State::Playing;
    // False until the first mix after a start or a resume, where it begins to sound.
    bool mSounding = false;
};

}  // namespace kage
