/*
 * Advances each playing clip once a frame and writes its tracks straight to the transforms. Play
 * looks up the targets, Advance samples into them, and Stop runs at the end or on disabling.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/internal/pose.h"
#include "engine/core/engine.h"
#include "engine/core/roster.h"
#include "engine/core/time.h"

namespace kage {
namespace {

Roster<ClipPlayer> gPlayers;

const FrameSystem kStepPlayers(FramePhase::Animation, [] {
    gPlayers.ForEach("Advance", [](ClipPlayer& player) { player.Advance(Time::Delta()); });
});

}  // namespace

void ClipPlayer::Play() {
    mPlaying = clip;
    if (!clip) return;
    mDuration = clip->Duration();
    mTargets.Clear();
    // An empty entry is added for an unusable track too, so that targets and tracks keep the same
    // index.
    for (const ClipTrack& track : clip->tracks) mTargets.Add(track.IsValid() ? Transform()->Find(track.path) : nullptr);
}

void ClipPlayer::Stop() {
    mPlaying = nullptr;
    Rewind();
}

void ClipPlayer::Advance(float seconds) {
    if (!mPlaying) return;
    // A loop of no length cannot be wrapped, so it plays once and stops.
    const bool loops = mPlaying->loop && mDuration > 0;
    time += seconds * speed;
    if (loops) time = Math::Repeat(time, mDuration);
    for (int i = 0; i < mTargets.Count(); ++i) {
        const ClipTrack& track = mPlaying->tracks[i];
        // The cap makes an overshooting frame land on the end pose: 1.02 in a clip of 1 second
        // samples at 1.
        if (mTargets[i]) WriteProperty(*mTargets[i], track.property, track.Sample(std::min(time, mDuration)));
    }
    if (!loops && (time >= mDuration || time < 0)) Stop();
}

void ClipPlayer::OnEnabled() {
    gPlayers.Join(this);
    if (playOnEnable) Play();
}

}  // namespace kage
