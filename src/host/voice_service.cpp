#include "host/voice_service.h"

#include <algorithm>

#include "base/files.h"
#include "base/hash.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/microphone.h"
#include "engine/audio/playback.h"
#include "engine/core/folders.h"

namespace kage {
namespace {

constexpr int kPlainVolume = 100;

Bytes WaveFile(const std::vector<int16_t>& samples) {
    Bytes file;
    const auto tag = [&](std::string_view text) { file.insert(file.end(), text.begin(), text.end()); };
    const auto number = [&](size_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) file.push_back(static_cast<uint8_t>(value >> 8 * byte));
    };
    const size_t size = samples.size() * 2;
    tag("RIFF"), number(36 + size, 4), tag("WAVE");
    // Plain samples, one channel, 16 bits.
    tag("fmt "), number(16, 4), number(1, 2), number(1, 2);
    number(Microphone::kSampleRate, 4), number(Microphone::kSampleRate * 2, 4), number(2, 2), number(16, 2);
    tag("data"), number(size, 4);
    for (const int16_t sample : samples) number(static_cast<uint16_t>(sample), 2);
    return file;
}

Shared<AudioClip> ReadClip(const std::string& path) {
    try {
        return AudioClip::Decode(ReadFile(path).value_or(Bytes()), path);
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

class DesktopVoice final : public VoiceService {
public:
    explicit DesktopVoice(std::function<Shared<Microphone>()> openMicrophone)
        : mOpenMicrophone(std::move(openMicrophone)) {}

private:
    int Init(std::string_view, std::string_view) override { return kOk; }
    Bytes MakeAuthBuffer(int, std::string_view, std::string_view, std::string_view) override { return {}; }
    void ApplyAuthBuffer(ByteView) override {}

    int EnterRoom(std::string_view, int, ByteView) override { return kUnavailable; }
    int ExitRoom() override { return kUnavailable; }
    void EnableMic(bool) override {}
    void EnableSpeaker(bool) override {}

    void Poll() override {
        if (mMicrophone) Listen();
        if (mMicrophone && mRecording.size() >= mMostSamples) StopRecording();
        if (mPlayback) mPlayback->volume = static_cast<float>(mSpeakerVolume) / kPlainVolume;
        if (mPlayback && mPlayback->HasEnded()) StopPlaying();
        for (const auto& complete : std::exchange(mCompletions, {})) Guarded(typeid(VoiceService), "Poll", complete);
    }
    void Pause() override {
        StopRecording();
        if (mPlayback) mPlayback->Pause();
    }
    void Resume() override {
        if (mPlayback) mPlayback->Resume();
    }

    void SetMaxMessageLength(int milliseconds) override {
        mMostSamples = static_cast<size_t>(std::max(milliseconds, 0)) * Microphone::kSampleRate / 1000;
    }

    int StartRecording(const std::string& path) override {
        if (mMicrophone) return kBusy;
        mMicrophone = mOpenMicrophone();
        mRecordingPath = path;
        return mMicrophone ? kOk : kUnavailable;
    }
    int StopRecording() override {
        if (!mMicrophone) return kIdle;
        Listen();
        mMicrophone = nullptr;
        mMicLevel = 0;
        const bool written = WriteFile(mRecordingPath, WaveFile(std::exchange(mRecording, {})));
        return Complete([this, written, path = mRecordingPath] { onRecorded(written ? kOk : kBadFile, path); });
    }
    void Listen() {
        const std::vector<int16_t> heard = mMicrophone->Take();
        if (!heard.empty()) mMicLevel = 0;
        for (const int16_t sample : heard) {
            const int16_t scaled = Truncate<int16_t>(1.0 * sample * mMicVolume / kPlainVolume);
            mMicLevel = std::max(mMicLevel, std::abs(scaled) * 100 / INT16_MAX);
            if (mRecording.size() < mMostSamples) mRecording.push_back(scaled);
        }
    }

    static std::filesystem::path Store() { return Folders::Data() + "/VoiceStore"; }

    int Upload(const std::string& path) override {
        const std::optional<Bytes> message = ReadFile(path);
        if (!message) return kBadFile;
        const std::string id = Md5Hex(*message);
        const bool stored = WriteFile(Store() / id, *message);
        return Complete([=, this] { onUploaded(stored ? kOk : kBadFile, path, id); });
    }
    int Download(const std::string& fileId, const std::string& path) override {
        const std::optional<std::filesystem::path> stored = JoinInside(Store(), fileId);
        const std::optional<Bytes> message = stored ? ReadFile(*stored) : std::nullopt;
        const bool copied = message && WriteFile(path, *message);
        return Complete([=, this] { onDownloaded(copied ? kOk : kBadFile, path, fileId); });
    }
    // The failure comes as a completion, so that the message is still sent, without its text.
    int SpeechToText(const std::string& fileId, std::string_view) override {
        return Complete([=, this] { onText(kUnavailable, fileId, ""); });
    }

    int Play(const std::string& path) override {
        const Shared<AudioClip> clip = ReadClip(path);
        if (!clip) return kBadFile;
        StopPlaying();
        mPlayback = Playback::Start(clip);
        mPlayback->volume = static_cast<float>(mSpeakerVolume) / kPlainVolume;
        mPlayingPath = path;
        return kOk;
    }
    int StopPlaying() override {
        if (!std::exchange(mPlayback, nullptr)) return kOk;
        return Complete([this, path = mPlayingPath] { onPlayed(kOk, path); });
    }
    int Milliseconds(const std::string& path) override {
        const Shared<AudioClip> clip = ReadClip(path);
        return clip ? RoundToInt(clip->Length() * 1000) : 0;
    }

    int MicLevel() const override { return mMicLevel; }
    int MicVolume() const override { return mMicVolume; }
    void SetMicVolume(int volume) override { mMicVolume = volume; }
    int SpeakerVolume() const override { return mSpeakerVolume; }
    void SetSpeakerVolume(int volume) override { mSpeakerVolume = volume; }

    int Complete(std::function<void()> completion) {
        mCompletions.push_back(std::move(completion));
        return kOk;
    }

    std::function<Shared<Microphone>()> mOpenMicrophone;
    std::vector<std::function<void()>> mCompletions;

    Shared<Microphone> mMicrophone;
    std::string mRecordingPath;
    std::vector<int16_t> mRecording;
    size_t mMostSamples = SIZE_MAX;
    int mMicLevel = 0;
    int mMicVolume = kPlainVolume;

    Shared<Playback> mPlayback;
    std::string mPlayingPath;
    int mSpeakerVolume = kPlainVolume;
};

}  // namespace

Shared<VoiceService> VoiceService::MakeDesktop() { return MakeDesktop(&Microphone::Open); }

Shared<VoiceService> VoiceService::MakeDesktop(std::function<Shared<Microphone>()> openMicrophone) {
    return MakeShared<DesktopVoice>(std::move(openMicrophone));
}

}  // namespace kage
