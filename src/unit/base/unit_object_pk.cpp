// The server's PK, camp, team and guild values on a unit, and the looks of players' plates that follow them.
#include "base/dynamic_cast.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/timer_manager.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_role.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/base/unit_relation_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

using HUDType = HUDManager::HUDType;

// The leader flag drawn as the local player's own team's, or as another team's.
constexpr int kOwnTeamFlag = 1;
constexpr int kOtherTeamFlag = 2;
// One name for every unit: a second unit waiting for its plate waits behind the first.
constexpr std::string_view kUpdateHudTimer = "updateHUD";
constexpr float kUpdateHudSeconds = 0.5f;
constexpr int kPKModeWhite = 0;
constexpr int kPKModeShown = 1;

}  // namespace

// This and the similar handlers below copy one server value into a field, which other code can
// read without a query. With no data object the field keeps its last value.
void IUnitObject::OnGroupPKCampChange(const std::string& /*propName*/) {
    if (DataObject) GroupPKCamp = DataObject->QueryPropInt("GroupPKCamp");
}

void IUnitObject::OnTeamPKCampChange(const std::string& /*propName*/) {
    if (DataObject) TeamPKCamp = DataObject->QueryPropInt("TeamPKCamp");
}

void IUnitObject::OnPKModelChange(const std::string& /*propName*/) {
    if (DataObject) PKModel = DataObject->QueryPropInt("PKModel");
}

void IUnitObject::OnPKOpponentChange(const std::string& /*propName*/) {
    if (DataObject) PKOpponent = DataObject->QueryPropInt64("PKOpponent");
}

void IUnitObject::OnRGuidChange(const std::string& /*propName*/) {
    if (DataObject) RGuid = DataObject->QueryPropInt64("RGuid");
}

void IUnitObject::OnForceChange(const std::string& /*propName*/) {
    if (DataObject) Force = DataObject->QueryPropInt("Force");
    // The colour of an NPC's name follows its force, so the plate is refreshed after the field has
    // its new value.
    if (HudComponent && UnitKinds::IsNpc(*this)) HudComponent->ChangeNameColorByProperty();
}

void IUnitObject::OnTeamProtectChange(const std::string& /*propName*/) {
    if (DataObject) TeamProtect = DataObject->QueryPropInt("TeamProtect");
}

void IUnitObject::OnTeamIDChange(const std::string& /*propName*/) {
    if (DataObject) TeamID = DataObject->QueryPropInt("TeamID");
}

void IUnitObject::OnGuildProtectChange(const std::string& /*propName*/) {
    if (DataObject) GuildProtect = DataObject->QueryPropInt("GuildProtect");
}

void IUnitObject::OnGuildGuidChange(const std::string& /*propName*/) {
    if (DataObject) GuildGuid = DataObject->QueryPropInt64("GuildGuid");
}

// Stores the status, then refreshes the player's plate. The plate may not exist yet when the value
// arrives, so the method calls itself again half a second later until it finds one, reading the
// status anew each time.
void IUnitObject::OnPKStatusChange(const std::string& propName) {
    if (DataObject) PKStatus = DataObject->QueryPropInt("PKStatus");
    if (!UnitKinds::IsPlayer(*this)) return;
    const auto huds = HUDManager::Instance();
    const auto timers = TimerManager::Instance();
    if (const auto plate = huds ? huds->GetHUDByOwner(Transform()) : nullptr) {
        plate->UpdateInfomation();
        if (timers) timers->RemoveTimer(kUpdateHudTimer);
    } else if (timers) {
        // The property name is captured by value, because the timer fires after this call and its
        // argument are gone.
        timers->AddOnceTimer(kUpdateHudTimer, kUpdateHudSeconds,
                             Action(this, [this, propName] { OnPKStatusChange(propName); }));
    }
}

void IUnitObject::OnChangeSFCamp(const std::string& /*propName*/) {
    if (DataObject) mSFCamp = DataObject->QueryPropInt("SFCamp");
}

