// The open device as playbacks use it: a channel for each sound that is heard.
#pragma once

#include <memory>

#include "base/math.h"
#include "engine/audio/audio_clip.h"

namespace kage {

// One OpenAL source. It falls silent, harmlessly, if the device closes first.
class Channel {
public:
    // Null with no device, or when the device has no source to spare.
    static std::unique_ptr<Channel> Open(const Shared<AudioClip>& clip);
    ~Channel();

    void Play(float fromSeconds);
    // `direction` is where the sound comes from, in the listener's space; zero for no direction.
    void Set(float gain, float pitch, bool loop, Vector3 direction);

private:
    Channel() = default;
    bool IsLive() const;

    int mOpening = 0;
    unsigned mSource = 0;
    std::shared_ptr<struct SampleBuffer> mBuffer;
};

}  // namespace kage
