/*
 * Fixes the deadline on enabling and checks it each frame, so a later change to delayTime waits
 * for the next enabling.
 */
#include "fx/components/delay_inactive.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {

void DelayInactive::OnEnabled() {
    mStartTime = static_cast<float>(Time::RealNow());
    mEndTime = mStartTime + delayTime;
}

void DelayInactive::OnFrame() {
    if (Time::RealNow() >= mEndTime) Object()->SetActive(false);
}

}  // namespace kage
