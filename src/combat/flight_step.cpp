/*
 * Carries a projectile from its loading to its return: InitFlight sets time and speed,
 * LoadEffectComplete keeps the instance, Fly moves it and EndFlight gives it back. Until an
 * instance has come, Fly does nothing.
 */
#include "combat/flight_step.h"

#include <cmath>

#include "combat/step_helpers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage {

bool FlightStep::InitFlight() {
    mCompleteTime = 0;
    if (!mStepInfo || !mStepParamInfo) return false;
    mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
    const float perSecond = mStepParamInfo->mFlySpeed;
    // At a frame rate of 30, a speed of 12 a second becomes 0.4 a frame. A speed that is no number
    // becomes 0, which keeps it out of the projectile's position.
    mFlySpeed = (std::isfinite(perSecond) ? perSecond : 0) / StepFrameRate();
    return true;
}

void FlightStep::PlayEffect() {
    PlayOwnedEffect(*this, mStepInfo->mSkillEffect,
                    [](FlightStep& step, Ref<SceneObject> object) { step.LoadEffectComplete(object); });
}

bool FlightStep::LoadEffectComplete(Ref<SceneObject> object) {
    if (!object) return false;
    mKept.Keep(object);
    mEffect = object;
    return true;
}

void FlightStep::Fly() {
    if (!mEffect) return;
    const Ref<SceneTransform> t = mEffect->Transform();
    t->SetPosition(t->Position() + t->Forward() * (mFlySpeed * StepFrames()));
}

void FlightStep::GiveBackEffect() {
    mKept.GiveBack();
    mEffect = nullptr;
}

void FlightStep::EndFlight() {
    GiveBackEffect();
    mCompleteTime = 0;
    mFlySpeed = 0;
}

}  // namespace kage
