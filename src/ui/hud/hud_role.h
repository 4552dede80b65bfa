// A player's plate.
#pragma once

#include <string>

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
    void UpdateRiskTitle();
    void ChangeBannerId(int id);
    void OnChangeNameSuccess(std::string name);
    // Shows the healer mark of a player who heals the local player's party.
    void SetPlayerCureTeamIcon();
    void HideHpUnit();
};

}  // namespace kage
