#include "base/not_built.h"

#include "unit/base/i_unit_object.h"

namespace kage {

// ---- State read through properties

bool IUnitObject::CanTransfer() const {
    NOT_BUILT();
    return false;
}

// ---- Record callbacks

void IUnitObject::on_record_table(int) { NOT_BUILT(); }
void IUnitObject::on_record_add_row(const std::string&, int, int) { NOT_BUILT(); }
void IUnitObject::on_record_remove_row(const std::string&, int) { NOT_BUILT(); }
void IUnitObject::on_record_remove_row_before(const std::string&, int) { NOT_BUILT(); }
void IUnitObject::on_record_grid(const std::string&, int) { NOT_BUILT(); }
void IUnitObject::on_record_single_grid(const std::string&, int, int) { NOT_BUILT(); }
void IUnitObject::on_record_clear(const std::string&) { NOT_BUILT(); }

// ---- Operations that the kinds override

void IUnitObject::CreateObject() { NOT_BUILT(); }
void IUnitObject::InstantiateComplete(Ref<SceneObject>) { NOT_BUILT(); }
void IUnitObject::AddHud(const std::string&, int, int) { NOT_BUILT(); }
void IUnitObject::FreeHUD() { NOT_BUILT(); }
void IUnitObject::ShowModel(bool) { NOT_BUILT(); }
void IUnitObject::UpdateTaskInfo(const std::string&) { NOT_BUILT(); }
void IUnitObject::UpdateName() { NOT_BUILT(); }
void IUnitObject::OnUpdate() { NOT_BUILT(); }
void IUnitObject::DestroyObject() { NOT_BUILT(); }
void IUnitObject::OnVisiable() { NOT_BUILT(); }
void IUnitObject::OnInvisiable() { NOT_BUILT(); }
void IUnitObject::PlayDeadEffect() { NOT_BUILT(); }
void IUnitObject::UpdateShadowCircleScale() { NOT_BUILT(); }
void IUnitObject::SetShadowCirleStatus(bool) { NOT_BUILT(); }

// ---- Lifecycle

void IUnitObject::LoadModel() { NOT_BUILT(); }

std::string IUnitObject::GetResPath() {
    NOT_BUILT();
    return {};
}

std::string IUnitObject::GetModelLoadPath(const std::string&, bool) {
    NOT_BUILT();
    return {};
}

void IUnitObject::LoadModelComplete(const Any&, const Any&) { NOT_BUILT(); }
void IUnitObject::SetCompleteInfo(Ref<SceneObject>, bool) { NOT_BUILT(); }
void IUnitObject::DestroyComponent(bool) { NOT_BUILT(); }
void IUnitObject::SetModelActive(bool, int) { NOT_BUILT(); }
void IUnitObject::SetModelLayer() { NOT_BUILT(); }
void IUnitObject::ChangeOutline(bool) { NOT_BUILT(); }
void IUnitObject::SetShadowCastingMode(Ref<SceneObject>) { NOT_BUILT(); }
void IUnitObject::SetIsArrow() { NOT_BUILT(); }
void IUnitObject::SetParabolaDistanceData(const std::string&) { NOT_BUILT(); }
void IUnitObject::SetNpcItemInfo() { NOT_BUILT(); }

bool IUnitObject::MasterRole() const {
    NOT_BUILT();
    return false;
}

void IUnitObject::CheckPlayerBornDead() { NOT_BUILT(); }
void IUnitObject::OnCreateCallback() { NOT_BUILT(); }

// ---- Components

void IUnitObject::AddAnimator() { NOT_BUILT(); }
void IUnitObject::AddSkillBase() { NOT_BUILT(); }
void IUnitObject::AddFightBase() { NOT_BUILT(); }
void IUnitObject::AddMoveBase() { NOT_BUILT(); }
void IUnitObject::AddWeaponBase() { NOT_BUILT(); }
void IUnitObject::AddFSMBase() { NOT_BUILT(); }
void IUnitObject::AddLiveBase() { NOT_BUILT(); }
void IUnitObject::AddAutoFightBase() { NOT_BUILT(); }
void IUnitObject::AddScriptAnimBase() { NOT_BUILT(); }
void IUnitObject::AddAttachmentBase() { NOT_BUILT(); }
void IUnitObject::AddArrowAIMIKBase() { NOT_BUILT(); }
void IUnitObject::AddBuffBase() { NOT_BUILT(); }
void IUnitObject::AddAudioListener() { NOT_BUILT(); }
void IUnitObject::SetCharacterCtrl(bool, Shared<ChangeRoleData>) { NOT_BUILT(); }
void IUnitObject::SetCharacterCtrl(bool, float) { NOT_BUILT(); }

// ---- Rotation

// ---- Movement limits, climbing and hanging

// ---- PK, camp, team and guild

// ---- Relations to the local player

// ---- Links

void IUnitObject::StartLink(ObjID, Vector3, float) { NOT_BUILT(); }
void IUnitObject::UnLink() { NOT_BUILT(); }
bool IUnitObject::IsLinked() {
    NOT_BUILT();
    return false;
}

// ---- Social actions, seats and gathering

void IUnitObject::OnGatheringChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnChuangongChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnSocialActionChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnSitDownObjChange(Shared<GameSceneObj>) { NOT_BUILT(); }

// ---- Will, fixed-position and bell effects

void IUnitObject::SetWillInfo(int) { NOT_BUILT(); }

// ---- Model change

// ---- Run, foot and jump-speed effects

// ---- Death and destruction effects

// ---- Relations to the local player

void IUnitObject::ShowSpeakUI(bool, std::string, float) { NOT_BUILT(); }

}  // namespace kage
