// The game's front to the engine's tweens: each call starts one short tween of an interface element and keeps nothing.
// Panels and scripts use it; ease codes are the numbers of Ease, passed through unchanged (compiled callers give 1).
// The canvas classes are whole here, since the class table tells overloads apart by them.
#pragma once

#include <string>

#include "base/list.h"
#include "base/math.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/manager.h"

namespace kage {

class CanvasGroup;
class TweenAnimation;

class TweenManager : public Manager<TweenManager> {
public:
    // To the local point (x, y, 0): a tween always ends with z at 0.
    void DoLocalMove(Ref<RectTransform> rectT, float x, float y, float duration);
    void DoLocalMove(Ref<RectTransform> rectT, float x, float y, float duration, int ease, Action cb);
    // Linear.
    void DoLocalMove(Ref<RectTransform> rectT, float x, float y, float duration, Action cb);
    void DoMove(Ref<RectTransform> rectT, float x, float y, float z, float duration);
    // On the fixed physics step, so it slows with the global time scale.
    void DOAnchorPos(Ref<RectTransform> rectT, float x, float y, float duration, Action cb, int ease);
    void DOColor(Ref<TextLabel> text, float duration, Color color, Action cb);
    void DOColor(Ref<Image> Img, float duration, Color color, Action cb);
    void DOColorMath(Ref<Image> Img, float duration, Color color, Action cb);
    void DOScale(Ref<RectTransform> rectT, float scaleVal, float duration, Action cb, int ease);
    void DOScale(Ref<RectTransform> rectT, Vector3 scaleVal, float duration, Action cb, int ease);
    void DOScale(Ref<RectTransform> rectT, Vector3 scaleVal, float duration, int ease, Action cb);
    // The shortest way to the local Euler angles.
    void DoLocalRotate(Ref<RectTransform> rectT, float x, float y, float z, float duration, Action cb, int ease);
    // `mode`: 0 the shortest way, 1 the full way, 2 added about the world axes, 3 about the local ones.
    void LocalRotate(Ref<RectTransform> rectT, float x, float y, float z, float duration, Action cb, int ease,
                     int mode);
    // Types `str` out over `time` seconds, rich-text tags kept whole.
    void DoText(Ref<TextLabel> text, std::string str, float time);
    // The same strength on every axis; `randomness` in degrees.
    void DOShakePosition(Ref<RectTransform> rectT, float duration, float strength, int vibrato, float randomness,
                         bool snapping, bool fadeOut);
    // Always a fade in, to alpha 1.
    void DoFade(Ref<CanvasGroup> group, float duration, float delay);
    void DoWidthAndHeight(Ref<RectTransform> rect, float w, float h, float duration, float delay, Action call);

    // These act on every tween of the element, and do nothing to one without tweens. A kill applies no end value.
    void DoKill(Ref<RectTransform> rectT);
    void DoKill(Ref<TextLabel> text);
    void DoPause(Ref<RectTransform> rectT);
    void DOPlay(Ref<RectTransform> rectT);
    // Both take the start delay again.
    void DORestart(Ref<RectTransform> rectT);
    void DORewind(Ref<RectTransform> rectT);

    // On `go` itself; empty for none.
    static List<Ref<TweenAnimation>> GetTweenAnimations(Ref<SceneObject> go);
    // On `go` and its active descendants; empty for none.
    static List<Ref<TweenAnimation>> GetTweenAnimationsInChildren(Ref<SceneObject> go);
    // Clears the trails below `src`, so that none streaks to the new place, and gives the authored tween on `src`
    // itself, if it has one, a new end value for the next time it is built.
    void SetTweenAnimationTarget(Ref<SceneObject> src, Vector3 targetPos);
};

}  // namespace kage
