// The plate of a kill-star NPC.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDKillStarNpc : public HUD {};

}  // namespace kage
