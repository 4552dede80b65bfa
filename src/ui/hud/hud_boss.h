// The large bar of a boss.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDBoss : public HUD {};

}  // namespace kage
