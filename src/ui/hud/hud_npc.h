// The plate over friendly and neutral NPCs.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDNpc : public HUD {};

}  // namespace kage
