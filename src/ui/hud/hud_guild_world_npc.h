// The plate of a guild-world statue, with its guild and title.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDGuildWorldNpc : public HUD {};

}  // namespace kage
