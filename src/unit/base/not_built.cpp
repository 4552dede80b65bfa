#include "base/not_built.h"

#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"

namespace kage {

// ---- State read through properties

bool IUnitObject::IsDead() const {
    NOT_BUILT();
    return !DataObject || mIsDead;
}

Vector3 IUnitObject::Position() const {
    NOT_BUILT();
    return {};
}

void IUnitObject::SetPosition(Vector3) { NOT_BUILT(); }

Quaternion IUnitObject::Rotation() const {
    NOT_BUILT();
    return {};
}

void IUnitObject::SetRotation(Quaternion) { NOT_BUILT(); }

Vector3 IUnitObject::Scale() const {
    NOT_BUILT();
    return {};
}

void IUnitObject::SetScale(Vector3) { NOT_BUILT(); }

int IUnitObject::UnitType() const {
    NOT_BUILT();
    return 2;
}

void IUnitObject::SetConfigId(int64_t configId) {
    NOT_BUILT();
    mConfig = configId;
}

float IUnitObject::mParabolaDistance() const {
    NOT_BUILT();
    return 0;
}

void IUnitObject::SetIsMoving(bool moving) {
    NOT_BUILT();
    mIsMoving = moving;
}

void IUnitObject::SetIsFindingPath(bool finding) {
    NOT_BUILT();
    mIsFindingPath = finding;
}

void IUnitObject::SetmIsEmbrace(bool embrace) {
    NOT_BUILT();
    mEmbrace = embrace;
}

void IUnitObject::SetmIsBeEmbrace(bool embraced) {
    NOT_BUILT();
    mBeEmbrace = embraced;
}

void IUnitObject::SetisCarryState(bool carrying) {
    NOT_BUILT();
    mIsCarryState = carrying;
}

bool IUnitObject::PlayerStateShowWill() const {
    NOT_BUILT();
    return false;
}

std::string IUnitObject::Script() const {
    NOT_BUILT();
    return mScript;
}

Ref<SceneTransform> IUnitObject::JoyLockTrans() const {
    NOT_BUILT();
    return {};
}

bool IUnitObject::AutoFight() const {
    NOT_BUILT();
    return false;
}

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
void IUnitObject::OnObjectPropertyChange(const std::string&) { NOT_BUILT(); }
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

// ---- Property changes

void IUnitObject::RegistPropChange(const std::string&, OnPropChange, bool) { NOT_BUILT(); }
void IUnitObject::UnRegistPropChange(const std::string&, const OnPropChange&) { NOT_BUILT(); }
void IUnitObject::BindProp(const std::string&, BindCallBack, bool) { NOT_BUILT(); }
void IUnitObject::UnBindProp() { NOT_BUILT(); }

// ---- Head and hand points

Vector3 IUnitObject::GetHeadPosition() {
    NOT_BUILT();
    return {};
}

Ref<SceneTransform> IUnitObject::GetRightHindPos() {
    NOT_BUILT();
    return {};
}

Ref<SceneTransform> IUnitObject::GetLiftHindPos() {
    NOT_BUILT();
    return {};
}

Ref<SceneTransform> IUnitObject::GetEmbraceHindPos() {
    NOT_BUILT();
    return {};
}

// ---- The holder pool

bool VisualObject::mActive() const {
    NOT_BUILT();
    return false;
}

void VisualObject::SetmActive(bool) { NOT_BUILT(); }

Shared<VisualObject> VisualObjectManager::CreateVisualObject(Vector3, float) {
    NOT_BUILT();
    return {};
}

Shared<VisualObject> VisualObjectManager::FindVisualObject(int) const {
    NOT_BUILT();
    return {};
}

void VisualObjectManager::DeleteVisualObject(int) { NOT_BUILT(); }
void VisualObjectManager::ClearVisualObject() { NOT_BUILT(); }
void VisualObjectManager::OnFirstFrame() { NOT_BUILT(); }

void IUnitObject::OnChuangongChange(const std::string&) { NOT_BUILT(); }

void IUnitObject::ShowSpeakUI(bool, std::string, float) { NOT_BUILT(); }

}  // namespace kage
