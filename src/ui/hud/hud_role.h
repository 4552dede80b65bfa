// A player's plate.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDRole : public HUD {
public:
    // Rebuilds the plate's name and texts: its grey state.
    void UpdateGrayStatus();
};

}  // namespace kage
