// The map NPC that a treasure hunt follows, which the registry makes by script and which behaves as a plain local unit.
#pragma once

#include "unit/npc/local_unit_object.h"

namespace kage {

class MapItemNpcObject : public LocalUnitObject {};

}  // namespace kage
