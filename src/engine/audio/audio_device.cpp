/*
 * Holds the one OpenAL device and context in file-wide state and lends its sources to playbacks as
 * channels. Channels of the same clip share one sample buffer, which lives as long as one of them
 * does. Closing the device changes gOpening; channels and buffers remember the value they were
 * made under, and once it differs they make no more OpenAL calls.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/log.h"
#include "base/map.h"
#include "engine/audio/internal/output.h"

namespace kage {
namespace {

ALCdevice* gDevice = nullptr;
ALCcontext* gContext = nullptr;
// Changes when a device closes, which ends all of its sources and buffers.
int gOpening = 0;

}  // namespace

// A clip's samples on the device, kept while any channel plays them.
struct SampleBuffer {
    explicit SampleBuffer(const Shared<AudioClip>& source) : clip(source) {
        alGenBuffers(1, &name);
        // OpenAL copies the samples here. It places only mono buffers in space; stereo ones play
        // as they are, whatever the source's position.
        alBufferData(name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
                     static_cast<ALsizei>(clip->Samples().size() * sizeof(int16_t)), clip->SampleRate());
    }
    ~SampleBuffer() {
        // The names of a closed device are gone, and a later device may have given the same number
        // to another buffer.
        if (opening == gOpening) alDeleteBuffers(1, &name);
    }

    // Holding the clip keeps its address from being reused, so a live entry in gBuffers can't be
    // mistaken for that of another clip.
    Shared<AudioClip> clip;
    ALuint name = 0;
    int opening = gOpening;
};

namespace {

Map<const AudioClip*, std::weak_ptr<SampleBuffer>> gBuffers;

std::shared_ptr<SampleBuffer> BufferOf(const Shared<AudioClip>& clip) {
    // The map holds its buffers weakly, so entries whose last channel has gone are swept out here,
    // at the next request.
    gBuffers.RemoveIf([](const AudioClip*, const auto& buffer) { return buffer.expired(); });
    std::shared_ptr<SampleBuffer> buffer = gBuffers[clip.Get()].lock();
    if (!buffer) gBuffers[clip.Get()] = buffer = std::make_shared<SampleBuffer>(clip);
    return buffer;
}

}  // namespace

AudioDevice::AudioDevice(Kind kind) {
    // Pairs of attribute and value, ended by a zero.
    static constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                                 ALC_STEREO_SOFT,
                                                 ALC_FORMAT_TYPE_SOFT,
                                                 ALC_SHORT_SOFT,
                                                 ALC_FREQUENCY,
                                                 kLoopbackRate,
                                                 0};
    const bool loopback = kind == Kind::Loopback;
    gDevice = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (gDevice) gContext = alcCreateContext(gDevice, loopback ? kLoopbackFormat : nullptr);
    if (!gContext) {
        Log::Warning("no sound device could be opened; the game will be silent");
        return;
    }
    alcMakeContextCurrent(gContext);
    // Playbacks work out their own loss over distance.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    // Channels may outlive the device. Their destructors must find the number changed, or they
    // would delete names that no longer exist.
    ++gOpening;
    gBuffers.Clear();
    if (gContext) {
        // A context has to be released before it is destroyed, and destroyed before its device can
        // close.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(gContext, nullptr));
    }
    if (gDevice) alcCloseDevice(std::exchange(gDevice, nullptr));
}

bool AudioDevice::IsOpen() const { return gContext != nullptr; }

// Without an open device the result is silence of the full length: 100 frames give 200 zeros.
std::vector<int16_t> AudioDevice::Listen(int frames) {
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    if (IsOpen()) alcRenderSamplesSOFT(gDevice, samples.data(), frames);
    return samples;
}

std::unique_ptr<Channel> Channel::Open(const Shared<AudioClip>& clip) {
    if (!gContext) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source can be had, the name stays 0, which is never a valid source.
    if (source == 0) return nullptr;

    std::unique_ptr<Channel> channel(new Channel);
    channel->mOpening = gOpening;
    channel->mSource = source;
    channel->mBuffer = BufferOf(clip);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(channel->mBuffer->name));
    // Positions are relative to the listener, so OpenAL's own listener is never moved; Set passes
    // a direction that is already in listener space.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return channel;
}

Channel::~Channel() {
    // This runs before the member mBuffer is released. The order matters, as OpenAL refuses to
    // delete a buffer that a source still uses.
    if (IsLive()) alDeleteSources(1, &mSource);
}

bool Channel::IsLive() const { return mOpening == gOpening; }

void Channel::Play(float fromSeconds) {
    if (!IsLive()) return;
    alSourcef(mSource, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(mSource);
}

void Channel::Set(float gain, float pitch, bool loop, Vector3 direction) {
    if (!IsLive()) return;
    alSourcef(mSource, AL_GAIN, gain);
    alSourcef(mSource, AL_PITCH, pitch);
    alSourcei(mSource, AL_LOOPING, loop);
    // OpenAL's space is right-handed.
    alSource3f(mSource, AL_POSITION, direction.x, direction.y, -direction.z);
}

}  // namespace kage
