// The name of an item on the ground.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDPropItem : public HUD {};

}  // namespace kage
