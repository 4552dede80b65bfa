// The ranged steps: a projectile launched from an emit point on the caster's model flies a fixed length every frame
// until the execute time. Remote1 flies along the caster's facing and Remote2 at a unit, both reporting a hit every
// frame of the local player's cast while the projectile exists; Remote3 homes on a unit in two stages and reports once,
// at the hit or at the end.
#pragma once

#include <cstdint>

#include "base/math.h"
#include "base/ref.h"
#include "combat/flight_step.h"

namespace kage {

class IUnitObject;
class SceneObject;
class SceneTransform;

// What Remote1 and Remote2 share: the projectile leaves the emit point and reports every frame of the local player's
// cast while it exists.
class StraightFlightStep : public FlightStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The emit point; none when the model lacks it.
    Ref<SceneTransform> mTrans;
};

class Common_Skill_Remote1 : public StraightFlightStep {
public:
    void OnDestroy() override;

    // Not read by the step.
    int mIndex = 0;

protected:
    // Along the caster's facing.
    bool LoadEffectComplete(Ref<SceneObject> object) override;
};

class Common_Skill_Remote2 : public StraightFlightStep {
public:
    void OnDestroy() override;

    // The unit the projectile is aimed at as it leaves; handed in by the runner.
    Ref<IUnitObject> mForwardTarget;

protected:
    // At the unit, or along the emit point's facing without one.
    bool LoadEffectComplete(Ref<SceneObject> object) override;
};

class Common_Skill_Remote3 : public FlightStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // When the second stage's projectile replaces the first.
    float mNextStepTime = 0;
    // Played once at the hit or the end; the local player's casts only.
    int mShakeId = 0;
    bool mShakePlayed = false;
    // The unit the projectile homes on; handed in by the runner.
    Ref<IUnitObject> mFollowTarget;
    // How near the target counts as a hit.
    int mRange = 0;
    // mEffect is the projectile of the current stage.
    // A second slot that nothing fills; given back at the end if something did.
    Ref<SceneObject> mEffect1;
    Ref<SceneTransform> mTrans;

private:
    void PlayAction();
    void PlayEffect();
    void PlayEffect1();
    void LoadEffectComplete1(Ref<SceneObject> object);
    void PlayEffect2(Vector3 position);
    void PlayShake();
    void Fly();

    // Which stage's projectile the step waits for; a load of the other stage arriving late goes back at once.
    int mStage = 0;
};

}  // namespace kage
