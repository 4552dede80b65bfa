/*
 * Plays short generated tones and checks how loud they are, from which side they come and when
 * they end, and that WAVE bytes decode. Tone makes the clips, and Peaks steps the engine before it
 * reads what the loopback device heard. Without a device, the source must still keep its own time.
 */
#include <array>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

// The sine moves on by 0.125 radians a sample, so a cycle takes about 50 samples, some 439 Hz at
// this rate.
Shared<AudioClip> Tone(float seconds) {
    constexpr int kRate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(10000 * std::sin(i * 0.125));
    return MakeShared<AudioClip>("tone", std::move(samples), 1, kRate);
}

class AudioTest : public EngineTest {
protected:
    // The peaks, left and right, at the end of the next tenth of a second.
    std::array<int, 2> Peaks(AudioDevice& device) {
        Step(3);
        // The first twentieth is thrown away, so that the peaks come from sound rendered well
        // after the last change.
        device.Listen(AudioDevice::kLoopbackRate / 20);
        const std::vector<int16_t> heard = device.Listen(AudioDevice::kLoopbackRate / 20);
        std::array<int, 2> peaks{};
        for (size_t i = 0; i < heard.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(heard[i]));
        return peaks;
    }

    const Ref<AudioSource> mSource = Spawn<AudioSource>();
};

TEST_F(AudioTest, ASoundIsHeardAtItsVolumeAndFromItsSide) {
    constexpr int kDither = 2;
    AudioDevice device(AudioDevice::Kind::Loopback);
    ASSERT_TRUE(device.IsOpen());
    Spawn<AudioListener>();
    mSource->Clip = Tone(0.2f);
    // Four calls of Peaks after Play take 0.4 seconds, twice the clip's length, so it must loop to
    // be heard throughout.
    mSource->Loop = true;
    EXPECT_LE(Peaks(device)[0], kDither);

    mSource->Play();
    const int full = Peaks(device)[0];
    EXPECT_GT(full, 3000);
    mSource->SetVolume(0.5f);
    EXPECT_NEAR(Peaks(device)[0], full / 2, full / 20);

    mSource->Spatial = true;
    mSource->Transform()->SetPosition({5, 0, 0});
    const auto [left, right] = Peaks(device);
    EXPECT_GT(right, left * 2);
    mSource->Transform()->SetPosition({mSource->MaxDistance, 0, 0});
    EXPECT_LE(Peaks(device)[1], kDither);
}

TEST_F(AudioTest, WithoutADeviceASoundStillEndsOnTime) {
    Time::SetScale(0);
    mSource->Clip = Tone(1);
    mSource->SetVolume(7);
    EXPECT_EQ(mSource->Volume(), 1);
    mSource->Play();
    EXPECT_TRUE(mSource->IsPlaying());

    StepSeconds(0.5);
    mSource->Pause();
    StepSeconds(2);
    EXPECT_FALSE(mSource->IsPlaying());
    mSource->Play();
    // 0.5 played before the pause and 0.4 now make 0.9 of the clip's one second; the 2 paused
    // seconds do not count, and the next 0.3 passes the end.
    StepSeconds(0.4);
    EXPECT_TRUE(mSource->IsPlaying());
    StepSeconds(0.3);
    EXPECT_FALSE(mSource->IsPlaying());
    // Both plays started the clip; a one-shot counts though it has ended by the next look.
    EXPECT_EQ(mSource->Starts(), 2);
    mSource->PlayOneShot(Tone(0.1f));
    StepSeconds(0.3);
    EXPECT_FALSE(mSource->IsPlaying());
    EXPECT_EQ(mSource->Starts(), 3);
}

TEST(AudioClip, DecodesWaveAndRefusesDamagedFiles) {
    using namespace std::literals;
    // The suffix sv keeps the literal's full length, so the zero bytes inside do not cut it short.
    constexpr auto kWave =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\4\0\0\0\1\0\xff\xff"sv;
    const Shared<AudioClip> clip = AudioClip::Decode(AsBytes(kWave));
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{1, -1}));
    for (const std::string_view bad : {""sv, "OggS but no more"sv, kWave.substr(0, 20)}) {
        EXPECT_THROW(AudioClip::Decode(AsBytes(bad)), Error);
    }
}

}  // namespace
}  // namespace kage
