// Another player's unit.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class PlayerObject : public IUnitObject {};

}  // namespace kage
