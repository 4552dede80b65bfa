// A ninja who fights beside a player.
#pragma once

#include "unit/base/i_unit_object.h"

namespace kage {

class PartnerNpcObject : public IUnitObject {};

}  // namespace kage
