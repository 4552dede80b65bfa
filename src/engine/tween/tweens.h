// Tweens of the engine's own properties. Each goes from the present value to `to`, and its target is the first
// argument.
#pragma once

#include <string>

#include "base/list.h"
#include "base/math.h"
#include "engine/tween/path.h"
#include "engine/tween/tween.h"

namespace kage {

class CanvasGroup;
class Graphic;
class RectTransform;
class SceneTransform;
class TextLabel;

enum class RotateMode {
    Shortest,
    // Through the full difference of the angles, even beyond 360 degrees.
    FullWay,
    AddInWorld,
    AddLocally,
};

class Tweens {
public:
    static Shared<Tween> Number(Ref<Tracked> target, float from, float to, float seconds, Delegate<void(float)> set);

    // `snap` rounds to whole units.
    static Shared<Tween> Move(Ref<SceneTransform> transform, Vector3 to, float seconds, bool snap = false);
    static Shared<Tween> MoveLocally(Ref<SceneTransform> transform, Vector3 to, float seconds, bool snap = false);
    static Shared<Tween> Scale(Ref<SceneTransform> transform, Vector3 to, float seconds);
    static Shared<Tween> Rotate(Ref<SceneTransform> transform, Vector3 degrees, float seconds,
                                RotateMode mode = RotateMode::Shortest);
    static Shared<Tween> RotateLocally(Ref<SceneTransform> transform, Vector3 degrees, float seconds,
                                       RotateMode mode = RotateMode::Shortest);
    // From where it is through the points, in world space.
    static Shared<Tween> FollowPath(Ref<SceneTransform> transform, List<Vector3> points, float seconds,
                                    PathKind kind = PathKind::CatmullRom, int resolution = 10);
    // `vibrato` swings a second, each turning about by up to `randomness` degrees off; it ends where it began.
    static Shared<Tween> Shake(Ref<SceneTransform> transform, float seconds, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool snap = false, bool fadeOut = true);

    static Shared<Tween> MoveAnchored(Ref<RectTransform> rect, Vector2 to, float seconds);
    static Shared<Tween> Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float seconds);
    static Shared<Tween> Tint(Ref<Graphic> graphic, Color to, float seconds);
    static Shared<Tween> Fade(Ref<CanvasGroup> group, float alpha, float seconds);
    // Types `to` out from nothing, keeping its tags whole.
    static Shared<Tween> TypeOut(Ref<TextLabel> label, std::string to, float seconds);
};

}  // namespace kage
