/*
 * Animates by passes: a starter such as Color, Begin, Scale or Move builds a tween and gives it to
 * Run, which adds the easing and hooks up OnPassDone. When a pass completes, OnPassDone chooses
 * the next direction and, for the looping kinds, goes through StartPass back to the starter.
 * Rotation restarts itself in its own OnPassDone, and the fill uses no tween but counts its time
 * frame by frame.
 */
#include "ui/widgets/gui_tweens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace kage {

void GUITween::Run(Shared<Tween> pass) {
    tweener = pass->WithEase(easeType)->OnComplete({this, &GUITween::OnPassDone});
}

void GUITween::KillPass() {
    if (tweener) tweener->Kill();
}

bool GUITween::MayLoop() const { return Object()->ActiveSelf(); }

void GUITween::OnPassDone() {
    // For a ping-pong, f starts true, so the end of the first pass makes it false and the second
    // runs back to `from`; the next end makes it true again. A Loop always goes forward, after
    // jumping to its start.
    f = looptype == LoopType::Loop || (looptype == LoopType::PingPong && !f);
    if (looptype == LoopType::Loop) JumpToStart();
    if (looptype != LoopType::Once && MayLoop()) StartPass(f);
}

void GUITweenColor::OnEnabled() {
    if (autoPlay) DoColor();
}

void GUITweenColor::Color(Color32 target) {
    // A new colour cancels an earlier Stop, so the passes may loop again.
    mStop = false;
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    // Two passes would pull the colour two ways, and each would go on looping when it ended.
    KillPass();
    Run(Tweens::Tint(image, target.ToColor(), duration));
}

void GUITweenColor::Stop(bool reset) {
    mReset = reset;
    if (!reset) return;
    JumpToStart();
    mStop = true;
}

void GUITweenColor::Reset() {
    KillPass();
    JumpToStart();
    DoColor();
}

void GUITweenColor::JumpToStart() {
    if (const Ref<Image> image = GetComponent<Image>()) image->SetColor(from.ToColor());
}

void GUITweenColor::OnPassDone() {
    // After Stop the pass ends here without reaching the base class, which would start the next
    // one.
    if (!mStop) return GUITween::OnPassDone();
    if (mReset) JumpToStart();
}

void GUITweenNumber::OnFirstFrame() {
    mStarted = true;
    if (PlayAwake) Play();
}

void GUITweenNumber::Begin(float start, float goal, Action overcallback, Action updatecallback) {
    // Looping passes come through StartPass without callbacks; keeping the former ones lets them
    // run on every pass.
    if (overcallback) OnCompleteCallBack = std::move(overcallback);
    if (updatecallback) OnUpdateCallBack = std::move(updatecallback);
    Run(Tweens::Number(this, start, goal, duration, {this, &GUITweenNumber::OnValue})->WithDelay(Delay));
}

void GUITweenNumber::OnValue(float value) {
    // Before the first frame the value is not applied, though the update callback still runs.
    if (mStarted) Apply(value);
    OnUpdateCallBack();
}

void GUITweenNumber::OnPassDone() {
    // The callback may destroy this component. The reference then reads as null, and the base
    // class is not called on a dead object.
    const Ref<GUITweenNumber> self = this;
    OnCompleteCallBack();
    if (self) GUITween::OnPassDone();
}

void GUITweenCanvasGroup::Begin(float start, float goal, Action overcallback, Action updatecallback) {
    // Sets the starting alpha at once, because OnValue applies nothing before the first frame.
    Apply(start);
    GUITweenNumber::Begin(start, goal, std::move(overcallback), std::move(updatecallback));
}

void GUITweenCanvasGroup::Apply(float value) {
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->SetAlpha(value);
}

void GUITweenScale::OnCreated() {
    if (play) Scale(to);
}

void GUITweenScale::Scale(Vector3 goal) { Run(Tweens::Scale(Rectangle(), goal, duration)); }

void GUITweenScale::Reset() {
    KillPass();
    JumpToStart();
    Scale(to);
}

void GUITweenPosition::OnFirstFrame() {
    if (StartAwake) Move(to);
}

void GUITweenPosition::OnFrame() {
    // A pass that completes clears setMoving in OnPassDone, so the flag without a playing pass
    // means that the move was killed, and it is started again to the same target.
    if (setMoving && !isMoving()) Move(targetTo);
}

void GUITweenPosition::Move(Vector3 target) {
    targetTo = target;
    setMoving = true;
    Run(Tweens::MoveLocally(Rectangle(), target, duration, true));
}

void GUITweenPosition::OnPassDone() {
    GUITween::OnPassDone();
    setMoving = false;
}

void GUITweenRotation::OnEnabled() {
    if (enableActive) Rotate(to);
}

void GUITweenRotation::OnFirstFrame() {
    // With enableActive, OnEnabled has started the turn already; a second one would add its
    // degrees on top.
    if (!enableActive) Rotate(to);
}

void GUITweenRotation::Rotate(Vector3 degrees) {
    Run(Tweens::RotateLocally(Rectangle(), degrees, duration, RotateMode::AddLocally));
}

void GUITweenRotation::OnPassDone() {
    if (looptype != LoopType::Loop) return;
    // Turns add to the present angles, so each loop must go back first: from 0 with a `to` of 90,
    // the second pass would otherwise end at 180.
    Transform()->SetLocalEulerAngles(from);
    Tween::KillAll(Transform());
    if (Object()->ActiveSelf()) Rotate(to);
}

void GUITweenFill::Play(float totalTime, float leftTime) {
    mTotalTime = totalTime;
    mLeftTime = leftTime;
    mPlaying = IsFilling = true;
}

void GUITweenFill::ShowCDImage(bool show) {
    if (FoundImage()) Object()->SetActive(show);
}

Ref<Image> GUITweenFill::FoundImage() {
    if (!mImage) mImage = GetComponent<Image>();
    return mImage;
}

void GUITweenFill::OnFrame() {
    if (!mPlaying) return;
    mLeftTime -= Time::UnscaledDelta();
    if (mLeftTime <= 0) IsFilling = false;
    const float left = mLeftTime / mTotalTime;
    const Ref<Image> image = FoundImage();
    if (!image) return;
    // With 10 s in total and 4 s left, the fill is 0.4 if mIsCD is set and 0.6 if not.
    image->SetFillAmount(mIsCD ? left : 1 - left);
}

}  // namespace kage
