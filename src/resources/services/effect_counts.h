// The counts of live skill effects and buff effects that hold the scene's budgets of effects, for the pool manager,
// which zeroes them as it empties its pools: the effects that counted are gone with them. The effects keep them
// (combat/effect_counts.h).
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT EffectCountService {
public:
    // ISkillEffect::CurrentEffectIndex, then IBuff::mCurrentBuffEffectIndex.
    virtual void ResetLiveCounts() = 0;

protected:
    ~EffectCountService() = default;
};

}  // namespace kage
