#include "base/not_built.h"

#include "unit/base/i_unit_object.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {

// ---- State read through properties

bool IUnitObject::CanTransfer() const {
    NOT_BUILT();
    return false;
}

// ---- Record callbacks

// ---- Operations that the kinds override

void IUnitObject::OnMoving() { NOT_BUILT(); }
void IUnitObject::OnLocation() { NOT_BUILT(); }
void IUnitObject::ShowBloodNumber(int, int) { NOT_BUILT(); }
void IUnitObject::OnLocation(Vector3, float) { NOT_BUILT(); }

// ---- Lifecycle

// ---- Components

// ---- Rotation

void IUnitObject::RotationXZ(float, float) { NOT_BUILT(); }

void IUnitObject::RotateAroundY(float, bool) { NOT_BUILT(); }
void IUnitObject::Turn2Target(Vector3) { NOT_BUILT(); }
void IUnitObject::Turn2Target(Ref<SceneTransform>) { NOT_BUILT(); }
void IUnitObject::Turn2Target(Ref<IUnitObject>) { NOT_BUILT(); }
void IUnitObject::JoyLockRotate(float, float) { NOT_BUILT(); }

// ---- Movement limits, climbing and hanging

bool IUnitObject::QuickGetCompClimbing() {
    NOT_BUILT();
    return false;
}

// ---- PK, camp, team and guild

void IUnitObject::SetPKFlag(bool) { NOT_BUILT(); }

// ---- Relations to the local player

bool IUnitObject::IsMyTeacherStudent() {
    NOT_BUILT();
    return false;
}
bool IUnitObject::IsMyLover() {
    NOT_BUILT();
    return false;
}
bool IUnitObject::IsMyComradeTeamGuid() {
    NOT_BUILT();
    return false;
}
bool IUnitObject::IsMyEnemy() {
    NOT_BUILT();
    return false;
}
bool IUnitObject::IsMyFriend() {
    NOT_BUILT();
    return false;
}
bool IUnitObject::IsMyPKEnemy() {
    NOT_BUILT();
    return false;
}
bool IUnitObject::IsMyTeam() {
    NOT_BUILT();
    return false;
}
bool IUnitObject::IsMyChaseTarget() {
    NOT_BUILT();
    return false;
}
void IUnitObject::OnLevelChange(const std::string&) { NOT_BUILT(); }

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

void IUnitObject::SetChangeRoleData(const std::string&) { NOT_BUILT(); }

// ---- Run, foot and jump-speed effects

void IUnitObject::OnMoveSpeedChange(const std::string&) { NOT_BUILT(); }

// ---- Death and destruction effects

void IUnitObject::OnHpChange(const std::string&) { NOT_BUILT(); }

// ---- Relations to the local player

void IUnitObject::OnRoleTitleChange(Shared<GameSceneObj>) { NOT_BUILT(); }

// ---- Handlers and steps of other topics

void IUnitObject::IsOperateLiftState() { NOT_BUILT(); }
void IUnitObject::OnCarryObjChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::RemoveLinkData() { NOT_BUILT(); }
void IUnitObject::OnSocialActionChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnSocialActionObjChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::WorldWarSquadTypeChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::WorldWarSealTargetChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::WorldWarChargeTargetChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::WorldWarMedicneCountChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::WorldFlagPkFlagChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnWorldWarCampChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::ShowSpeakUI(bool, std::string, float) { NOT_BUILT(); }
void IUnitObject::ShowEmoji(bool, std::string) { NOT_BUILT(); }
void IUnitObject::OnShowSpeakUITimer() { NOT_BUILT(); }
void IUnitObject::WillAdd() { NOT_BUILT(); }
void IUnitObject::OnNpcWillChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerHpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerHPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::SetAutoRedDrug() { NOT_BUILT(); }
void IUnitObject::SetAutoBlueDrug() { NOT_BUILT(); }
void IUnitObject::CheckFirstMove() { NOT_BUILT(); }
void IUnitObject::UpdateStoryCopyNpc() { NOT_BUILT(); }
void IUnitObject::Rotate() { NOT_BUILT(); }
void IUnitObject::CarrierRotate() { NOT_BUILT(); }
void IUnitObject::OnCantMove(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnCantMoveAdd(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnChangeMoveType(Shared<GameSceneObj>) { NOT_BUILT(); }
bool IUnitObject::IsClimbing() {
    NOT_BUILT();
    return false;
}

void IUnitObject::OnGroupPKCampChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnTeamPKCampChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnPKModelChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnPKOpponentChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnRGuidChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnForceChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnTeamProtectChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnTeamIDChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnGuildProtectChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnGuildGuidChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnPKStatusChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnChangeSFCamp(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnChangeGuildName(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnChangeGuildPosition(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPkOpponent(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnLeaderChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPKModelChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPKStatusChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnEvilValueChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnNameChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnStudentNameChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnMarryNameChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnComradeTeamGuidChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnForceStateChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnLinkStateChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnInChaseChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnBannerChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnOtherPlayerInfoChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnOtherPlayerLevelChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnAdventureBookChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnRMForceChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnRealSexChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnModelChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnPutOnClothes(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnJewelry(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnCutClothes(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnWeaponClothing(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnIsMarriageMarch(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnWeaponChange(const std::string&) { NOT_BUILT(); }
bool IUnitObject::UpdateFashionID() {
    NOT_BUILT();
    return false;
}

void IUnitObject::UpdateFashionParts() { NOT_BUILT(); }
void IUnitObject::ClearJewelry() { NOT_BUILT(); }
void IUnitObject::UpdateWeaponClothing() { NOT_BUILT(); }
void IUnitObject::CollectQuickRunEffect() { NOT_BUILT(); }
void IUnitObject::OnJumpStep1Speed(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnJumpStep1SpeedAdd(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnJumpStep2Speed(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnJumpStep2SpeedAdd(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnJumpSpeed(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnJumpSpeedAdd(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnDeadChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::PlayDestroyEffect() { NOT_BUILT(); }

void IUnitObject::StopAutoMove(bool, bool) { NOT_BUILT(); }

bool IUnitObject::CantMove() {
    NOT_BUILT();
    return !DataObject;
}

Shared<LinkNpcManager> IUnitObject::GetTargetLinkObj(ObjID) {
    NOT_BUILT();
    return nullptr;
}

void IUnitObject::EmbranceActionCallBack() { NOT_BUILT(); }

void IUnitObject::EndEmbrace() { NOT_BUILT(); }

void IUnitObject::PlayBEmbraceMoceStatus(bool) { NOT_BUILT(); }

int IUnitObject::TeamPlayerType(Ref<IUnitObject>, bool& isLeader) {
    NOT_BUILT();
    isLeader = false;
    return 1;
}

void IUnitObject::OnWorldWarTrapVisual(Shared<GameSceneObj>) { NOT_BUILT(); }

void IUnitObject::LoadIUnitModel(const List<Any>&) { NOT_BUILT(); }
void IUnitObject::OnMoving(int, float, Vector3, float, float) { NOT_BUILT(); }

void IUnitObject::Stop() { NOT_BUILT(); }

void IUnitObject::VertifyMove() { NOT_BUILT(); }

void IUnitObject::BreakCarryAction() { NOT_BUILT(); }

bool IUnitObject::CanBeMove() {
    NOT_BUILT();
    return false;
}

bool IUnitObject::CantRotate() {
    NOT_BUILT();
    return false;
}

void IUnitObject::Move(Vector3, float, bool, bool) { NOT_BUILT(); }

}  // namespace kage
