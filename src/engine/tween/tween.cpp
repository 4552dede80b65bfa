/*
 * Keeps every running tween in gTweens and steps them by clock from the frame systems below.
 * Advance turns elapsed time into a pass and a progress, eases it and hands it to mApply, which
 * mBegin supplies on the first step after the delay. Callbacks may start or kill tweens in the
 * middle of a step, so loops go by index up to the count at their start, and dead tweens leave the
 * list only after the loop.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "base/list.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace kage {
namespace {

// Frame times are floats; without this, a tween of a whole number of frames may take one more.
constexpr double kTimeSlack = 1e-6;

// Holds a share of each tween, which is why one plays on when its caller drops the handle.
List<Shared<Tween>> gTweens;

const FrameSystem kFrameTweens(FramePhase::Update, [] {
    Tween::AdvanceAll(TweenClock::Game, Time::Delta());
    Tween::AdvanceAll(TweenClock::Unscaled, Time::UnscaledDelta());
});
const FrameSystem kFixedTweens(FramePhase::Physics, [] { Tween::AdvanceAll(TweenClock::FixedStep, Time::Delta()); });
const FrameSystem kEndTweens(FramePhase::Shutdown, [] {
    for (const Shared<Tween>& tween : std::exchange(gTweens, {})) tween->Kill();
});

}  // namespace

Shared<Tween> Tween::Start(Ref<Tracked> target, float duration, Begin begin) {
    // No value is written yet: the first step comes with the next AdvanceAll of its clock, so the
    // chained settings are in place by then.
    const Shared<Tween> tween = gTweens.Add(MakeShared<Tween>());
    tween->mTarget = target;
    tween->mDuration = duration;
    tween->mBegin = std::move(begin);
    return tween;
}

Shared<Tween> Tween::WithEase(Ease ease) {
    mEase = ease;
    // A curve outranks the ease, so it must go for the ease to count.
    mCurve.reset();
    return shared_from_this();
}

Shared<Tween> Tween::WithCurve(AnimationCurve curve) {
    mCurve = std::move(curve);
    return shared_from_this();
}

Shared<Tween> Tween::WithDelay(float seconds) {
    mDelay = std::max(0.0f, seconds);
    return shared_from_this();
}

Shared<Tween> Tween::WithLoops(int passes, TweenLoop kind) {
    // 0 becomes a single pass; a negative number runs for ever.
    mPasses = passes == 0 ? 1 : passes;
    mLoop = kind;
    return shared_from_this();
}

Shared<Tween> Tween::WithClock(TweenClock clock) {
    mClock = clock;
    return shared_from_this();
}

Shared<Tween> Tween::KeptWhenDone() {
    mKeptWhenDone = true;
    return shared_from_this();
}

Shared<Tween> Tween::OnUpdate(Action callback) {
    mOnUpdate = std::move(callback);
    return shared_from_this();
}

Shared<Tween> Tween::OnComplete(Action callback) {
    mOnComplete = std::move(callback);
    return shared_from_this();
}

// A completed tween stays stopped until Rewind clears mComplete.
void Tween::Play() { mPlaying = !mComplete; }

void Tween::Pause() { mPlaying = false; }

void Tween::Rewind() {
    // mApply is kept, so a replay starts from the value captured the first time.
    mElapsed = 0;
    mPlaying = mComplete = false;
    if (IsAlive()) mApply(Ease01(0));
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::Kill() {
    mKilled = true;
    mBegin = nullptr;
    mApply = nullptr;
    mOnUpdate = mOnComplete = nullptr;
}

void Tween::KillAll(Ref<Tracked> target) { ForEachOn(target, &Tween::Kill); }
void Tween::PlayAll(Ref<Tracked> target) { ForEachOn(target, &Tween::Play); }
void Tween::PauseAll(Ref<Tracked> target) { ForEachOn(target, &Tween::Pause); }
void Tween::RewindAll(Ref<Tracked> target) { ForEachOn(target, &Tween::Rewind); }
void Tween::RestartAll(Ref<Tracked> target) { ForEachOn(target, &Tween::Restart); }

int Tween::CountOn(Ref<Tracked> target) {
    return gTweens.Where([&](const Shared<Tween>& tween) { return tween->mTarget == target && tween->IsAlive(); })
        .Count();
}

void Tween::ForEachOn(Ref<Tracked> target, void (Tween::*operation)()) {
    // A null target would otherwise match the tweens that have none.
    if (!target) return;
    for (int i = 0, count = gTweens.Count(); i < count; ++i) {
        if (gTweens[i]->mTarget == target) (*gTweens[i].*operation)();
    }
}

void Tween::AdvanceAll(TweenClock clock, float seconds) {
    for (int i = 0, count = gTweens.Count(); i < count; ++i) {
        // Refers to the tween, not its slot in the list, so it stays good when a callback adds
        // tweens.
        Tween& tween = *gTweens[i];
        if (tween.mClock != clock || !tween.IsPlaying()) continue;
        if (!Guarded(typeid(Tween), "Advance", [&] { tween.Advance(seconds); })) tween.Kill();
    }
    // Killing lets go of callbacks, which may hold the tween itself.
    gTweens.RemoveIf([](const Shared<Tween>& tween) { return !tween->IsAlive() && (tween->Kill(), true); });
}

void Tween::Advance(float seconds) {
    mElapsed += seconds;
    if (mElapsed < mDelay) return;
    if (!mApply) mApply = mBegin();

    // With a duration of 0.5, 1.25 seconds past the delay make 2.5 passes: pass 2, half done. A
    // duration of 0 counts as infinitely many, which ends even an endless tween.
    const double passes = mDuration > 0 ? (mElapsed - mDelay + kTimeSlack) / mDuration : HUGE_VAL;
    const bool done = mPasses > 0 ? passes >= mPasses : std::isinf(passes);
    // A finished tween rests at the end of its last pass rather than the start of the next. Two
    // Yoyo passes end on pass 1, which runs backwards, and so at the start value.
    const double pass = done ? std::max(mPasses, 1) - 1 : std::floor(passes);
    const float progress = done ? 1 : static_cast<float>(passes - pass);
    const bool backwards = mLoop == TweenLoop::Yoyo && std::fmod(pass, 2) == 1;
    mApply(Ease01(backwards ? 1 - progress : progress));
    mOnUpdate();
    if (!done || !IsAlive()) return;

    // Copied because Kill clears it. The callback comes last, so it can restart a kept tween
    // without its state being overwritten.
    const Action onComplete = mOnComplete;
    mPlaying = false;
    mComplete = true;
    if (!mKeptWhenDone) Kill();
    onComplete();
}

float Tween::Ease01(float progress) const { return mCurve ? mCurve->Evaluate(progress) : Eased(mEase, progress); }

}  // namespace kage
