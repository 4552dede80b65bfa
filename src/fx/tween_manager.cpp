/*
 * Turns flat arguments, as scripts can give them, into calls on the engine's tween library. A
 * starting method creates the tween and, where it takes them, chains ease, clock, delay and
 * callback onto it, then lets the handle go. Later control therefore works by element: the kill,
 * pause, play, restart and rewind calls name the element and not a tween. Several overloads only
 * reorder or widen their arguments and forward to another one.
 */
#include "fx/tween_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"

namespace kage {
namespace {

// Scripts give eases and rotate modes by number; an unknown ease counts as the library's default.
Ease EaseOf(int code) { return static_cast<Ease>(code); }

// Codes from 0 up to AddLocally pass; -1 or 4, for example, gives the shortest way. The range is
// checked before the cast, so no value outside the enum reaches the library.
RotateMode RotateModeOf(int code) {
    return code >= 0 && code <= static_cast<int>(RotateMode::AddLocally) ? static_cast<RotateMode>(code)
                                                                         : RotateMode::Shortest;
}

}  // namespace

void TweenManager::DoLocalMove(Ref<RectTransform> rectT, float x, float y, float duration) {
    // No ease is set, so the library's default applies, unlike the overload with only a callback,
    // which is linear.
    Tweens::MoveLocally(rectT, {x, y, 0}, duration);
}

void TweenManager::DoLocalMove(Ref<RectTransform> rectT, float x, float y, float duration, int ease, Action cb) {
    Tweens::MoveLocally(rectT, {x, y, 0}, duration)->WithEase(EaseOf(ease))->OnComplete(std::move(cb));
}

// Picked when the callback directly follows the duration. A caller that wants another curve must
// use the overload that takes the ease before the callback.
void TweenManager::DoLocalMove(Ref<RectTransform> rectT, float x, float y, float duration, Action cb) {
    Tweens::MoveLocally(rectT, {x, y, 0}, duration)->WithEase(Ease::Linear)->OnComplete(std::move(cb));
}

void TweenManager::DoMove(Ref<RectTransform> rectT, float x, float y, float z, float duration) {
    Tweens::Move(rectT, {x, y, z}, duration);
}

void TweenManager::DOAnchorPos(Ref<RectTransform> rectT, float x, float y, float duration, Action cb, int ease) {
    Tweens::MoveAnchored(rectT, {x, y}, duration)
        ->WithEase(EaseOf(ease))
        ->WithClock(TweenClock::FixedStep)
        ->OnComplete(std::move(cb));
}

void TweenManager::DOColor(Ref<TextLabel> text, float duration, Color color, Action cb) {
    Tweens::Tint(text, color, duration)->OnComplete(std::move(cb));
}

void TweenManager::DOColor(Ref<Image> Img, float duration, Color color, Action cb) {
    Tweens::Tint(Img, color, duration)->OnComplete(std::move(cb));
}

// The same tint as DOColor on an image, kept under a second name; a change to DOColor changes
// both.
void TweenManager::DOColorMath(Ref<Image> Img, float duration, Color color, Action cb) {
    DOColor(Img, duration, color, std::move(cb));
}

void TweenManager::DOScale(Ref<RectTransform> rectT, float scaleVal, float duration, Action cb, int ease) {
    // One factor for all three axes: 1.2 becomes (1.2, 1.2, 1.2). The explicit Vector3 selects the
    // overload below, where the tween is made.
    DOScale(rectT, Vector3{scaleVal, scaleVal, scaleVal}, duration, std::move(cb), ease);
}

void TweenManager::DOScale(Ref<RectTransform> rectT, Vector3 scaleVal, float duration, Action cb, int ease) {
    Tweens::Scale(rectT, scaleVal, duration)->WithEase(EaseOf(ease))->OnComplete(std::move(cb));
}

// The same as the overload above with ease and callback swapped. Only the order of the last two
// arguments tells them apart.
void TweenManager::DOScale(Ref<RectTransform> rectT, Vector3 scaleVal, float duration, int ease, Action cb) {
    DOScale(rectT, scaleVal, duration, std::move(cb), ease);
}

void TweenManager::DoLocalRotate(Ref<RectTransform> rectT, float x, float y, float z, float duration, Action cb,
                                 int ease) {
    // The mode goes through its number because LocalRotate takes script codes. By the shortest
    // way, a turn from 350 to 10 degrees covers 20 degrees and not 340.
    LocalRotate(rectT, x, y, z, duration, std::move(cb), ease, static_cast<int>(RotateMode::Shortest));
}

void TweenManager::LocalRotate(Ref<RectTransform> rectT, float x, float y, float z, float duration, Action cb, int ease,
                               int mode) {
    Tweens::RotateLocally(rectT, {x, y, z}, duration, RotateModeOf(mode))
        ->WithEase(EaseOf(ease))
        ->OnComplete(std::move(cb));
}

void TweenManager::DoText(Ref<TextLabel> text, std::string str, float time) {
    Tweens::TypeOut(text, std::move(str), time);
}

void TweenManager::DOShakePosition(Ref<RectTransform> rectT, float duration, float strength, int vibrato,
                                   float randomness, bool snapping, bool fadeOut) {
    // The single strength is spread over x, y and z, so the element also shakes in depth.
    Tweens::Shake(rectT, duration, {strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}

void TweenManager::DoFade(Ref<CanvasGroup> group, float duration, float delay) {
    // The end is fixed at 1 and no starting alpha is written, so a caller that wants the element
    // to appear from nothing must set the alpha to 0 beforehand.
    Tweens::Fade(group, 1, duration)->WithDelay(delay);
}

void TweenManager::DoWidthAndHeight(Ref<RectTransform> rect, float w, float h, float duration, float delay,
                                    Action call) {
    // The callback belongs to the end of the resize, so it comes after the delay and the duration
    // together.
    Tweens::Resize(rect, {w, h}, duration)->WithDelay(delay)->OnComplete(std::move(call));
}

void TweenManager::DoKill(Ref<RectTransform> rectT) { Tween::KillAll(rectT); }

// DOColor and DoText start their tweens on the label itself, so they are ended through the label
// and not through its rectangle.
void TweenManager::DoKill(Ref<TextLabel> text) { Tween::KillAll(text); }

void TweenManager::DoPause(Ref<RectTransform> rectT) { Tween::PauseAll(rectT); }

void TweenManager::DOPlay(Ref<RectTransform> rectT) { Tween::PlayAll(rectT); }

void TweenManager::DORestart(Ref<RectTransform> rectT) { Tween::RestartAll(rectT); }

void TweenManager::DORewind(Ref<RectTransform> rectT) { Tween::RewindAll(rectT); }

List<Ref<TweenAnimation>> TweenManager::GetTweenAnimations(Ref<SceneObject> go) {
    // A null object gives an empty list, so callers can loop over the result without a check of
    // their own.
    return go ? go->GetComponents<TweenAnimation>() : List<Ref<TweenAnimation>>{};
}

List<Ref<TweenAnimation>> TweenManager::GetTweenAnimationsInChildren(Ref<SceneObject> go) {
    return go ? go->GetComponentsInChildren<TweenAnimation>() : List<Ref<TweenAnimation>>{};
}

void TweenManager::SetTweenAnimationTarget(Ref<SceneObject> src, Vector3 targetPos) {
    if (!src) return;
    for (const Ref<TrailRenderer> trail : src->GetComponentsInChildren<TrailRenderer>()) trail->Clear();
    // Only the authored field is written. A tween that is already built keeps its old target,
    // whereas TweenAnimationUtil re-aims the built one through ChangeEndValue.
    if (const Ref<TweenAnimation> authored = src->GetComponent<TweenAnimation>()) authored->endValue = targetPos;
}

}  // namespace kage
