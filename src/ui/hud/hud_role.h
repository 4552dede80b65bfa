// A player's plate.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDRole : public HUD {
public:
    // The PK mark beside the name.
    void ShowPK(bool show);
    // A player plate rebuilds its name and text; the local player's plate rebuilds every player plate.
    void UpdatePKMode();
    // Rebuilds the plate's name and texts: its grey state.
    void UpdateGrayStatus();
};

}  // namespace kage
