/*
 * Records 16-bit mono from the default OpenAL capture device, from construction to destruction.
 * Take drains what has gathered and returns at once, with an empty vector if there is nothing.
 */
#include "engine/audio/microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace kage {
namespace {

// At 16000 samples a second this asks for room for 64000, so Take should be called more often than
// every four seconds.
constexpr int kBufferedSeconds = 4;

class CaptureDevice final : public Microphone {
public:
    explicit CaptureDevice(ALCdevice* device) : mDevice(device) { alcCaptureStart(mDevice); }
    ~CaptureDevice() override {
        alcCaptureStop(mDevice);
        alcCaptureCloseDevice(mDevice);
    }

    std::vector<int16_t> Take() override {
        ALCint count = 0;
        // Asked first, because OpenAL treats a request for more samples than are waiting as an
        // error.
        alcGetIntegerv(mDevice, ALC_CAPTURE_SAMPLES, 1, &count);
        std::vector<int16_t> samples(count);
        if (count > 0) alcCaptureSamples(mDevice, samples.data(), count);
        return samples;
    }

private:
    ALCdevice* mDevice;
};

}  // namespace

Shared<Microphone> Microphone::Open() {
    ALCdevice* device = alcCaptureOpenDevice(nullptr, kSampleRate, AL_FORMAT_MONO16, kSampleRate * kBufferedSeconds);
    if (!device) return nullptr;
    return MakeShared<CaptureDevice>(device);
}

}  // namespace kage