void IUnitObject::OnChangeGuildName(Shared<GameSceneObj> /*sceneObj*/) {
    // Name and position are shown together, so a change of either one sends both; the position
    // handler simply calls this one.
    if (HudComponent && DataObject)
        HudComponent->ChangeGuild(DataObject->QueryPropString("GuildName"), DataObject->QueryPropInt("GuildPosition"));
}

void IUnitObject::OnChangeGuildPosition(Shared<GameSceneObj> sceneObj) { OnChangeGuildName(sceneObj); }

// Picks the look of the plate from the unit's relation to the local player: a duel with him comes
// first, then the team. Each branch sets the leader flag, and the chosen type is applied once at
// the end.
void IUnitObject::OnPkOpponent(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject || !HudComponent) return;
    const bool role = UnitKinds::IsRole(*this);
    const auto local = LocalPlayer();
    const int64_t opponent = DataObject->QueryPropInt64("PKOpponent");
    HUDType type = HUDType::NONE;
    // The test for a positive id keeps an unset opponent of 0 from matching a local player whose
    // RGuid also reads 0.
    if (opponent > 0 && local && local->DataObject && opponent == local->DataObject->QueryPropInt64("RGuid")) {
        HudComponent->IsLeader(false, role ? kOwnTeamFlag : kOtherTeamFlag);
        type = role ? HUDType::ROLE : HUDType::ENEMY_PLAYER;
    } else {
        HudComponent->SetType(HUDType::NONE);
        bool isLeader = false;
        switch (TeamPlayerType(this, isLeader)) {
            case UnitRelationRules::kOtherTeam:
                // A member of another team keeps its leader mark, drawn with the other team's
                // flag; the local player's own plate stays of type ROLE even then.
                HudComponent->IsLeader(isLeader, kOtherTeamFlag);
                type = role ? HUDType::ROLE : HUDType::PLAYER;
                break;
            case UnitRelationRules::kOwnTeam:
                HudComponent->IsLeader(isLeader, kOwnTeamFlag);
                type = HUDType::TEAM_PLAYER;
                break;
            default:
                HudComponent->IsLeader(isLeader, kOwnTeamFlag);
                type = HUDType::ROLE;
                break;
        }
    }
    HudComponent->ChangeTeam(type, true);
}

// Compares the leaders of the unit and of the local player and reports through isLeader whether
// the unit leads. If either side has no data, the answer is another team and no leader, so
// isLeader is set on that path too.
int IUnitObject::TeamPlayerType(Ref<IUnitObject> targetUnit, bool& isLeader) {
    const auto local = LocalPlayer();
    if (!targetUnit || !targetUnit->DataObject || !local || !local->DataObject) {
        isLeader = false;
        return UnitRelationRules::kOtherTeam;
    }
    const auto& data = targetUnit->DataObject;
    return UnitRelationRules::TeamPlayerType(data->QueryPropInt64("LeaderID"),
                                             local->DataObject->QueryPropInt64("LeaderID"),
                                             data->QueryPropInt64("RGuid"), isLeader);
}

void IUnitObject::OnLeaderChanged(Shared<GameSceneObj> /*sceneObj*/) {
    const auto local = LocalPlayer();
    // Both sides are needed to tell whose team it is, so without the local player's data even
    // mLeaderID keeps its old value.
    if (!DataObject || !local || !local->DataObject) return;
    mLeaderID = DataObject->QueryPropInt64("LeaderID");
    const int64_t guid = DataObject->QueryPropInt64("RGuid");
    const int roleTeam = local->DataObject->QueryPropInt("TeamID");
    const int64_t roleGuid = local->DataObject->QueryPropInt64("RGuid");
    if (HudComponent) {
        // A unit whose leader id is its own RGuid leads its team. Unit 7 with leader 7 shows the
        // flag, in the own-team look if 7 is the local player and in the other look if not; with
        // leader 9 it shows none.
        if (mLeaderID == guid)
            HudComponent->IsLeader(true, guid == roleGuid ? kOwnTeamFlag : kOtherTeamFlag);
        else
            HudComponent->IsLeader(false, kOwnTeamFlag);
        // A leader id of 0 means no team, so the plate also drops its team look and goes back to
        // that of a plain player or of the local player.
        if (mLeaderID == 0 && HudComponent) {
            HudComponent->IsLeader(false, kOwnTeamFlag);
            HudComponent->ChangeTeam(guid == roleGuid ? HUDType::ROLE : HUDType::PLAYER, true);
        }
    }
    if (auto* role = DynamicCast<RoleObject>(this)) {
        // When the local player is in a team that he does not lead, his leader's plate is marked
        // as a teammate's. A leader who is not found, or has no plate, is skipped.
        if (roleTeam >= 1 && mLeaderID != guid) {
            const auto leader = UnitObjectManager::Instance()->FindUnitObjectByRGuid(mLeaderID);
            if (leader && leader->HudComponent) {
                leader->HudComponent->ChangeTeam(HUDType::TEAM_PLAYER, false);
                leader->HudComponent->IsLeader(true, kOwnTeamFlag);
            }
        }
        // An id of 0 is not stored, so after the team is gone the last leader is still known.
        // OnPKStatusChange needs that id to reset the leader's plate, and clears it then.
        if (mLeaderID >= 1) role->mRoleLeaderID = mLeaderID;
    }
}

