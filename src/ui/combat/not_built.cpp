#include "base/not_built.h"

#include "ui/combat/joy_stick_panel.h"

namespace kage {

void JoyStickPanel::OnClickMedicine1(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnClickMedicine2(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::onClickAutoDrug(Ref<SceneObject>) { NOT_BUILT(); }
void JoyStickPanel::OnMainRoleBeHurt(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnMainRoleHpHurt(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnRoleBuffChange(const Any&) { NOT_BUILT(); }
void JoyStickPanel::ChangeSkillEnergy(const Any&) { NOT_BUILT(); }
void JoyStickPanel::ChangeSkillAnger(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnShowRoleBuffSkillUI(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnShowRoleBuffSkill123UI(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnRoleRemoveBuff(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnRoleAddBuff(const Any&) { NOT_BUILT(); }
void JoyStickPanel::AddCombo(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnEnemySmallSkill(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnEnemyDBM(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnServerDBM(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnEnemyBigSkill(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnSetRedMedicine(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnSetBlueMedicine(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnBuffGreySkillAdd(const Any&) { NOT_BUILT(); }
void JoyStickPanel::OnBuffGreySkillDel(const Any&) { NOT_BUILT(); }
void JoyStickPanel::SetRedMedicineData() { NOT_BUILT(); }
void JoyStickPanel::SetBlueMedicineData() { NOT_BUILT(); }
void JoyStickPanel::SetProgress() { NOT_BUILT(); }
void JoyStickPanel::CheckEnergy() { NOT_BUILT(); }
void JoyStickPanel::UnLockMedicine() { NOT_BUILT(); }
void JoyStickPanel::OnDisConnectBuffClear() { NOT_BUILT(); }
void JoyStickPanel::ShowBuffProgress() { NOT_BUILT(); }

}  // namespace kage
