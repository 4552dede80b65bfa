// One buff of a unit.
#pragma once

namespace kage {

class IBuff {
public:
    virtual ~IBuff() = default;

    // How many effects of all buffs count against their budget.
    static inline int mCurrentBuffEffectIndex = 0;

    // Releases what the buff shows; the effect manager calls it once as the buff goes to its free list.
    virtual void OnDestroy();

    // True while the buff waits in a free list.
    bool IsPooled = false;
    // The layers the buff has piled up.
    int Lay = 0;
};

}  // namespace kage
