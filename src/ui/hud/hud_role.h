// A player's plate.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDRole : public HUD {};

}  // namespace kage
