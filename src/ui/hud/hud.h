// The base of every unit plate: it takes the unit's news through the virtual operations below, which do nothing here.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "ui/hud/hud_manager.h"

namespace kage {

class HUD : public Component {
public:
    PROPERTY HUDManager::HUDType Type() const { return hudType; }
    void SetType(HUDManager::HUDType type) { hudType = type; }

    virtual void ChangeNameColorByProperty();
    virtual void UpdateHp(int hpRatio);
    virtual void UpdateInfomation();
    virtual void IsLeader(bool val, int _mask);
    virtual void ChangeProperty(int val);
    virtual void ChangeGuild(std::string guildName, int job);
    // Takes the kind; the player plate also keeps an enemy kind while `flag` is set.
    virtual void ChangeTeam(HUDManager::HUDType type, bool flag);
    virtual void ChangeTitle();
    virtual void SetHangState(bool val);

    HUDManager::HUDType hudType = HUDManager::NONE;
};

}  // namespace kage
