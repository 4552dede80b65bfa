// The count of buffs that show effects against the scene's budget of them, for the pool manager, which zeroes it as it
// empties its pools: the effects that counted are gone with them. IBuff (combat/buff.h) implements it, and one is
// installed for good as the program loads.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IBuffEffectCount {
public:
    // Its mCurrentBuffEffectIndex.
    virtual void ResetLiveCount() = 0;

protected:
    ~IBuffEffectCount() = default;
};

}  // namespace kage
