// The plate of bosses whose NPC row asks for the boss bar: friendly only to the local player's team or to the player
// the boss is reserved for, and its look is forced from the team and the scene at every visibility pass that shows it.
#pragma once

#include "ui/hud/hud_fight_plate.h"

namespace kage {

class HUDBoss : public HUDFightPlate {
public:
    void SetHpAndNameTextColorByForce(bool on) override;

protected:
    bool IsFriendly() const override;
    std::string_view BarSprite(bool friendly) const override;
    void AfterVisibility(bool val) override { SetHpAndNameTextColorByForce(val); }
};

}  // namespace kage
