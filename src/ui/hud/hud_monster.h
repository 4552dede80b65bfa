// A monster's plate, with its blood bar.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class HUDMonster : public HUD {
public:
    // Redraws the name.
    void SetName();
    // Whether the NPC is ridden as a carrier; rebuilds the name line.
    void CarrierName(bool show);
    void ShowSpeakUI(bool show, std::string content);
};

}  // namespace kage
