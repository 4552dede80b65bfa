/*
 * Advances each playing sound by the unscaled frame time and treats the device as mere output, so
 * timing is the same without one. Start lists the playback, and MixAll visits the list once a
 * frame. The first mix after a start or resume opens a channel and plays from the current
 * position; later ones move the time on and update the channel. Pause and Stop give the channel
 * up.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/internal/output.h"
#include "engine/core/engine.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"

namespace kage {
namespace {

constexpr float kLowestPitch = 0.01f;
// After whatever starts or moves sounds in the same phase.
constexpr int kMixOrder = 100;

std::vector<std::weak_ptr<Playback>> gPlaybacks;

const FrameSystem kMixer(FramePhase::Effects, &Playback::MixAll, kMixOrder);

}  // namespace

Shared<Playback> Playback::Start(Shared<AudioClip> clip, float fromSeconds) {
    const auto playback = std::make_shared<Playback>(std::move(clip), fromSeconds);
    // Listed weakly, so the list does not keep a sound alive that its holder has dropped.
    gPlaybacks.push_back(playback);
    return playback;
}

Playback::Playback(Shared<AudioClip> clip, float fromSeconds) : mClip(std::move(clip)), mSeconds(fromSeconds) {
    // Having no clip means having ended from the start, so Mix never meets a null clip.
    if (!mClip) mState = State::Ended;
}

Playback::~Playback() = default;

void Playback::Pause() {
    if (!IsPlaying()) return;
    mState = State::Paused;
    // Makes the next mix after Resume count as a beginning, which opens a new channel at the time
    // reached.
    mSounding = false;
    mChannel.reset();
}

void Playback::Resume() {
    if (IsPaused()) mState = State::Playing;
}

void Playback::Stop() {
    mState = State::Ended;
    mChannel.reset();
}

void Playback::MixAll() {
    // The mixing happens inside the removal test, so a sound that ends in this mix leaves the list
    // in the same pass. Paused ones stay listed.
    std::erase_if(gPlaybacks, [](const std::weak_ptr<Playback>& listed) {
        const std::shared_ptr<Playback> playback = listed.lock();
        if (playback && playback->IsPlaying()) playback->Mix();
        return !playback || playback->HasEnded();
    });
}

void Playback::Mix() {
    // A pitch of zero or below becomes 0.01, so time still moves forward and OpenAL gets the
    // positive pitch it requires.
    const float speed = std::max(kLowestPitch, pitch);
    const bool beginning = !std::exchange(mSounding, true);
    // The first mix adds nothing, so the sound starts exactly where it was asked to. After that, a
    // frame of 0.02 seconds at pitch 2 adds 0.04.
    if (!beginning) mSeconds += Time::UnscaledDelta() * speed;
    if (mSeconds >= mClip->Length()) {
        // An empty clip stops even when looping, as the remainder by a length of 0 is not a
        // number. Otherwise 3.5 seconds into a 3-second loop becomes 0.5.
        if (!loop || mClip->Length() == 0) return Stop();
        mSeconds = std::fmod(mSeconds, mClip->Length());
    }

    if (beginning) mChannel = Channel::Open(mClip);
    // With no channel the sound keeps its time unheard, and tries for one again only at its next
    // beginning.
    if (!mChannel) return;
    float gain = Math::Clamp01(volume) * AudioListener::Volume();
    Vector3 direction{};
    if (const Ref<AudioListener> listener = AudioListener::Current(); listener && place) {
        const Ref<SceneTransform> ear = listener->Transform();
        direction = ear->InverseTransformDirection(place->position - ear->Position());
        // With near 1 and far 50, a distance of 25.5 is halfway and halves the gain.
        gain *= 1 - Math::InverseLerp(place->near, place->far, direction.Magnitude());
    }
    // Set before Play, so that the first samples heard already have the right gain and direction.
    mChannel->Set(gain, speed, loop, direction);
    if (beginning) mChannel->Play(Seconds());
}

}  // namespace kage