void IUnitObject::OnPKModelChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject) return;
    const int mode = DataObject->QueryPropInt("PKModel");
    if (mode == kPKModeWhite) {
        // Mode 0 is also announced as an event that carries this unit's Ident, so that listeners
        // can tell whose mode changed.
        if (const auto events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::MainPanel_OhterPlayerPKInfoMsg, Any::Of(Ident));
    }
    // The cast yields nothing for a plate that is not a HUDRole, and such plates have no PK mark
    // to switch.
    if (const auto plate = HudComponent.As<HUDRole>()) plate->ShowPK(mode == kPKModeShown);
}

void IUnitObject::OnPKStatusChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (const auto plate = HudComponent.As<HUDRole>()) plate->UpdatePKMode();
    // The rest is for a unit without a team: a TeamID of 0 takes away its flag and, for the local
    // player, undoes the marks on his former leader.
    if (!DataObject || DataObject->QueryPropInt("TeamID") != 0) return;
    if (HudComponent) HudComponent->IsLeader(false, kOwnTeamFlag);
    auto* role = DynamicCast<RoleObject>(this);
    const auto units = UnitObjectManager::Instance();
    if (!role || role->mRoleLeaderID <= 0 || !units) return;
    // The leader is looked up before the status is removed and the id cleared, since both the
    // lookup and the removal need that id. With the id at 0, a second call returns above.
    const auto leader = units->FindUnitObjectByRGuid(role->mRoleLeaderID);
    units->RemoveTeamPlayerStatus(role->mRoleLeaderID);
    role->mRoleLeaderID = 0;
    // The former leader may still lead, so the flag stays on but changes to that of another team.
    if (leader && leader->HudComponent) leader->HudComponent->IsLeader(true, kOtherTeamFlag);
}

void IUnitObject::OnEvilValueChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (const auto plate = HudComponent.As<HUDRole>()) plate->UpdatePKMode();
}

void IUnitObject::SetPKFlag(bool flag) {
    pkFlag = flag;
    if (HudComponent) HudComponent->ChangeTeam(HUDType::ENEMY_PLAYER, true);
}

void IUnitObject::IsLeader(bool val) {
    if (HudComponent) HudComponent->IsLeader(val, kOwnTeamFlag);
}

void IUnitObject::ChangeTeam(int type) {
    // Any value other than 0 gives the teammate look; 0 gives that of a plain player.
    if (HudComponent) HudComponent->ChangeTeam(type != 0 ? HUDType::TEAM_PLAYER : HUDType::PLAYER, true);
}

void IUnitObject::FightRelationChange(int state) {
    if (HudComponent) HudComponent->ChangeProperty(state);
}

// Returns nothing: it refreshes mFollowGuid from the data object, so callers read the field
// afterwards.
void IUnitObject::GetGuid() {
    if (DataObject) mFollowGuid = DataObject->QueryPropInt64("TeamFollowRGUID");
}

}  // namespace kage
