#include "ui/hud/hud_role.h"

namespace kage {

void HUDRole::ChangeTeam(HUDManager::HUDType type, bool flag) {
    if (type == hudType) return;
    if (hudType == HUDManager::ENEMY_PLAYER && flag) return;
    HUD::ChangeTeam(type, flag);
    ReBuildName();
    UpdateTextColor(mName);
}

}  // namespace kage
