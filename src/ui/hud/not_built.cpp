#include "base/not_built.h"

#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_role.h"

namespace kage {

void HUDManager::CleanCache() { NOT_BUILT(); }

void HUDManager::OnDestroy() { NOT_BUILT(); }

void HUDManager::LoadHUDTemplates(Action callback) {
    NOT_BUILT();
    callback();
}

void HUDManager::PreloadHUD() { NOT_BUILT(); }

Ref<HUD> HUDManager::GetHUDByOwner(Ref<SceneTransform>) const {
    NOT_BUILT();
    return nullptr;
}

void HUDManager::ShowBloodNumber(bool, Ref<SceneTransform>, int, int) { NOT_BUILT(); }

void HUD::ChangeNameColorByProperty() { NOT_BUILT(); }

void HUD::UpdateHp(int) { NOT_BUILT(); }

void HUD::UpdateInfomation() { NOT_BUILT(); }

void HUD::IsLeader(bool, int) { NOT_BUILT(); }

void HUD::ChangeProperty(int) { NOT_BUILT(); }

void HUD::ChangeGuild(std::string, int) { NOT_BUILT(); }

void HUD::ChangeTeam(HUDManager::HUDType, bool) { NOT_BUILT(); }

void HUD::ChangeTitle() { NOT_BUILT(); }

void HUD::SetHangState(bool) { NOT_BUILT(); }

void HUDRole::ShowPK(bool) { NOT_BUILT(); }

void HUDRole::UpdatePKMode() { NOT_BUILT(); }

void HUDRole::UpdateRiskTitle() { NOT_BUILT(); }

void HUDRole::ChangeBannerId(int) { NOT_BUILT(); }

void HUDRole::OnChangeNameSuccess(std::string) { NOT_BUILT(); }

void HUDRole::SetPlayerCureTeamIcon() { NOT_BUILT(); }

void HUDRole::HideHpUnit() { NOT_BUILT(); }

}  // namespace kage
