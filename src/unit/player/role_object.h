// The local player's unit.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class RoleObject : public IUnitObject {};

}  // namespace kage
