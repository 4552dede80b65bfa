// How another player stands to the local player, and the handlers that keep a player's name, level, titles and marks
// current on its plate.
#include <string>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "host/sdk_services.h"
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

// The name shown for a temporary player, and its "PlayerTemp" value.
constexpr std::string_view kTemporaryName = "107";
constexpr int kTemporaryPlayer = 1;
// Both sides must be in this force state for a duel to make enemies.
constexpr int kDuelForceState = 1;

// The local player's unit when it has a data object.
Ref<RoleObject> LocalPlayerWithData() {
    // Folds two absences into one null result, so callers test a single pointer and may then use
    // DataObject without another check.
    const Ref<RoleObject> role = LocalPlayer();
    return role && role->DataObject ? role : nullptr;
}

// Whether column 1 of one of the local player's records holds the name.
bool RecordHolds(std::string_view record, const std::string& name) {
    const auto local = LocalPlayerWithData();
    // A record that the local player does not have counts as holding nobody, and its rows are not
    // asked for.
    if (!local || !local->DataObject->FindRecord(record)) return false;
    const int rows = local->DataObject->GetRecordRows(record);
    for (int row = 0; row < rows; ++row) {
        // The whole name must match exactly, and the first matching row ends the search.
        if (local->DataObject->QueryRecordString(record, row, 1) == name) return true;
    }
    return false;
}

// The event is dropped when there is no event manager, so handlers can raise it without a check of
// their own.
void Raise(uint16_t id, const Any& argument) {
    if (const auto events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// Works through the manager and not on one unit, so the handlers that call it need not say whose
// property changed.
void FreshDisplayCap() {
    if (const auto units = UnitObjectManager::Instance()) units->FreshUnitEmptyRes();
}

}  // namespace

// Looks in both directions using this unit's data alone. If its "StudentName" list holds the local
// player's name, this unit is the teacher; if its "TeacherName" equals that name, it is the
// student. The student property can hold several names and goes through NameListHolds, while the
// teacher is a plain comparison.
bool IUnitObject::IsMyTeacherStudent() {
    const auto local = LocalPlayerWithData();
    // A blank name is nobody's, so a player without teacher or students is no kin of a player not yet named.
    if (!local || !DataObject || local->Name.empty()) return false;
    return UnitRelationRules::NameListHolds(DataObject->QueryPropString("StudentName"), local->Name) ||
           DataObject->QueryPropString("TeacherName") == local->Name;
}

// Compares this unit's partner name with the local player's name. The blank test matters because
// an unmarried unit's blank partner would otherwise equal a local player not yet named.
bool IUnitObject::IsMyLover() {
    const auto local = LocalPlayerWithData();
    return local && DataObject && !local->Name.empty() &&
           DataObject->QueryPropString("MarriagePalyerName") == local->Name;
}

// Both ids are read from the data objects at each call, so the answer follows the properties
// without a handler having to store anything.
bool IUnitObject::IsMyComradeTeamGuid() {
    const auto local = LocalPlayerWithData();
    return local && DataObject &&
           UnitRelationRules::SameComradeTeam(DataObject->QueryPropInt64("ComradeTeamGuid"),
                                              local->DataObject->QueryPropInt64("ComradeTeamGuid"));
}

// Matches by this unit's Name member, not by id, as IsMyFriend and IsMyTeam do, so the answers
// depend on OnNameChange having filled it in.
bool IUnitObject::IsMyEnemy() { return RecordHolds("EnemyRecord", Name); }

bool IUnitObject::IsMyFriend() { return RecordHolds("FriendRecord", Name); }

// The force state is asked of both sides, but the opponent only of the local player: its
// PKOpponent must be this unit's RGuid. With one side in state 1 and the other in state 0, the
// answer is false even if the ids match.
bool IUnitObject::IsMyPKEnemy() {
    const auto local = LocalPlayerWithData();
    return local && DataObject && DataObject->QueryPropInt("ForceState") == kDuelForceState &&
           local->DataObject->QueryPropInt("ForceState") == kDuelForceState && local->PKOpponent == RGuid;
}

bool IUnitObject::IsMyTeam() { return RecordHolds("team_rec", Name); }

// Hands IsChaseMatch this unit's id with both of the local player's chase ids, the one it chases
// and the one that chases it.
bool IUnitObject::IsMyChaseTarget() {
    const auto local = LocalPlayerWithData();
    return local && DataObject &&
           UnitRelationRules::IsChaseMatch(DataObject->QueryPropInt64("RGuid"),
                                           local->DataObject->QueryPropInt64("ChaseTargetRGuid"),
                                           local->DataObject->QueryPropInt64("BeChaseKillerRGuid"));
}

// Registered with a first call for roles and players, so it also supplies the initial Name. Name
// is stored before the plate is looked up, so that a unit without a plate has it as well.
void IUnitObject::OnNameChange(const std::string& /*propName*/) {
    if (!DataObject) return;
    Name = DataObject->QueryPropString("Name");
    const auto huds = HUDManager::Instance();
    const auto plate = huds ? huds->GetHUDByOwner(Transform()) : nullptr;
    if (!plate) return;
    if (UnitKinds::IsRole(*this) && DataObject->QueryPropInt("PlayerTemp") == kTemporaryPlayer)
        Name = TextData::GetText(kTemporaryName);
    // The cast gives null for other kinds of plate, which then get only the general refresh below.
    // A role plate is handed the new name before that refresh.
    if (const auto role = plate.As<HUDRole>()) role->OnChangeNameSuccess(Name);
    plate->UpdateInfomation();
}

// This handler and the five below store nothing. They only have the manager go over the units
// again, since the relation tests above read their properties afresh each time.
void IUnitObject::OnStudentNameChange(const std::string& /*propName*/) { FreshDisplayCap(); }

void IUnitObject::OnMarryNameChange(const std::string& /*propName*/) { FreshDisplayCap(); }

void IUnitObject::OnComradeTeamGuidChange(const std::string& /*propName*/) { FreshDisplayCap(); }

void IUnitObject::OnForceStateChange(const std::string& /*propName*/) { FreshDisplayCap(); }

void IUnitObject::OnLinkStateChange(const std::string& /*propName*/) { FreshDisplayCap(); }

void IUnitObject::OnInChaseChange(const std::string& /*propName*/) { FreshDisplayCap(); }

void IUnitObject::OnBannerChange(const std::string& /*propName*/) {
    if (!DataObject) return;
    const int banner = DataObject->QueryPropInt("Banner");
    // The creation table already limits this handler to roles and players; the check keeps the
    // same limit for a direct call.
    if (!UnitKinds::IsRole(*this) && !UnitKinds::IsPlayer(*this)) return;
    if (const auto plate = HudComponent.As<HUDRole>()) plate->ChangeBannerId(banner);
}

// Level is stored for whatever unit has data, but the attribution event is sent only for a role.
// The store comes first because the event's text is made from the member.
void IUnitObject::OnLevelChange(const std::string& /*propName*/) {
    if (!DataObject) return;
    Level = DataObject->QueryPropInt("Level");
    if (UnitKinds::IsRole(*this)) {
        Attribution::Values values;
        values.Set(Attribution::kLevel, std::to_string(Level));
        Attribution::Current().SendEvent(Attribution::kLevelAchieved, values);
    }
}

// Shared by the maximum HP and MP rows and by "Name". The event carries only the unit's Ident, so
// a listener has to look up the values itself.
void IUnitObject::OnOtherPlayerInfoChange(Shared<GameSceneObj> /*sceneObj*/) {
    Raise(ClientEventDefine::MainPanel_OhterPlayerInfoMsg, Any::Of(Ident));
    if (const auto plate = HudComponent.As<HUDRole>()) plate->UpdateRiskTitle();
}

void IUnitObject::OnOtherPlayerLevelChange(Shared<GameSceneObj> sceneObj) {
    OnOtherPlayerInfoChange(sceneObj);
    Raise(ClientEventDefine::MainPanel_OhterPlayerInfoMsg, Any::Of(Ident));
    // The refresh of the PK mode is what a level change adds to the work of the shared handler.
    if (const auto plate = HudComponent.As<HUDRole>()) plate->UpdatePKMode();
}

// Serves four title properties. It needs no role plate and passes no value.
void IUnitObject::OnRoleTitleChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (HudComponent) HudComponent->ChangeTitle();
}

