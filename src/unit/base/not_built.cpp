#include "base/not_built.h"

#include "unit/base/i_unit_object.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {

// ---- State read through properties

uint8_t IUnitObject::CanTransfer() const {
    NOT_BUILT();
    return 0;
}

// ---- Record callbacks

// ---- Operations that the kinds override

// ---- Lifecycle

// ---- Components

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

// ---- Model change

// ---- Run, foot and jump-speed effects

// ---- Death and destruction effects

// ---- Relations to the local player

// ---- Handlers and steps of other topics

void IUnitObject::IsOperateLiftState() { NOT_BUILT(); }
void IUnitObject::OnCarryObjChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::RemoveLinkData() { NOT_BUILT(); }
void IUnitObject::OnSocialActionChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnSocialActionObjChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::StopSocialAction(int) { NOT_BUILT(); }
void IUnitObject::ShowSpeakUI(bool, std::string, float) { NOT_BUILT(); }
void IUnitObject::ShowEmoji(bool, std::string) { NOT_BUILT(); }
void IUnitObject::OnShowSpeakUITimer() { NOT_BUILT(); }
void IUnitObject::OnPlayerHpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerHPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::SetAutoRedDrug() { NOT_BUILT(); }
void IUnitObject::SetAutoBlueDrug() { NOT_BUILT(); }

Shared<LinkNpcManager> IUnitObject::GetTargetLinkObj(ObjID) {
    NOT_BUILT();
    return nullptr;
}

void IUnitObject::EmbranceActionCallBack() { NOT_BUILT(); }

void IUnitObject::EndEmbrace() { NOT_BUILT(); }

void IUnitObject::PlayBEmbraceMoceStatus(bool) { NOT_BUILT(); }

void IUnitObject::BreakCarryAction() { NOT_BUILT(); }

}  // namespace kage
