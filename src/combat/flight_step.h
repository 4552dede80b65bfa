// What the steps that fly a projectile of their own share: the projectile is the step's effect, played looping on the
// caster, kept out of the pool while it flies, and moved a fixed length along its facing every frame until the
// execute time.
#pragma once

#include "base/ref.h"
#include "combat/area_steps.h"
#include "combat/skill_step.h"

namespace kage {

class SceneObject;

class FlightStep : public ISkillStep {
public:
    float mCompleteTime = 0;
    // Flight length a frame at the target rate; a frame flies it for its game time.
    float mFlySpeed = 0;
    // The projectile; none until its instance has come.
    Ref<SceneObject> mEffect;

protected:
    // Reads the execute time and the flight length a frame; false without the step's rows, and then the step ends at
    // its first update.
    bool InitFlight();
    // Plays the step row's first effect as the projectile; an instance that comes for this use goes to
    // LoadEffectComplete.
    void PlayEffect();
    // Takes an instance in place of the projectile, which goes back to the pool; false without one.
    virtual bool LoadEffectComplete(Ref<SceneObject> object);
    // Moves the projectile one frame along its facing.
    void Fly();
    // Gives the projectile back to the pool, unless it went back by itself.
    void GiveBackEffect();
    // Gives the projectile back and forgets the flight, as a use ends.
    void EndFlight();

private:
    KeptEffect mKept;
};

}  // namespace kage
