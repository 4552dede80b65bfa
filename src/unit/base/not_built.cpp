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

// ---- Will, fixed-position and bell effects

// ---- Model change

// ---- Run, foot and jump-speed effects

// ---- Death and destruction effects

// ---- Relations to the local player

// ---- Handlers and steps of other topics

void IUnitObject::ShowSpeakUI(bool, std::string, float) { NOT_BUILT(); }
void IUnitObject::ShowEmoji(bool, std::string) { NOT_BUILT(); }
void IUnitObject::OnShowSpeakUITimer() { NOT_BUILT(); }
void IUnitObject::OnPlayerHpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMpRatioChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerHPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::OnPlayerMPChanged(Shared<GameSceneObj>) { NOT_BUILT(); }
void IUnitObject::SetAutoRedDrug() { NOT_BUILT(); }
void IUnitObject::SetAutoBlueDrug() { NOT_BUILT(); }

}  // namespace kage
