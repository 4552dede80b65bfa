// The count of live skill effects that holds the scene's budget of them, for the pool manager, which zeroes it as it
// empties its pools: the effects that counted are gone with them. ISkillEffect (fx/skill_effect.h) implements it, and
// one is installed for good as the program loads.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT ISkillEffectCount {
public:
    // Its CurrentEffectIndex.
    virtual void ResetLiveCount() = 0;

protected:
    ~ISkillEffectCount() = default;
};

}  // namespace kage
