// A player's plate: the local player's own (ROLE) and other players' (PLAYER, TEAM_PLAYER, ENEMY_PLAYER), with a name
// coloured by the relation to the local player, bars, a title, marks, a speech bubble and emoji.
#pragma once

#include <string>

#include "ui/hud/hud.h"

namespace kage {

class HUDRole : public HUD {
public:
    // Keeps an enemy plate an enemy while `flag` is set; otherwise takes the kind and rebuilds the name.
    void ChangeTeam(HUDManager::HUDType type, bool flag) override;
    void IsLeader(bool val, int _mask) override;
    void ChangeTitle() override;
    void UpdateShield(int shield) override;
    void UpdateHp(int hpRatio) override;

    void ShowPK(bool show);
    void ShowChase(bool show);
    void UpdatePKMode();
    void SetGuildHostileHud();
    void ReBuildName();
    void UpdateTextColor(std::string Inname);

    // The owner is shown as a team leader.
    bool Leader = false;
};

}  // namespace kage
