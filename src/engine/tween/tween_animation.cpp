/*
 * Turns a component's saved settings into one tween and passes playback calls on to it. Play(),
 * Pause(), Restart() and the first frame all go through Built(), which makes the tween on first
 * use and hands back the same one afterwards, so a call may come before the first frame.
 * ChangeEndValue() drops the tween and builds another towards the new goal.
 */
#include "engine/tween/tween_animation.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"

namespace kage {

void TweenAnimation::Play() { Built().Play(); }

void TweenAnimation::Pause() { Built().Pause(); }

void TweenAnimation::Restart() { Built().Restart(); }

void TweenAnimation::ChangeEndValue(Vector3 value) {
    endValue = value;
    // With no tween yet, the stored goal is enough: Built() reads it later.
    if (!mTween) return;
    const bool playing = mTween->IsPlaying();
    // The member is emptied first, so that the Play() or Pause() below finds nothing and builds
    // afresh.
    std::exchange(mTween, nullptr)->Kill();
    if (playing) {
        Play();
    } else {
        // This builds the replacement too, and holds it still even when autoPlay is set.
        Pause();
    }
}

void TweenAnimation::OnFirstFrame() { Built(); }

void TweenAnimation::OnDestroyed() {
    if (mTween) mTween->Kill();
}

Tween& TweenAnimation::Built() {
    if (!mTween) {
        mTween = StartOfKind()->WithDelay(delay)->WithLoops(loops, loopKind)->WithClock(clock)->KeptWhenDone();
        // Tweens::Shake() eases each swing itself and sets a linear ease over the whole, which the
        // saved ease would replace.
        if (kind != TweenKind::Shake) mTween->WithEase(ease);
        if (!autoPlay) mTween->Pause();
    }
    return *mTween;
}

Shared<Tween> TweenAnimation::StartOfKind() const {
    switch (kind) {
        case TweenKind::Move:
            return Tweens::Move(Transform(), endValue, duration);
        case TweenKind::MoveLocally:
            return Tweens::MoveLocally(Transform(), endValue, duration);
        case TweenKind::MoveAnchored:
            return Tweens::MoveAnchored(GetComponent<RectTransform>(), endValue.XY(), duration);
        case TweenKind::Rotate:
            return Tweens::RotateLocally(Transform(), endValue, duration, RotateMode::FullWay);
        case TweenKind::Scale:
            return Tweens::Scale(Transform(), endValue, duration);
        case TweenKind::Resize:
            return Tweens::Resize(GetComponent<RectTransform>(), endValue.XY(), duration);
        case TweenKind::Tint:
            return Tweens::Tint(GetComponent<Graphic>(), endColor, duration);
        case TweenKind::Fade:
            return Tweens::Fade(GetComponent<CanvasGroup>(), endValue.x, duration);
        case TweenKind::Shake:
            return Tweens::Shake(Transform(), duration, endValue);
    }
    return nullptr;
}

}  // namespace kage
