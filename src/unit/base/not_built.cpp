#include "base/not_built.h"

#include "unit/base/i_unit_object.h"

namespace kage {

// ---- State read through properties

// ---- Record callbacks

// ---- Operations that the kinds override

// ---- Lifecycle

// ---- Components

// ---- Rotation

// ---- Movement limits, climbing and hanging

// ---- PK, camp, team and guild

// ---- Relations to the local player

// ---- Links

// ---- Social actions, seats and gathering

void IUnitObject::OnGatheringChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnChuangongChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnSocialActionChange(const std::string&) { NOT_BUILT(); }
void IUnitObject::OnSitDownObjChange(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnChangeRoleState(const std::string&, const std::string&) { NOT_BUILT(); }
bool IUnitObject::CheckPlaySocialAction() {
    NOT_BUILT();
    return false;
}

// ---- Will, fixed-position and bell effects

// ---- Model change

// ---- Run, foot and jump-speed effects

// ---- Death and destruction effects

// ---- Relations to the local player

// ---- Handlers and steps of other topics

void IUnitObject::StopSocialAction(int) { NOT_BUILT(); }
void IUnitObject::OnPlayerHpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerHPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::SetAutoRedDrug() { NOT_BUILT(); }
void IUnitObject::SetAutoBlueDrug() { NOT_BUILT(); }

}  // namespace kage
