/*
 * Builds tweens that move, turn, scale and shake transforms, or feed a number to a callback. Each
 * function gives Tween::Start() an outer function that reads the starting state and returns an
 * inner one, which is then called with the progress t and writes the value for it. The start is
 * therefore read when the outer function runs, not when the tween is created. Slide() and Turn()
 * hold the shared work, and the public functions choose which getter and setter they use.
 */
#include "engine/tween/tweens.h"

#include "engine/core/random.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

using Setter = void (SceneTransform::*)(Vector3);

// Bounds the list of offsets that a long or very lively shake builds.
constexpr int kMostSwings = 10000;

Vector3 Snapped(Vector3 v, bool snap) { return snap ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v; }

// The interpolation is unclamped, so a t outside 0 to 1 carries the value past either end, as an
// overshooting ease needs.
Shared<Tween> Slide(Ref<SceneTransform> transform, Vector3 (SceneTransform::*get)() const, Setter set, Vector3 to,
                    float seconds, bool snap) {
    return Tween::Start(&*transform, seconds, [=] {
        return [=, from = (*transform.*get)()](float t) {
            (*transform.*set)(Snapped(Vector3::LerpUnclamped(from, to, t), snap));
        };
    });
}

Shared<Tween> Turn(Ref<SceneTransform> transform, Quaternion (SceneTransform::*get)() const,
                   void (SceneTransform::*set)(Quaternion), Vector3 degrees, float seconds, RotateMode mode) {
    return Tween::Start(&*transform, seconds, [=]() -> Tween::Apply {
        const Quaternion start = (*transform.*get)();
        if (mode == RotateMode::AddInWorld) {
            // Multiplying on the left turns about the axes of the space that the getter reports
            // in; the local mode below multiplies on the right and so turns about the transform's
            // own axes.
            return [=](float t) { (*transform.*set)(Quaternion::Euler(degrees * t) * start); };
        }
        if (mode == RotateMode::AddLocally) {
            return [=](float t) { (*transform.*set)(start * Quaternion::Euler(degrees * t)); };
        }
        const Vector3 from = start.EulerAngles();
        Vector3 turn = degrees - from;
        if (mode != RotateMode::FullWay) {
            // Takes the short way round on each axis. From 350 to 10 degrees the difference is
            // -340, which becomes 20, so the turn runs from 350 to 370; FullWay keeps the -340.
            for (int axis = 0; axis < 3; ++axis) turn[axis] = Math::DeltaAngle(0, turn[axis]);
        }
        return [=](float t) { (*transform.*set)(Quaternion::Euler(from + turn * t)); };
    });
}

// The offsets that a shake passes through, from none to none.
List<Vector3> Swings(int count, Vector3 strength, float randomness, bool fadeOut) {
    // The list holds count + 1 offsets: this zero, count - 1 swings and a closing zero.
    List<Vector3> offsets{Vector3::Zero()};
    float heading = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Half a turn plus a random deviation throws each swing roughly opposite to the one
        // before.
        heading += 180 + Random::Range(-randomness, randomness);
        const Vector3 direction =
            Quaternion::Euler(0, Random::Range(-randomness, randomness), heading) * Vector3::Right();
        // With a count of 5 and fading, the four swings have strengths 1, 0.8, 0.6 and 0.4.
        offsets.Add(Vector3::Scale(direction, strength) * (fadeOut ? 1 - static_cast<float>(i) / count : 1));
    }
    offsets.Add(Vector3::Zero());
    return offsets;
}

}  // namespace

Shared<Tween> Tweens::Number(Ref<Tracked> target, float from, float to, float seconds, Delegate<void(float)> set) {
    return Tween::Start(target, seconds, [=] { return [=](float t) { set(Math::LerpUnclamped(from, to, t)); }; });
}

Shared<Tween> Tweens::Move(Ref<SceneTransform> transform, Vector3 to, float seconds, bool snap) {
    return Slide(transform, &SceneTransform::Position, &SceneTransform::SetPosition, to, seconds, snap);
}

Shared<Tween> Tweens::MoveLocally(Ref<SceneTransform> transform, Vector3 to, float seconds, bool snap) {
    return Slide(transform, &SceneTransform::LocalPosition, &SceneTransform::SetLocalPosition, to, seconds, snap);
}

Shared<Tween> Tweens::Scale(Ref<SceneTransform> transform, Vector3 to, float seconds) {
    return Slide(transform, &SceneTransform::LocalScale, &SceneTransform::SetLocalScale, to, seconds, false);
}

Shared<Tween> Tweens::Rotate(Ref<SceneTransform> transform, Vector3 degrees, float seconds, RotateMode mode) {
    return Turn(transform, &SceneTransform::Rotation, &SceneTransform::SetRotation, degrees, seconds, mode);
}

Shared<Tween> Tweens::RotateLocally(Ref<SceneTransform> transform, Vector3 degrees, float seconds, RotateMode mode) {
    return Turn(transform, &SceneTransform::LocalRotation, &SceneTransform::SetLocalRotation, degrees, seconds, mode);
}

Shared<Tween> Tweens::FollowPath(Ref<SceneTransform> transform, List<Vector3> points, float seconds, PathKind kind,
                                 int resolution) {
    return Tween::Start(&*transform, seconds, [=] {
        List<Vector3> route = points;
        // The present position becomes the first point unless the route already begins there. The
        // emptiness test must come first, since route[0] needs an element.
        if (route.IsEmpty() || route[0] != transform->Position()) route.Insert(0, transform->Position());
        return [transform, path = TweenPath(route, kind, resolution)](float t) { transform->SetPosition(path.At(t)); };
    });
}

Shared<Tween> Tweens::Shake(Ref<SceneTransform> transform, float seconds, Vector3 strength, int vibrato,
                            float randomness, bool snap, bool fadeOut) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings. At least two are needed for one real offset
    // to lie between the zeros at both ends.
    const int count = static_cast<int>(Math::Clamp(vibrato * seconds, 2.0f, float{kMostSwings}));
    const auto begin = [=] {
        return [=, rest = transform->LocalPosition(), offsets = Swings(count, strength, randomness, fadeOut)](float t) {
            const float position = Math::Clamp01(t) * count;
            // At t = 1 the position equals count, and the limit keeps swing + 1 on the last
            // offset. With a count of 5, t = 0.5 gives position 2.5: swing 2, half way to offset
            // 3, which OutQuad turns into 0.75.
            const int swing = std::min(static_cast<int>(position), count - 1);
            const Vector3 offset =
                Vector3::Lerp(offsets[swing], offsets[swing + 1], Eased(Ease::OutQuad, position - swing));
            transform->SetLocalPosition(Snapped(rest + offset, snap));
        };
    };
    // Progress has to stay even here, because the easing is applied within each swing.
    return Tween::Start(&*transform, seconds, begin)->WithEase(Ease::Linear);
}

}  // namespace kage
