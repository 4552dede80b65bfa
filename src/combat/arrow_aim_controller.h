// Bends a ranged character's upper body towards an aim target through the model's aim solver: fades the solver in
// and out, blends from one target to the next, keeps the aim point off the body, and turns the local player's unit
// when the aim goes too far to the side. It sits on the model templates of ranged characters and runs after every
// frame update; the archer's aim sets and clears its target.
#pragma once

#include "base/annotations.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class AimSolver;
class IUnitObject;
class SceneTransform;

class ArrowAimController : public Component {
public:
    // ---- Set in the template
    SAVED Ref<AimSolver> ik;
    // The solver's weight while there is a target.
    SAVED float weight = 1;
    SAVED Ref<SceneTransform> target;
    // Seconds.
    SAVED float targetSwitchSmoothTime = 0.3f;
    SAVED float weightSmoothTime = 0.3f;
    SAVED bool smoothTurnTowardsTarget = true;
    // Radians a second, and length a step.
    SAVED float maxRadiansDelta = 3;
    SAVED float maxMagnitudeDelta = 3;
    SAVED float slerpSpeed = 3;
    // In the solver object's frame.
    SAVED Vector3 pivotOffsetFromRoot{0, 1, 0};
    SAVED float minDistance = 1;
    // Added to the target's position.
    SAVED Vector3 offset;
    // Degrees beside the body's forward before the unit is turned.
    SAVED float maxRootAngle = 45;
    SAVED bool useAnimatedAimDirection = false;
    // The aiming axis in the solver object's frame.
    SAVED Vector3 animatedAimDirection{0, 0, 1};

    // ---- Its state
    Ref<SceneTransform> lastTarget;
    float switchWeight = 0;
    float switchWeightV = 0;
    float weightV = 0;
    Vector3 lastPosition;
    Vector3 dir;
    bool lastSmoothTowardsTarget = false;
    // The unit that carries the model, found on first need.
    Ref<IUnitObject> UnitObject;

    // The solver object's position with pivotOffsetFromRoot turned by its rotation.
    PROPERTY Vector3 pivot() const;
    // Keeps the aim point at least minDistance from the pivot.
    void ApplyMinDistance();
    // Turns the local player's unit by the aim's excess over the allowed angle; other units are never turned.
    void RootRotation();
    // The aim update of one frame.
    void UpdateAim();

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override { UpdateAim(); }
};

// `current` turned towards `target` by at most `maxRadians`, its length changed by at most `maxMagnitude`.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
// The angle by which a heading goes beyond ±`limit`, signed; 0 within.
float ExcessAngle(float heading, float limit);

}  // namespace kage
