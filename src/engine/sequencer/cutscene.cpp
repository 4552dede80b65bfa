/*
 * Drives actors and cameras from one clock, mSeconds. On each frame OnFrame moves the clock, then
 * Show sets poses, visibility and the live camera from the current time alone, which lets the
 * timeline run either way. FireCues handles the one-off cues and needs the previous time too. The
 * state is written before anything that may run foreign code, so that a cue or callback can pause,
 * stop or replay the cutscene.
 */
#include "engine/sequencer/cutscene.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {
namespace {

void Pose(const ActorGroup& group, float seconds, const SceneTransform& stage) {
    if (group.poses.IsEmpty()) return;
    const int next = group.poses.FindIndex([seconds](const CutscenePose& pose) { return pose.time > seconds; });
    // Past the last pose, and before the first, `from` falls back to `to`, so the actor holds that
    // pose.
    const CutscenePose& to = next < 0 ? group.poses.Last() : group.poses[next];
    const CutscenePose from = group.poses.Get(next - 1, to);
    const float t = Eased(to.ease, Math::InverseLerp(from.time, to.time, seconds));

    const Ref<SceneTransform> actor = group.actor->Transform();
    // Unclamped, so that eases which overshoot carry the actor past the pose.
    actor->SetPosition(stage.TransformPoint(Vector3::LerpUnclamped(from.position, to.position, t)));
    // Angles blend number by number: from 350 to 370 turns 20 degrees, and from 350 to 10 turns
    // 340 degrees back.
    actor->SetRotation(stage.Rotation() * Quaternion::Euler(Vector3::LerpUnclamped(from.angles, to.angles, t)));
}

// Before its first Show or Hide, an actor is in the opposite state.
std::optional<bool> IsShown(const ActorGroup& group, float seconds) {
    std::optional<bool> shown;
    for (const CutsceneCue& cue : group.cues) {
        if (cue.kind != CutsceneCueKind::Show && cue.kind != CutsceneCueKind::Hide) continue;
        const bool shows = cue.kind == CutsceneCueKind::Show;
        // With Show at 2 and Hide at 5, second 1 gives hidden, second 3 shown and second 6 hidden.
        // A later cue that is not yet due keeps the answer so far.
        shown = cue.time <= seconds ? shows : shown.value_or(!shows);
    }
    return shown;
}

// The cue is taken by value, because the code it runs may edit the list it came from.
void Fire(CutsceneCue cue, SceneObject& actor) {
    if (cue.kind == CutsceneCueKind::Animate) {
        if (const Ref<Animator> animator = actor.GetComponentInChildren<Animator>()) animator->Play(cue.text);
    } else if (cue.kind == CutsceneCueKind::PlaySound) {
        if (const Ref<AudioSource> source = actor.GetComponentInChildren<AudioSource>()) source->Play();
    } else if (cue.kind == CutsceneCueKind::Send) {
        actor.SendMessage(cue.text);
    }
}

}  // namespace

void Cutscene::Play(Action onFinish) {
    Stop();
    mOnFinish = std::move(onFinish);
    mState = State::Playing;
    mBackwards = false;
    mSeconds = 0;
    Show();
    // The lower bound is exclusive, so starting from 0 would skip the cues at time 0.
    FireCues(-Math::kInfinity);
}

void Cutscene::PlayReverse() {
    Resume();
    // A paused or playing timeline turns round where it is; only a stopped one jumps to the end.
    if (std::exchange(mState, State::Playing) == State::Stopped) mSeconds = Length;
    mBackwards = true;
}

void Cutscene::Pause() {
    if (!IsPlaying()) return;
    mState = State::Paused;
    SetAnimatorSpeeds(0);
}

void Cutscene::Resume() {
    if (!IsPaused()) return;
    mState = State::Playing;
    SetAnimatorSpeeds(1);
}

void Cutscene::Stop() {
    Resume();
    mState = State::Stopped;
    mOnFinish = nullptr;
}

bool Cutscene::Bind(std::string_view group, Ref<SceneObject> actor) {
    const int index = Groups.FindIndex([group](const ActorGroup& listed) { return listed.name == group; });
    if (index >= 0) Groups[index].actor = actor;
    return index >= 0;
}

void Cutscene::OnFrame() {
    if (!IsPlaying()) return;
    const float before = mSeconds;
    mSeconds = Math::Clamp(before + (mBackwards ? -Time::Delta() : Time::Delta()), 0.0f, Length);
    Show();
    FireCues(before);
    // A cue may have paused or stopped the cutscene, hence the second check. Clamp returns the
    // bound itself, so the exact comparison holds at either end.
    if (!IsPlaying() || mSeconds != (mBackwards ? 0 : Length)) return;
    mState = State::Stopped;
    // The callback is taken out before it runs, so it may call Play with a new one without losing
    // it.
    std::exchange(mOnFinish, nullptr)();
}

// Activating an actor or sending to it runs foreign code, which may edit the lists; hence the indexes here and below.
void Cutscene::Show() const {
    for (int i = 0; i < Groups.Count() && Object(); ++i) {
        if (!Groups[i].actor) continue;
        Pose(Groups[i], mSeconds, *Transform());
        if (const std::optional<bool> shown = IsShown(Groups[i], mSeconds)) Groups[i].actor->SetActive(*shown);
    }
    const Ref<SceneObject> live =
        Shots.LastWhere([this](const CutsceneShot& shot) { return shot.time <= mSeconds; }).camera;
    for (int i = 0; i < Shots.Count(); ++i) {
        // Compares cameras, not shots: a camera used by two shots would otherwise be switched off
        // again by the entry that is not live.
        if (const Ref<SceneObject> camera = Shots[i].camera) camera->SetActive(camera == live);
    }
}

void Cutscene::FireCues(float after) const {
    for (int group = 0; group < Groups.Count(); ++group) {
        for (int i = 0; i < Groups[group].cues.Count() && Groups[group].actor; ++i) {
            const CutsceneCue& cue = Groups[group].cues[i];
            // Each frame covers the times after the last one up to now, so a cue at 2.0 fires in
            // the step from 1.9 to 2.0 and not in the next. Running backwards, the range is empty.
            if (cue.time > after && cue.time <= mSeconds) Fire(cue, *Groups[group].actor);
        }
    }
}

void Cutscene::SetAnimatorSpeeds(float speed) const {
    for (const ActorGroup& group : Groups) {
        if (!group.actor) continue;
        for (const Ref<Animator> animator : group.actor->GetComponentsInChildren<Animator>(true))
            animator->speed = speed;
    }
}

}  // namespace kage
