// A server NPC or monster, and the base of the NPC kinds.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class NpcObject : public IUnitObject {
public:
    // Where its last move, drag or motion from the server went.
    Vector3 TargetDest;

    // Gives its seal effects back to the pool.
    void ClearSealEffect();
    // Gives the plate back to the plate pool; the unit then has none.
    void FreeHUD() override;
};

}  // namespace kage
