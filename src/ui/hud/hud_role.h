// A player's plate.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class HUDRole : public HUD {
public:
    // Rebuilds the plate's name and texts: its grey state.
    void UpdateGrayStatus();
    void ShowPK(bool show);
    // A player plate rebuilds its name and text; the local player's rebuilds every player plate.
    void UpdatePKMode();
    void UpdateRiskTitle();
    void ChangeBannerId(int id);
    void OnChangeNameSuccess(std::string name);
    // Shows the healer mark of a player who heals the local player's party.
    void SetPlayerCureTeamIcon();
    void HideHpUnit();
};

}  // namespace kage
