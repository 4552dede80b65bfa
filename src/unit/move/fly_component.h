// Carries a unit in a high arc to a far point, the ninja leap to a jump point. A server move of motion mode 0x3400
// starts it, so every client shows every player's leap alike: the unit turns and plays its ready action, whose clip
// event takes it off; it rises to the apex and falls to the end in two tweens, and lands on the ground below.
#pragma once

#include <array>
#include <functional>

#include "base/annotations.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class AnimatorComponent;
class IUnitObject;
class MoveComponent;
class SceneObject;
class Tween;

class FlyComponent : public Component {
public:
    // The apex is raised at most this many metres above the midpoint to clear what lies between.
    static constexpr int kMostApexRaises = 6;

    // The apex of a leap from `start` to `end`: a metre above their midpoint when nothing of the layers "Default",
    // "Ground" or "Build" lies on the straight line, else the lowest whole metre above the midpoint, at most six, from
    // which both halves are clear. `blocked` tells whether the segment between two points meets those layers.
    NO_SCRIPT static Vector3 ApexOf(Vector3 start, Vector3 end, const std::function<bool(Vector3, Vector3)>& blocked);
    // Seconds from the distance and the speed; 1 when that is not a positive, finite time.
    NO_SCRIPT static float DurationOf(float distance, float moveSpeed);

    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    // Finds the mover on the same object and the animator driver among the object's children.
    void Initialize();
    // Begins a leap to `dest`: the unit turns to it and plays the ready action.
    void StartFly(Vector3 dest, float moveSpeed);
    // Takes off, when the ready action ends; nothing happens while a part that it needs is missing.
    void FlyUp();
    // Each frame after the mover's: plays the descent once, on the first frame in which the unit does not rise.
    void UpdateFly();
    // Ends the leap wherever it is, and lands the unit on the ground below it.
    void StopFly();
    // Leaves the unit at rest without landing it, and lets go of it.
    void Clear();

    Ref<MoveComponent> mMoveComponent;
    Ref<AnimatorComponent> mAnimaComponent;
    // The leap's effect while it plays.
    Ref<SceneObject> flyEffect;
    Vector3 mEndPostion;
    Vector3 mStartPosition;
    // Seconds of the whole leap.
    float mDurtionTime = 0;
    // Whether the character collision was on before the leap.
    bool mLastCollistion = true;
    // Start, apex and end.
    std::array<Vector3, 3> points{};
    float mMoveSpeed = 0;
    // In the air.
    bool mStartFly = false;
    // The highest height seen in the air; kAtRest on the ground.
    float maxHeight = kAtRest;
    // The descent has been played.
    bool mOnceSetDown = false;
    // The half of the arc that runs.
    Shared<Tween> mTween;
    // In the rising half.
    bool IsJumpUp = false;

private:
    static constexpr float kAtRest = -1000;

    // The driver that serves the unit now: a model swap hands the unit another one.
    Ref<AnimatorComponent> Driver();
    void FlyDown();
    void EndFlight();
    // Gives the leap's effect back to the pool.
    void ReturnEffect();
    void OnEffectPlaced(Ref<SceneObject> effect, int flight);

    // Counts take-offs, so that an effect which arrives after its leap has ended goes straight back.
    int mFlight = 0;
    // The take-off turned the character collision off, and the landing is to put it back.
    bool mCollisionTaken = false;
};

}  // namespace kage
