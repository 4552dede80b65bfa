// An NPC, monster or client-made unit.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class NpcObject : public IUnitObject {};

}  // namespace kage
