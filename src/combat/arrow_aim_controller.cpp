/*
 * Moves the solver's aim point once a frame and sets how strongly the solver follows it. UpdateAim
 * first notices a changed target, then fades the weight, blends the point towards the target,
 * smooths its direction, enforces the minimum distance and finally turns the unit. Each stage
 * reads the aim point that the one before it left, so their order matters. lastPosition, dir and
 * the two smoothed weights carry the motion from frame to frame.
 */
#include "combat/arrow_aim_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/aim_solver.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr float kTiny = 1e-6f;
// Smoothing only creeps towards its goal; snapping near the ends lets the weight reach exactly 1,
// or the 0 at which UpdateAim stops early.
constexpr float kSnapHigh = 0.999f;
constexpr float kSnapLow = 0.001f;
constexpr float kNoLimit = 180;
constexpr float kRadiansToDegrees = 57.29578f;

}  // namespace

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
    const float from = current.Magnitude();
    const float to = target.Magnitude();
    // A vector of almost no length has no direction to turn, so it moves in a straight line
    // instead.
    if (from <= kTiny || to <= kTiny) return Vector3::MoveTowards(current, target, maxMagnitude);
    const Vector3 a = current / from;
    const Vector3 b = target / to;
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float angle = std::acos(std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f));
    const Vector3 direction = angle <= maxRadians ? b : Vector3::Slerp(a, b, maxRadians / angle).Normalized();
    return direction * Math::MoveTowards(from, to, maxMagnitude);
}

// With a limit of 45, a heading of 60 gives 15, -60 gives -15 and 30 gives 0.
float ExcessAngle(float heading, float limit) {
    if (heading < -limit) return heading + limit;
    if (heading > limit) return heading - limit;
    return 0;
}

Vector3 ArrowAimController::pivot() const {
    const Ref<SceneTransform> root = ik->Transform();
    return root->Position() + root->Rotation() * pivotOffsetFromRoot;
}

void ArrowAimController::OnFirstFrame() {
    if (!ik) return;
    lastPosition = ik->aimPoint;
    dir = ik->aimPoint - pivot();
    ik->target = {};
}

void ArrowAimController::UpdateAim() {
    if (!ik) return;
    const float delta = Time::Delta();
    if (target != lastTarget) {
        // When aiming starts from nothing, the blend begins at the target itself, so the body
        // doesn't sweep over from an old point. Between two targets, or on losing one, it begins
        // at the current aim point.
        if (!lastTarget && target) {
            lastPosition = target->Position();
            dir = target->Position() - pivot();
            ik->aimPoint = target->Position() + offset;
        } else {
            lastPosition = ik->aimPoint;
            dir = ik->aimPoint - pivot();
        }
        switchWeight = 0;
        lastTarget = target;
    }

    ik->weight = Math::SmoothDamp(ik->weight, target ? weight : 0, weightV, weightSmoothTime, delta);
    if (ik->weight >= kSnapHigh) ik->weight = 1;
    if (ik->weight <= kSnapLow) ik->weight = 0;
    if (ik->weight <= 0) return;

    switchWeight = Math::SmoothDamp(switchWeight, 1, switchWeightV, targetSwitchSmoothTime, delta);
    if (switchWeight >= kSnapHigh) switchWeight = 1;
    // Without a target the aim point stays where it was while the weight fades out.
    if (target) ik->aimPoint = Vector3::Lerp(lastPosition, target->Position() + offset, switchWeight);

    if (smoothTurnTowardsTarget != lastSmoothTowardsTarget) {
        dir = ik->aimPoint - pivot();
        lastSmoothTowardsTarget = smoothTurnTowardsTarget;
    }
    if (smoothTurnTowardsTarget) {
        const Vector3 goal = ik->aimPoint - pivot();
        // dir outlives the frame: the aim point is rebuilt from it, so the aim trails a moving
        // target instead of jumping to it.
        dir = Vector3::Slerp(dir, goal, delta * slerpSpeed);
        dir = RotateTowards(dir, goal, delta * maxRadiansDelta, maxMagnitudeDelta);
        ik->aimPoint = pivot() + dir;
    }
    ApplyMinDistance();
    RootRotation();
    if (useAnimatedAimDirection && ik->aimed) {
        ik->axis = ik->aimed->InverseTransformDirection(ik->Transform()->Rotation() * animatedAimDirection);
    }
}

void ArrowAimController::ApplyMinDistance() {
    const Vector3 from = pivot();
    const Vector3 v = ik->aimPoint - from;
    ik->aimPoint = from + v.Normalized() * std::max(v.Magnitude(), minDistance);
}

void ArrowAimController::RootRotation() {
    // The allowed angle narrows as the solver fades in: at weight 0.5 and a maxRootAngle of 45 it
    // is 112.5 degrees.
    const float limit = Math::Lerp(kNoLimit, maxRootAngle, ik->weight);
    if (limit >= kNoLimit) return;
    const Ref<SceneTransform> root = ik->Transform();
    const Vector3 local = root->InverseTransformDirection(ik->aimPoint - pivot());
    const float excess = ExcessAngle(std::atan2(local.x, local.z) * kRadiansToDegrees, limit);
    if (!UnitObject && root->Parent()) UnitObject = root->Parent()->Object()->GetComponent<IUnitObject>();
    if (!UnitObject || UnitObject != Ref<IUnitObject>(LocalPlayer())) return;
    // An aim 60 degrees to the right with a limit of 45 turns the unit 15 degrees from the model's
    // rotation, about the model's own up axis.
    UnitObject->SetRotation(Quaternion::AngleAxis(excess, root->Rotation() * Vector3::Up()) * root->Rotation());
}

}  // namespace kage
