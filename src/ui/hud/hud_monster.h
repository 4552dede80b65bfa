// A monster's plate, with its blood bar.
#pragma once

#include "ui/hud/hud.h"

namespace kage {

class HUDMonster : public HUD {
public:
    // Redraws the name.
    void SetName();
};

}  // namespace kage
