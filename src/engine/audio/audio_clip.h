// A sound, decoded in full.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/annotations.h"
#include "base/bytes.h"
#include "base/shared.h"

namespace kage {

class AudioClip {
public:
    // 16-bit samples of one channel, or of two interleaved. Throws on any other shape.
    NO_SCRIPT AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate);

    // From an Ogg Vorbis or WAV file. Throws an Error that names the clip if it is neither.
    NO_SCRIPT static Shared<AudioClip> Decode(ByteView file, std::string name = {});

    PROPERTY const std::string& Name() const { return mName; }
    // In seconds.
    PROPERTY float Length() const { return static_cast<float>(mSamples.size() / mChannels) / mSampleRate; }
    PROPERTY int Channels() const { return mChannels; }
    PROPERTY int SampleRate() const { return mSampleRate; }
    NO_SCRIPT const std::vector<int16_t>& Samples() const { return mSamples; }

private:
    std::string mName;
    std::vector<int16_t> mSamples;
    int mChannels;
    int mSampleRate;
};

}  // namespace kage
