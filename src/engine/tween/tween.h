// A change of some value over time, which the engine advances by itself.
#pragma once

#include <memory>
#include <optional>

#include "base/annotations.h"
#include "base/curve.h"
#include "base/delegate.h"
#include "base/shared.h"
#include "engine/tween/ease.h"

namespace kage {

enum class TweenLoop { Restart, Yoyo };
enum class TweenClock { Game, Unscaled, FixedStep };

//   Tweens::Scale(icon, {2, 2, 2}, 0.3f)->WithEase(Ease::OutBack)->OnComplete({this, &Panel::Settle});
//
// It plays from the moment it is made, whether or not the handle is kept. It is killed when it completes, or when its
// target is destroyed, and then calls nothing more.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    // Writes the value at an eased progress, which may overshoot 0 and 1.
    using Apply = Delegate<void(float)>;
    // Runs once, when the delay is over, so that the start value is the one of that moment.
    using Begin = Delegate<Apply()>;

    NO_SCRIPT static Shared<Tween> Start(Ref<Tracked> target, float duration, Begin begin);

    Shared<Tween> WithEase(Ease ease);
    Shared<Tween> WithCurve(AnimationCurve curve);
    Shared<Tween> WithDelay(float seconds);
    // `passes` in all; -1 for ever.
    Shared<Tween> WithLoops(int passes, TweenLoop kind = TweenLoop::Restart);
    Shared<Tween> WithClock(TweenClock clock);
    // Outlives its completion, so that it can be restarted.
    Shared<Tween> KeptWhenDone();
    Shared<Tween> OnUpdate(Action callback);
    Shared<Tween> OnComplete(Action callback);

    void Play();
    void Pause();
    // Back to the start value and the start of the delay: paused, or playing.
    void Rewind();
    void Restart();
    // Leaves the value where it is.
    void Kill();

    PROPERTY bool IsAlive() const { return !mKilled && (!mTarget.Id() || mTarget); }
    PROPERTY bool IsPlaying() const { return IsAlive() && mPlaying; }
    PROPERTY bool IsComplete() const { return mComplete; }

    // The same for every tween of a target.
    static void KillAll(Ref<Tracked> target);
    static void PlayAll(Ref<Tracked> target);
    static void PauseAll(Ref<Tracked> target);
    static void RewindAll(Ref<Tracked> target);
    static void RestartAll(Ref<Tracked> target);
    static int CountOn(Ref<Tracked> target);

    // The engine's steps.
    NO_SCRIPT static void AdvanceAll(TweenClock clock, float seconds);

private:
    static void ForEachOn(Ref<Tracked> target, void (Tween::*operation)());
    void Advance(float seconds);
    float Ease01(float progress) const;

    Ref<Tracked> mTarget;
    Begin mBegin;
    Apply mApply;
    Action mOnUpdate;
    Action mOnComplete;

    float mDuration = 0;
    float mDelay = 0;
    int mPasses = 1;
    Ease mEase = Ease::Unset;
    std::optional<AnimationCurve> mCurve;
    TweenLoop mLoop = TweenLoop::Restart;
    TweenClock mClock = TweenClock::Game;
    bool mKeptWhenDone = false;

    // Includes the delay.
    double mElapsed = 0;
    bool mPlaying = true;
    bool mComplete = false;
    bool mKilled = false;
};

}  // namespace kage
