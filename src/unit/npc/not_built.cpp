/*
 * Gives a group of NpcObject's marker, seal, convoy and world-war methods bodies that consist of
 * the NOT_BUILT macro alone. Their parameters are unnamed because nothing reads them. A linked
 * program may hold one definition of each of these methods, so a method has its body either here
 * or in another source file.
 */
#include "base/not_built.h"

#include "unit/npc/npc_object.h"

namespace kage {

void NpcObject::SetTargetEffect() { NOT_BUILT(); }

void NpcObject::SetTargetEffectShow(bool) { NOT_BUILT(); }

void NpcObject::OnLockTarget(const Any&) { NOT_BUILT(); }

void NpcObject::ClearSealEffect() { NOT_BUILT(); }

void NpcObject::PlayConvoyFastRunEffect() { NOT_BUILT(); }

void NpcObject::OnConvoyWERideRatioChange(const std::string&) { NOT_BUILT(); }

void NpcObject::OnNpcSealPointsChange(Shared<GameSceneObj>) { NOT_BUILT(); }

void NpcObject::OnChargePointChange(Shared<GameSceneObj>) { NOT_BUILT(); }

void NpcObject::WorldChargeStatus(Shared<GameSceneObj>) { NOT_BUILT(); }

void NpcObject::OnNpcStateChange(Shared<GameSceneObj>) { NOT_BUILT(); }

void NpcObject::OnSummonStateChanged(Shared<GameSceneObj>) { NOT_BUILT(); }

void NpcObject::OnGuildWorldWarModelChange(Shared<GameSceneObj>) { NOT_BUILT(); }

void NpcObject::OnGuildWorldWarPropChange(Shared<GameSceneObj>) { NOT_BUILT(); }

void NpcObject::OnWarCampValueChange(Shared<GameSceneObj>) { NOT_BUILT(); }

}  // namespace kage
