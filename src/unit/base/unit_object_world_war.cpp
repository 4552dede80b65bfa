// A unit's part in the world war: its camp and squad on the plate, the seal and charge effect over a player, the
// camp-only traps, and the boss-seal value that the screen shows.
#include <string>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_monster.h"
#include "ui/hud/hud_role.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kSealEffectKey = "ChargeEnergyEffect";
// Squads that show the skill description button.
constexpr int kAttackSquad = 1;
constexpr int kDefendSquad = 2;
// SetModelActive's layer type of an NPC.
constexpr int kNpcLayer = 2;

bool InWorldWarBattle() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes && scenes->SceneModel() == SceneMode::QueltoBattleScene;
}

void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

}  // namespace

// Stores the camp first, then updates what depends on it: a carrier NPC redraws its name, the
// local player's own change goes to the unit registry, and another player's plate takes a friend
// or enemy look by comparing the two camps. The last two need a plate and a local player.
void IUnitObject::OnWorldWarCampChange(Shared<GameSceneObj> sceneObj) {
    if (!sceneObj) return;
    mWorldWarCamp = sceneObj->QueryPropInt("WorldWarCamp");
    if (DynamicCast<CarrierNpcObject>(this)) {
        if (const Ref<HUDMonster> plate = HudComponent.As<HUDMonster>()) plate->SetName();
    }
    const Ref<RoleObject> local = LocalPlayer();
    const bool role = UnitKinds::IsRole(*this);
    if (!(role || UnitKinds::IsPlayer(*this)) || !HudComponent || !local) return;
    if (role) {
        // A change of one's own camp alters the comparison with every other player, so it is
        // handed to the registry instead of being settled on this unit's plate.
        if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->SetRoleWorldWarCampChange();
        return;
    }
    // This look differs from the one that a change of the local player's own camp gives the same player: each
    // follows its own rule.
    if (mWorldWarCamp == local->mWorldWarCamp) {
        HudComponent->ChangeTeam(HUDManager::HUDType::TEAM_PLAYER, false);
    } else {
        HudComponent->ChangeTeam(HUDManager::HUDType::ENEMY_PLAYER, true);
    }
}

void IUnitObject::OnWorldWarTrapVisual(Shared<GameSceneObj> /*sceneObj*/) {
    const Ref<RoleObject> local = LocalPlayer();
    if (!DataObject || !local) return;
    // The trap's own camp sees it whatever the property says, and others see it only when the
    // property is not 0. For a trap of camp 1 and a local player of camp 2, a value of 0 hides it.
    const bool shown = mWorldWarCamp == local->mWorldWarCamp || DataObject->QueryPropInt("WorldWarTrapVisual") != 0;
    SetModelActive(shown, kNpcLayer);
}

void IUnitObject::WorldWarSquadTypeChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject) return;
    mWorldWarTeamStatus = DataObject->QueryPropInt("WorldWarSquadType");
    // Only the local player's own change to squad 1 or 2 raises the button event, while a role
    // plate is told of any squad value, 0 included.
    if (UnitKinds::IsRole(*this) && (mWorldWarTeamStatus == kAttackSquad || mWorldWarTeamStatus == kDefendSquad))
        Raise(ClientEventDefine::MainPanelSkillDesBtnEvent, Any(true));
    if (const Ref<HUDRole> plate = HudComponent.As<HUDRole>()) plate->OnQueltoWarTeamChange(mWorldWarTeamStatus);
}

void IUnitObject::WorldWarSealTargetChange(Shared<GameSceneObj> /*sceneObj*/) {
    WorldWarTargetChange("WorldWarSealTarget", ClientEventDefine::QueltoSealStatus);
}

void IUnitObject::WorldWarChargeTargetChange(Shared<GameSceneObj> /*sceneObj*/) {
    WorldWarTargetChange("WorldWarChargeTarget", ClientEventDefine::QueltoChargeStatus);
}

// Shared by sealing and charging, which also share mWorldSealEffect, so the start of one replaces
// the other's effect. A zero target means that the action has ended.
void IUnitObject::WorldWarTargetChange(std::string_view property, uint16_t endEvent) {
    if (!DataObject) return;
    const ObjID target = DataObject->QueryPropObject(property);
    if (target == ObjID::zero) {
        SealAndChargeEffect(false);
        if (UnitKinds::IsRole(*this) && InWorldWarBattle()) Raise(endEvent, Any(false));
        if (AnimatorComponent && AnimatorComponent->isSealIng()) AnimatorComponent->PlaySealEnd();
        return;
    }
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) {
        // A target that is not found among the units only skips the turn; the effect can still
        // start.
        if (const Ref<IUnitObject> object = units->FindUnitObject(target)) Turn2Target(object);
    }
    if (UnitKinds::IsRole(*this) || UnitKinds::IsPlayer(*this)) SealAndChargeEffect(true);
}

void IUnitObject::SealAndChargeEffect(bool status) {
    // A new target replaces the running effect rather than leaving it behind.
    if (mWorldSealEffect) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(mWorldSealEffect, false);
    }
    mWorldSealEffect = nullptr;
    mSealEffectWanted = false;
    if (!status) return;
    const auto id = GameData::GetGameData(kSealEffectKey);
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!id || !effects) return;
    // Must be set before PlayEffect: LoadSealEffect sends back any effect that arrives while this
    // is false, so a callback run within the call would lose its effect.
    mSealEffectWanted = true;
    effects->PlayEffect(this, GameTools::IntParse(*id), 0, EffectCallBack(this, &IUnitObject::LoadSealEffect), 0);
}

// After two starts in quick succession both callbacks find the effect wanted: the first to arrive
// is kept in mWorldSealEffect and the second goes to the pool. The kept one is held until the next
// SealAndChargeEffect call.
void IUnitObject::LoadSealEffect(Ref<SceneObject> obj) {
    if (!obj) return;
    // The seal ended, or a newer effect is already held, while this one loaded.
    if (!mSealEffectWanted || mWorldSealEffect || IsDestroyed) {
        if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(obj, false);
        return;
    }
    mWorldSealEffect = obj;
}

// The count itself is not read here; the plate is only told to refresh, and units without a role
// plate are passed over.
void IUnitObject::WorldWarMedicneCountChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject) return;
    if (const Ref<HUDRole> plate = HudComponent.As<HUDRole>()) plate->ShowQueltoBattleGather();
}

void IUnitObject::WorldFlagPkFlagChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (DataObject) mWorldPkFlag = DataObject->QueryPropInt("WorldWarPKFlag");
}

// Without a local player that has a transform the event still goes out, with 0 in place of the
// seal value.
void IUnitObject::OnBossSealChange(int sealValue) {
    const Ref<RoleObject> local = LocalPlayer();
    Raise(ClientEventDefine::SealBossStatusChangeEvent, Any(local && local->Transform() ? sealValue : 0));
}

}  // namespace kage
