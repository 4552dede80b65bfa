/*
 * Gets a plate from the HUD's cache for another player, fills it and picks its kind: plain,
 * teammate or enemy. AddHud makes the first choice from the fight flag and the team, then runs the
 * setters for chase and battle scenes, which can override it. The setters share one route,
 * ChangeTeam, whose keep argument decides whether an existing enemy plate survives the call, so
 * the order of calls matters. Apart from OnUpdateGuildHostile, they compare this player with the
 * local one and leave the plate's kind alone when there is no local player.
 */
#include "config/activity/event_data.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "ui/hud/hud_pool.h"
#include "ui/hud/hud_role.h"
#include "unit/base/unit_relation_rules.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using H = HUDManager;

// Without a scene manager the mode is None, which matches none of the modes tested below, so those
// setters do nothing.
SceneMode CurrentMode() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneModel() : SceneMode::None;
}

bool InChaseScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes && HiredKillerData::IsChaseScene(scenes->SceneId);
}

}  // namespace

// Does nothing while there is no plate, so callers need not test for one first.
void PlayerObject::ChangeTeam(HUDManager::HUDType kind, bool keep) {
    if (HudComponent) HudComponent->ChangeTeam(kind, keep);
}

void PlayerObject::AddHud(const std::string& name, int hp, int maxHp) {
    const Ref<HUDManager> manager = HUDManager::Instance();
    if (!manager) return;
    HudComponent = manager->GetHUD()->GetCacheHUD(H::PLAYER);
    if (!HudComponent) return;
    HudComponent->InitHUD(Transform(), name, hp, maxHp, H::PLAYER);
    HudComponent->UpdateHp(DataObject ? DataObject->QueryPropInt("HpRatio") : 0);
    manager->AddHud(HudComponent);

    // Enemy is set before the team is looked at. The later calls with keep true cannot undo it: a
    // small-battle enemy outside the team meets ChangeTeam(PLAYER, true) below and still stays an
    // enemy.
    if (pkFlag) ChangeTeam(H::ENEMY_PLAYER, true);
    if (!mIsSetHud && mIsSFCampEnemy) {
        ChangeTeam(H::ENEMY_PLAYER, true);
        mIsSetHud = true;
    }
    if (const Ref<HUDRole> role = HudComponent.As<HUDRole>()) {
        role->ShowPK(PKModel == 1);
        role->UpdatePKMode();
    }
    bool isLeader = false;
    if (TeamPlayerType(this, isLeader) != UnitRelationRules::kOtherTeam) {
        // The second argument is 1 for a member of the local player's team and 2 for everyone
        // else.
        HudComponent->IsLeader(isLeader, 1);
        if (!pkFlag) ChangeTeam(H::TEAM_PLAYER, true);
    } else {
        HudComponent->IsLeader(isLeader, 2);
        if (!pkFlag) ChangeTeam(H::PLAYER, true);
    }
    // These run after the team choice so that a scene's own rule has the last word. The four after
    // the chase setter each test for a different scene mode, so at most one of them acts.
    SetChaseHud();
    SetQueltoBattleHud();
    SetPVPHud();
    SetTeamPVPHud();
    SetTeamCompetitionHud();
    HudComponent->ShowChildrenStatus(false);
    HudComponent->ChangeTitle();
}

void PlayerObject::FreeHUD() {
    if (!HudComponent) return;
    // The shield is zeroed before the plate goes back, so its next user does not start with this
    // player's value. Clearing the pointer afterwards makes a second call do nothing.
    HudComponent->UpdateShield(0);
    if (const Ref<HUDManager> manager = HUDManager::Instance()) manager->GetHUD()->FreeHud(HudComponent);
    HudComponent = nullptr;
}

