// One buff of a unit.
#pragma once

namespace kage {

class IBuff {
public:
    // How many effects of all buffs count against their budget.
    static inline int mCurrentBuffEffectIndex = 0;
};

}  // namespace kage
