// The jump-out of a dropped item, or of a unit that drops, towards where it lands.
#pragma once

#include "engine/core/component.h"

namespace kage {

class DropJumpOut : public Component {};

}  // namespace kage