// The first matching branch wins: the local player's hunter, then its target, then its duel
// opponent, then everyone else. For example, with ChaseTargetRGuid 77 and this player's RGuid 77,
// the chase mark shows, and the plate turns enemy only while IsInChaseMode is 1. Outside a chase
// scene the mark is hidden and the kind is left as it was.
void PlayerObject::SetChaseHud() {
    const Ref<HUDRole> role = HudComponent ? HudComponent.As<HUDRole>() : nullptr;
    if (!role) return;
    const Ref<RoleObject> local = LocalPlayer();
    if (!local || !local->DataObject || !DataObject || !InChaseScene()) return role->ShowChase(false);
    const int64_t guid = DataObject->QueryPropInt64("RGuid");
    const Shared<GameSceneObj> own = local->DataObject;
    if (own->QueryPropInt64("BeChaseKillerRGuid") == guid) {
        role->ShowChase(false);
        ChangeTeam(H::ENEMY_PLAYER, false);
    } else if (own->QueryPropInt64("ChaseTargetRGuid") == guid) {
        role->ShowChase(true);
        ChangeTeam(H::PLAYER, false);
        if (own->QueryPropInt("IsInChaseMode") == 1) {
            ChangeTeam(H::ENEMY_PLAYER, true);
        } else {
            ChangeTeam(H::PLAYER, false);
        }
    } else if (local->PKModel == 1 && local->PKOpponent == guid) {
        ChangeTeam(H::ENEMY_PLAYER, true);
    } else if (role->Type() != H::TEAM_PLAYER) {
        role->ShowChase(false);
        ChangeTeam(H::PLAYER, false);
    }
}

void PlayerObject::SetQueltoBattleHud() {
    const Ref<RoleObject> local = LocalPlayer();
    if (CurrentMode() != SceneMode::QueltoBattleScene || !local) return;
    ChangeTeam(mWorldWarCamp != local->mWorldWarCamp ? H::ENEMY_PLAYER : H::TEAM_PLAYER, true);
}

void PlayerObject::SetPVPHud() {
    const Ref<RoleObject> local = LocalPlayer();
    if (CurrentMode() != SceneMode::PVP15Scene || !local) return;
    // The camps taken when the units were made, which the friend-or-foe rules compare too.
    ChangeTeam(groupPKCamp != local->groupPKCamp ? H::ENEMY_PLAYER : H::TEAM_PLAYER, true);
}

void PlayerObject::SetTeamPVPHud() {
    const Ref<RoleObject> local = LocalPlayer();
    if (CurrentMode() != SceneMode::TeamPVPScene || !local) return;
    ChangeTeam(teamPKCamp != local->teamPKCamp ? H::ENEMY_PLAYER : H::TEAM_PLAYER, true);
}

void PlayerObject::SetTeamCompetitionHud() {
    const Ref<RoleObject> local = LocalPlayer();
    if (!local || CurrentMode() != SceneMode::TeamCompetition) return;
    const bool sameGuild = UnitObjectManager::CheckIsSameGuild(local, this);
    // One side with force 2 is enough to make other guilds enemies: local 2 and this player 1
    // gives an enemy plate. With 2 on neither side, another guild's player gets a plain plate.
    if (mRMForce == 2 || local->mRMForce == 2) {
        ChangeTeam(sameGuild ? H::TEAM_PLAYER : H::ENEMY_PLAYER, true);
    } else if (sameGuild) {
        ChangeTeam(H::TEAM_PLAYER, true);
    } else {
        ChangeTeam(H::PLAYER, false);
    }
}

void PlayerObject::SetPkHud() {
    const Ref<HUDRole> role = HudComponent ? HudComponent.As<HUDRole>() : nullptr;
    const Ref<RoleObject> local = LocalPlayer();
    if (!role || !local || !local->DataObject || !InChaseScene()) return;
    if (local->PKModel == 1 && local->PKOpponent == RGuid) {
        ChangeTeam(H::ENEMY_PLAYER, true);
    } else if (role->Type() != H::TEAM_PLAYER) {
        ChangeTeam(H::PLAYER, false);
    }
}

void PlayerObject::OnChangeSFCamp(const std::string& propName) {
    const SceneMode mode = CurrentMode();
    const Ref<RoleObject> local = LocalPlayer();
    if ((mode != SceneMode::SmallBattPre && mode != SceneMode::SmallBattReal) || !local || !DataObject) return;
    if (local->mSFCamp == DataObject->QueryPropInt(propName)) return;
    if (HudComponent) {
        ChangeTeam(H::ENEMY_PLAYER, true);
        mIsSetHud = true;
    }
    // Set even when there is no plate yet, so that AddHud can colour the plate when it is made
    // later.
    mIsSFCampEnemy = true;
}

void PlayerObject::OnUpdateGuildHostile(Shared<GameSceneObj>) {
    if (const Ref<HUDRole> role = HudComponent ? HudComponent.As<HUDRole>() : nullptr) role->SetGuildHostileHud();
}

}  // namespace kage