void IUnitObject::OnAdventureBookChange(Shared<GameSceneObj> /*sceneObj*/) {
    // Without data the earlier RiskLevel stays, and the plate is still refreshed from it below.
    if (DataObject) RiskLevel = DataObject->QueryPropInt("AdventureBookDivision");
    if (const auto plate = HudComponent.As<HUDRole>()) plate->UpdateRiskTitle();
}

void IUnitObject::OnRMForceChange(Shared<GameSceneObj> /*sceneObj*/) {
    const auto units = UnitObjectManager::Instance();
    // The guild comparison needs the manager's role object. Without it the handler ends before
    // mRMForce is touched, and the earlier value stays.
    if (!DataObject || !units || !units->mRoleObject) return;
    mRMForce = DataObject->QueryPropInt("RMForce");
    // The force is kept for the local role too, but only other players have their plate changed.
    if (!UnitKinds::IsPlayer(*this)) return;
    const bool sameGuild = UnitObjectManager::CheckIsSameGuild(this, units->mRoleObject);
    const auto look = UnitRelationRules::ForCompetitionSide(mRMForce, sameGuild);
    // An empty look means that the rule has no side for this force and guild, so the plate keeps
    // the team it has.
    if (!look || !HudComponent) return;
    using Team = UnitRelationRules::PlateTeam;
    // A team other than TeamPlayer or EnemyPlayer falls through to the plain PLAYER plate.
    const HUDType type = look->team == Team::TeamPlayer    ? HUDType::TEAM_PLAYER
                         : look->team == Team::EnemyPlayer ? HUDType::ENEMY_PLAYER
                                                           : HUDType::PLAYER;
    HudComponent->ChangeTeam(type, look->keepEnemy);
}

// The value is stored for whichever unit has data, while the event, which carries the new value,
// is raised only for a role.
void IUnitObject::OnRealSexChange(Shared<GameSceneObj> /*sceneObj*/) {
    if (!DataObject) return;
    mRoleRealSex = DataObject->QueryPropInt("RealSex");
    if (UnitKinds::IsRole(*this)) Raise(ClientEventDefine::RoleRealSexChange, mRoleRealSex);
}

}  // namespace kage
