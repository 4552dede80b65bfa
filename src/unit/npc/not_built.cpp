#include "base/not_built.h"

#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {

void NpcObject::ClearSealEffect() { NOT_BUILT(); }

void NpcObject::FreeHUD() { NOT_BUILT(); }

void PlayerObject::SetEmptyRes(bool) { NOT_BUILT(); }

void PlayerObject::SetChaseHud() { NOT_BUILT(); }

void NpcObject::SetTargetEffectShow(bool) { NOT_BUILT(); }

void NpcObject::PlayAction(const std::string&) { NOT_BUILT(); }

}  // namespace kage
