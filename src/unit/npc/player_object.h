// Another player's unit.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class PlayerObject : public IUnitObject {
public:
    // False loads the player's own model again at once; true switches it to the placeholder a little later.
    void SetEmptyRes(bool empty);
    // Refreshes the chase mark over the player.
    void SetChaseHud();
};

}  // namespace kage
