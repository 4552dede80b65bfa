// Tweens that are authored on templates.
#pragma once

#include <string>

#include "base/curve.h"
#include "engine/core/component.h"
#include "engine/tween/tweens.h"

namespace kage {

enum class TweenKind { Move, MoveLocally, MoveAnchored, Rotate, Scale, Resize, Tint, Fade, Shake };

// Builds its tween before its first frame, and keeps it so that it can be played again.
class TweenAnimation : public Component {
public:
    SAVED std::string id;
    SAVED TweenKind kind = TweenKind::MoveLocally;
    // The goal of every kind but Tint: x and y for the flat ones, x for Fade, the strength for Shake.
    SAVED Vector3 endValue;
    SAVED Color endColor;
    SAVED float duration = 1;
    SAVED float delay = 0;
    SAVED Ease ease = Ease::Unset;
    // -1 for ever.
    SAVED int loops = 1;
    SAVED TweenLoop loopKind = TweenLoop::Restart;
    SAVED TweenClock clock = TweenClock::Game;
    SAVED bool autoPlay = true;

    // Nothing until it has been built.
    PROPERTY Shared<Tween> BuiltTween() const { return mTween; }

    void Play();
    void Pause();
    void Restart();
    // Starts the built tween over, from the present value to another goal.
    void ChangeEndValue(Vector3 value);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    Tween& Built();
    Shared<Tween> StartOfKind() const;

    Shared<Tween> mTween;
};

enum class PathOrientation { None, AlongPath, LookAtTransform, LookAtPosition };

// A route for whoever wants to fly it; it moves nothing by itself.
class PathAnimation : public Component {
public:
    SAVED List<Vector3> waypoints;
    SAVED float duration = 1;
    SAVED PathKind pathKind = PathKind::CatmullRom;
    SAVED int resolution = 10;
    SAVED bool local = false;
    SAVED bool closed = false;
    SAVED bool lockRotation = false;
    SAVED PathOrientation orientation = PathOrientation::None;
    SAVED Ref<SceneTransform> lookAtTransform;
    SAVED Vector3 lookAtPosition;
    SAVED Ease ease = Ease::Unset;
    // Holds over `ease` when it has keys.
    SAVED AnimationCurve easeCurve;
};

}  // namespace kage
