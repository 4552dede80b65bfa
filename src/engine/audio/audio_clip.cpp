/*
 * Turns a whole sound file held in memory into interleaved 16-bit samples. Decode picks a decoder
 * by the file's first bytes, and both decoders answer null when they fail, which Decode turns into
 * one error that names the clip. The shape is checked in the constructor, so a file that decodes
 * well but has, say, six channels still throws, with a message of its own.
 */
#include "engine/audio/audio_clip.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <SDL_audio.h>
#include <fmt/format.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace kage {
namespace {

Shared<AudioClip> DecodeVorbis(ByteView file, const std::string& name) {
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(file.data(), static_cast<int>(file.size()), &channels, &rate, &decoded);
    if (frames < 0) return nullptr;
    // The library allocates with malloc, hence free. The owner comes before the copy, so the
    // memory is released even if the copy or the clip's constructor throws.
    const std::unique_ptr<short, decltype(&std::free)> owner(decoded, &std::free);
    // Frames count samples per channel: 1000 stereo frames are 2000 shorts.
    return MakeShared<AudioClip>(name, std::vector<int16_t>(decoded, decoded + size_t(frames) * channels), channels,
                                 rate);
}

Shared<AudioClip> DecodeWave(ByteView file, const std::string& name) {
    SDL_AudioSpec format{};
    Uint8* decoded = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream itself, whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &decoded, &size)) {
        return nullptr;
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(decoded, &SDL_FreeWAV);

    // Channels and rate are the same on both sides, so only the sample format changes, for example
    // from float to 16-bit.
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, format.channels, format.freq),
        &SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), decoded, static_cast<int>(size)) != 0) return nullptr;
    // Without the flush, the converter may hold back the last samples while it waits for more
    // input.
    SDL_AudioStreamFlush(converter.get());
    // Counted in bytes, so 4000 become 2000 samples.
    const int converted = SDL_AudioStreamAvailable(converter.get());
    std::vector<int16_t> samples(converted / sizeof(int16_t));
    SDL_AudioStreamGet(converter.get(), samples.data(), converted);
    return MakeShared<AudioClip>(name, std::move(samples), format.channels, format.freq);
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int sampleRate)
    : mName(std::move(name)), mSamples(std::move(samples)), mChannels(channels), mSampleRate(sampleRate) {
    // The message uses mName because the parameter has been moved from by now.
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        throw Error(fmt::format("sound {} has {} channels at {} Hz", mName, channels, sampleRate));
    }
}

Shared<AudioClip> AudioClip::Decode(ByteView file, std::string name) {
    Shared<AudioClip> clip;
    // Both decoders take the size as an int. An empty or larger file skips them and ends in the
    // error below.
    if (!file.empty() && file.size() <= INT_MAX) {
        clip = AsText(file).starts_with("OggS") ? DecodeVorbis(file, name) : DecodeWave(file, name);
    }
    if (!clip) throw Error(fmt::format("sound {} is damaged, or neither Ogg Vorbis nor WAV", name));
    return clip;
}

}  // namespace kage
