// Components that each animate one property of their element, between values that its template sets.
#pragma once

#include "engine/canvas/canvas_component.h"
#include "engine/tween/tween.h"

namespace kage {

class Image;

class GUITween : public CanvasComponent {
public:
    enum class LoopType { Once, Loop, PingPong };

    SAVED LoopType looptype = LoopType::Once;
    SAVED Ease easeType = Ease::Linear;
    // Of one pass.
    SAVED float duration = 1;

protected:
    // Makes `pass` the present one. One that is still running is not stopped.
    void Run(Shared<Tween> pass);
    void KillPass();
    bool IsPassPlaying() const { return tweener && tweener->IsPlaying(); }
    // Starts the pass that the kind of loop calls for.
    virtual void OnPassDone();

    // Whether the next pass of a ping-pong goes back.
    bool f = true;

private:
    virtual void JumpToStart() {}
    virtual void StartPass(bool /*forward*/) {}
    virtual bool MayLoop() const;

    Shared<Tween> tweener;
};

// The colour of the image. It is back at `from` whenever it is disabled.
class GUITweenColor : public GUITween {
public:
    SAVED Color32 from;
    SAVED Color32 to;
    // At every enabling.
    SAVED bool autoPlay = true;

    // From the present colour; a pass still running gives way, without its completion.
    void Color(Color32 target);
    void DoColor() { Color(to); }
    void Revert() { Color(from); }
    void Pause() { KillPass(); }
    // With `reset`, the running pass is the last, and the colour is `from` both now and after it.
    void Stop(bool reset);
    void Reset();

private:
    void OnEnabled() override;
    void OnDisabled() override { JumpToStart(); }
    void OnPassDone() override;
    void JumpToStart() override;
    void StartPass(bool forward) override { Color(forward ? to : from); }

    bool mStop = false;
    bool mReset = true;
};

// What the two tweens of a single number share. They loop even while their element is inactive.
class GUITweenNumber : public GUITween {
public:
    SAVED float from = 0;
    SAVED float to = 0;
    SAVED bool PlayAwake = true;
    SAVED float Delay = 0;
    Action OnCompleteCallBack;
    Action OnUpdateCallBack;

    // A callback that is not given stays as it was.
    void Play(Action callback = {}, Action updatecallback = {}) { Begin(from, to, callback, updatecallback); }
    void PlayBack(Action callback = {}, Action updatecallback = {}) { Begin(to, from, callback, updatecallback); }
    bool isPlaying() const { return IsPassPlaying(); }

protected:
    virtual void Begin(float start, float goal, Action overcallback, Action updatecallback);

private:
    void OnFirstFrame() override;
    void OnPassDone() override;
    void StartPass(bool forward) override { forward ? Play() : PlayBack(); }
    bool MayLoop() const override { return true; }
    void OnValue(float value);
    virtual void Apply(float /*value*/) {}

    bool mStarted = false;
};

// The alpha of the canvas group.
class GUITweenCanvasGroup : public GUITweenNumber {
public:
    void StartTween(float start, float goal, Action overcallback = {}, Action updatecallback = {}) {
        Begin(start, goal, overcallback, updatecallback);
    }

private:
    void Begin(float start, float goal, Action overcallback, Action updatecallback) override;
    void Apply(float value) override;
};

// How far the top edge lies below its anchor.
class GUITweenTop : public GUITweenNumber {
public:
    void TweenTop(float start, float goal, Action overcallback = {}, Action updatecallback = {}) {
        Begin(start, goal, overcallback, updatecallback);
    }

private:
    void Apply(float value) override { Rectangle()->SetOffsetMax({Rectangle()->OffsetMax().x, -value}); }
};

class GUITweenScale : public GUITween {
public:
    SAVED Vector3 from;
    SAVED Vector3 to;
    // At creation.
    SAVED bool play = true;

    // Whether the next pass of a ping-pong goes back.
    PROPERTY bool enable() const { return f; }
    void Setenable(bool value) { f = value; }

    void Scale(Vector3 goal);
    void Pause() { KillPass(); }
    void Resume() { Scale(to); }
    void Reset();

private:
    void OnCreated() override;
    void JumpToStart() override { Transform()->SetLocalScale(from); }
    void StartPass(bool forward) override { Scale(forward ? to : from); }
};

// The local position, in whole units. A move that somebody kills is taken up again.
class GUITweenPosition : public GUITween {
public:
    SAVED Vector3 from;
    SAVED Vector3 to;
    SAVED bool StartAwake = true;

    void Move(Vector3 target);
    PROPERTY bool isMoving() const { return IsPassPlaying(); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPassDone() override;
    void JumpToStart() override { Transform()->SetLocalPosition(from); }
    void StartPass(bool forward) override { Move(forward ? to : from); }

    Vector3 targetTo;
    bool setMoving = false;
};

// Turns by `to` about its own axes, and knows no ping-pong.
class GUITweenRotation : public GUITween {
public:
    SAVED Vector3 from;
    SAVED Vector3 to;
    // Starts at every enabling, instead of once.
    SAVED bool enableActive = false;

    void Rotate(Vector3 degrees);

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnPassDone() override;
};

// Counts the fill of the image down, in real time.
class GUITweenFill : public Component {
public:
    // Whether the fill shrinks or grows.
    SAVED bool mIsCD = true;
    bool IsFilling = false;

    void Play(float totalTime, float leftTime);
    void Stop() { mPlaying = IsFilling = false; }
    void ShowCDImage(bool show);

private:
    void OnFrame() override;
    // The image beside it, looked for again only while there is none.
    Ref<Image> FoundImage();

    Ref<Image> mImage;
    float mTotalTime = 0;
    float mLeftTime = 0;
    bool mPlaying = false;
};

}  // namespace kage
