// One buff of a unit.
#pragma once

#include <cstdint>

#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class IUnitObject;

class IBuff {
public:
    virtual ~IBuff() = default;

    // How many effects of all buffs count against their budget.
    static inline int mCurrentBuffEffectIndex = 0;

    // The object of the row's class, from the free list or new, initialised; none for a config id without a row
    // (logged) and for the types without a class.
    static Shared<IBuff> CreateBuff(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner);

    // Releases what the buff shows; the effect manager calls it once as the buff goes to its free list.
    virtual void OnDestroy();

    // True while the buff waits in a free list.
    bool IsPooled = false;
    // The layers the buff has piled up.
    int Lay = 0;
};

}  // namespace kage
