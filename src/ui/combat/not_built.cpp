#include "base/not_built.h"

#include "ui/combat/joy_stick_panel.h"

namespace kage {

void JoyStickPanel::OnDragStickRange(PointerEvent&) { NOT_BUILT(); }
void JoyStickPanel::OnDownTakeOff() { NOT_BUILT(); }
void JoyStickPanel::InCancelPartnerSkill() { NOT_BUILT(); }
void JoyStickPanel::OutCancelPartnerSkill() { NOT_BUILT(); }
void JoyStickPanel::OnDownCanelPartnerSkill() { NOT_BUILT(); }
void JoyStickPanel::OnClickHigh1(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnClickHigh2(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnClickHigh3(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnClickHigh4(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnResumeTran(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnClickTrick(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnRoleChangeResource(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnCreateRole_ChangeResource(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnPlayerTricksChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void JoyStickPanel::OnPlayerFormatChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void JoyStickPanel::OnCarryObjChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void JoyStickPanel::WorldWarSquadTypeChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void JoyStickPanel::SetPartnerSkillData() { NOT_BUILT(); }
void JoyStickPanel::UpdateSkillOpentePanel(bool) { NOT_BUILT(); }
void JoyStickPanel::SetAllLingdangSkillData() { NOT_BUILT(); }
void JoyStickPanel::ResetLingdangSkillIcon(bool) { NOT_BUILT(); }
void JoyStickPanel::PartnerBtnBySceneId(int) { NOT_BUILT(); }
void JoyStickPanel::SetCarrierSkill() { NOT_BUILT(); }
void JoyStickPanel::HideStickRange() { NOT_BUILT(); }
void JoyStickPanel::DelayPlaySkill11AppearEffect() { NOT_BUILT(); }
void JoyStickPanel::SetSkillHigh(int64_t) { NOT_BUILT(); }
void JoyStickPanel::SetPartnerBtnVisible() { NOT_BUILT(); }
void JoyStickPanel::CarryObjOperate() { NOT_BUILT(); }
void JoyStickPanel::PlaySkillChargeEffect() { NOT_BUILT(); }
bool JoyStickPanel::SetPartnerBanStatus(int) const {
    NOT_BUILT();
    return false;
}
void JoyStickPanel::OnSmallFightCellChange(int, int) { NOT_BUILT(); }
void JoyStickPanel::OnSmallFightRowAdded(int, int) { NOT_BUILT(); }
void JoyStickPanel::OnSmallFightRowRemoving(int) { NOT_BUILT(); }
void JoyStickPanel::SetStickState(PointerEvent&, int) { NOT_BUILT(); }
int JoyStickPanel::GetPartnerRangeType(int64_t) const {
    NOT_BUILT();
    return 0;
}
void JoyStickPanel::OpenPartnerStick(PointerEvent&, int) { NOT_BUILT(); }
void JoyStickPanel::PlayDefaultUIEffect(Ref<SceneTransform>) { NOT_BUILT(); }
void JoyStickPanel::PlayButtonEffect(int) { NOT_BUILT(); }
void JoyStickPanel::PlayLingdangEffect() { NOT_BUILT(); }
void JoyStickPanel::DestroyPartnerSkillEffect() { NOT_BUILT(); }
void JoyStickPanel::PlaySkill9Effect() { NOT_BUILT(); }
void JoyStickPanel::PlaySkill10Effect() { NOT_BUILT(); }
void JoyStickPanel::PlayResetCameraEffect() { NOT_BUILT(); }
void JoyStickPanel::CheckLockPartnerSKill() { NOT_BUILT(); }
void JoyStickPanel::PlayAttackEffect() { NOT_BUILT(); }
void JoyStickPanel::PlayJumpEffect() { NOT_BUILT(); }
void JoyStickPanel::SetSpecialSkill(bool, SpecialSkillType, int64_t) { NOT_BUILT(); }
void JoyStickPanel::FreeSpecialEffect() { NOT_BUILT(); }
void JoyStickPanel::PlaySkill1Effect() { NOT_BUILT(); }
void JoyStickPanel::SetSkill14Icon(int64_t) { NOT_BUILT(); }
void JoyStickPanel::PlaySkill11AppearEffect(bool) { NOT_BUILT(); }
void JoyStickPanel::PlaySkill5Effect() { NOT_BUILT(); }
void JoyStickPanel::PlaySkillUIEffect(int64_t, float) { NOT_BUILT(); }
void JoyStickPanel::PlaySkillBuffUIEffect(std::string) { NOT_BUILT(); }
void JoyStickPanel::ClearSkill123BuffUIEffect() { NOT_BUILT(); }

}  // namespace kage
