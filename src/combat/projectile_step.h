// A projectile of a skill: straight ahead or homing on a unit, or along an arc to an aimed point, with a hit box of
// its own. It ends at the first enemy the box meets (reported by the local player's casts), at its greatest distance,
// at the end of the arc or at its execute time. An animation event of the caster starts it, not the runner's start of
// a cast; one cast may start several, some turned.
//
// Parabola is a stand-alone ballistic mover that templates and scripts put on a scene object.
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/math.h"
#include "base/ref.h"
#include "combat/area_steps.h"
#include "combat/skill_step.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;
class SceneObject;
class SceneTransform;

class Common_Skill_Parabola : public ISkillStep {
public:
    Common_Skill_Parabola() = default;

    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayEffect();
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> object);
    // Reports the first enemy the hit box meets and ends the step.
    void CheckRoleHurt();
    // The first enemy inside the hit box, or none.
    Ref<IUnitObject> CheckHurt();
    // A frame's flight at the target rate: turns to a homing target, then moves ahead.
    void Fly();
    // The flight of `frames` frames at the target rate, in one step.
    NO_SCRIPT void FlyFrames(float frames);
    // Reports a hit of the local player's cast.
    void Send2Server(Ref<IUnitObject> unit);
    // The arc has arrived.
    void ParabolaEndCallBack();

    // ---- Handed in by the starter before OnInit

    // The aimed distance as a share of the greatest one; scales the arc's height and tilt.
    float mDiatancePer = 0;
    // How far from the caster's start the projectile may fly.
    float mMaxDistance = 0;
    // The aimed point, where the arc ends.
    Vector3 mEndPos;
    // The unit to home on; a turn drops it.
    Ref<IUnitObject> mFollowTarget;
    // Turn the projectile by +10 or -10 degrees at launch.
    bool mLeft = false;
    bool mRight = false;

    // ---- Read from the rows

    float mCompleteTime = 0;
    // Flight length a frame at the target rate for straight and homing flight, and a second on the arc.
    float mFlySpeed = 0;
    float mFlyHeight = 0;
    // Degrees of tilt on the arc.
    float mRotateX = 0;
    // Half the hit box's width and height, and half its length along the flight.
    float mHurtRangeW = 2;
    float mHurtRangeH = 4;
    // Straight or homing flight; the arc otherwise.
    bool mIsFollow = false;

    Ref<SceneObject> mEffect;
    Ref<SceneTransform> mEmitTrans;
    // The point of the projectile that the box is centred on.
    Ref<SceneTransform> mHurtTrans;
    Vector3 mStartPos;

private:
    // The instance is this step's until it goes back, unless it went back by itself meanwhile.
    void GiveBackEffect();

    KeptEffect mKept;
};

// Flies its object on fixed steps from pointA to pointB in `time` seconds under the vertical acceleration `g`, and
// switches itself off near pointB or once it is no higher than pointB.
class Parabola : public Component {
public:
    SAVED float time = 3;
    SAVED Vector3 pointA;
    SAVED Vector3 pointB;
    SAVED float g = -5;
    SAVED float stopDistance = 0.2f;
    // The start velocity.
    Vector3 speed;
    // What gravity has added to it so far.
    Vector3 Gravity;
    Ref<SceneTransform> mTrans;
    // Seconds flown on fixed steps.
    float dTime = 0;

protected:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;

private:
    // The start set-up runs once in the component's life, however often it is switched on again.
    void Launch();
    bool mLaunched = false;
};

}  // namespace kage
