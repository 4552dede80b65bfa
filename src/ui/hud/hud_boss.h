// The large bar of a boss.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class HUDBoss : public HUD {
public:
    void ShowSpeakUI(bool show, std::string content);
};

}  // namespace kage
