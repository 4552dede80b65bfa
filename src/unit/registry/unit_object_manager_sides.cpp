// Friend or foe: the registry reads the two units into plain values and asks the rules of sides_rules.h.
#include "base/text.h"
#include "common/client_const_define.h"
#include "common/interfaces/i_guild_hostile_data_manager.h"
#include "config/combat/camp_data.h"
#include "config/combat/pk_mode_data.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/installed.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "scene/game_scene_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/sides_rules.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kFightBackRecord = "fight_back_rec";
constexpr std::string_view kConvoyScript = "ConvoyNpc";
constexpr std::string_view kFightScenesKey = "ConvoyLordAttackScene";
// How long a hit that leaves the local player without hit points holds its input, in control ticks.
constexpr int kDeadHitHoldTicks = 30;

bool ListsRole(const GameSceneObj& target, int64_t roleGuid) {
    if (!target.FindRecord(kFightBackRecord)) return false;
    const int rows = target.GetRecordRows(kFightBackRecord);
    for (int row = 0; row < rows; ++row) {
        if (target.QueryRecordInt64(kFightBackRecord, row, 0) == roleGuid) return true;
    }
    return false;
}

SideScene CurrentScene() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const int sceneId = scenes ? scenes->SceneId : 0;
    const Ref<UnitObjectManager> registry = UnitObjectManager::Instance();
    return {.attackScene = PKModeData::IsAttackScene(sceneId),
            .fightScene = registry && registry->CurSceneStatus(sceneId)};
}

// What a check will ask of a unit beyond its kind and force. IsTeam reads the rest only where its rules can reach it:
// the camps in a force state that both share, the PK values of players and masters, the chase of a hired killer's
// check, and the values that only an attack scene or a scene of the guild war asks for. The defaults read everything.
// Reading less keeps a query's walk over a large crowd within the processor's caches.
struct Reading {
    bool pk = true;
    bool chase = true;
    // The camps, which only the force states that both units share compare.
    bool camps = true;
    SideScene scene{.attackScene = true, .fightScene = true};
};

// The values of a unit; `sender` is the unit whose fight-back rights are asked, none for the sender itself. Role ids
// and teams come from the unit's cache, which the handlers of those properties keep equal to the data object's.
SideUnit Read(const IUnitObject* unit, const IUnitObject* sender, const Reading& reading = {}) {
    SideUnit side;
    if (!unit || !unit->DataObject) return side;
    const GameSceneObj& data = *unit->DataObject;
    side.present = true;
    side.isRole = unit->IsRole;
    side.isPlayer = unit->IsPlayer;
    side.isNpc = unit->IsNpc;
    side.isRoleClass = dynamic_cast<const RoleObject*>(unit) != nullptr;
    side.isPlayerClass = dynamic_cast<const PlayerObject*>(unit) != nullptr;
    side.isNpcClass = dynamic_cast<const NpcObject*>(unit) != nullptr;
    side.forceState = data.QueryPropInt("ForceState");
    side.rguid = unit->RGuid;
    side.pkOpponent = unit->PKOpponent;
    if (reading.camps) {
        side.groupPKCampAtCreation = unit->groupPKCamp;
        side.groupPKCamp = unit->GroupPKCamp;
        side.teamPKCamp = unit->TeamPKCamp;
        side.worldWarCamp = unit->mWorldWarCamp;
        side.smallFightCamp = unit->mSFCamp;
        side.competitionSide = unit->mRMForce;
    }
    side.force = unit->Force;
    side.pkStatus = unit->PKStatus;
    side.teamId = unit->TeamID;
    side.teamProtect = unit->TeamProtect;
    side.guildGuid = unit->GuildGuid;
    side.guildProtect = unit->GuildProtect;
    // Only another player's carrier counts.
    side.isCarrier = side.isPlayerClass && unit->mIsCarrier;
    if (side.isNpcClass) {
        side.isConvoyNpc = unit->ScriptText() == kConvoyScript;
        if (side.isConvoyNpc) {
            side.convoyGuildHostile =
                Installed<IGuildHostileDataManager>::Get().IsHostileGuild(data.QueryPropInt64("ConvoyGuildGuid"));
        }
        const Shared<NpcItem> row = unit->npcConfigData();
        side.monsterType = row ? row->MonsterType : -1;
    }
    if (reading.chase) side.chaseTarget = data.QueryPropInt64("ChaseTargetRGuid");
    if (!reading.pk) return side;
    // The convoy lock asks it of the local player, the guild war of both sides.
    if (side.isRole || reading.scene.fightScene) {
        side.convoyLordGuildStatus = data.QueryPropInt("ConvoyLordGuildStatus");
    }
    if (sender) side.fightBackListsSender = ListsRole(data, sender->RGuid);
    if (reading.scene.attackScene) {
        side.levelProtected = PKModeData::IsLevelProtect(unit->Level);
        side.evilType = PKModeData::GetPKEvilType(data.QueryPropInt("EvilValue"));
    }
    if (reading.scene.fightScene) {
        side.guildHostile = Installed<IGuildHostileDataManager>::Get().IsHostileGuild(unit->GuildGuid);
        side.guildToKill = Installed<IGuildHostileDataManager>::Get().IsGuildToKill(unit->GuildGuid);
    }
    return side;
}

SideUnit Read(const Ref<IUnitObject>& unit, const Ref<IUnitObject>& sender = nullptr, const Reading& reading = {}) {
    return Read(unit.Get(), sender.Get(), reading);
}

}  // namespace

bool UnitObjectManager::IsTeam(Ref<IUnitObject> sender, Ref<IUnitObject> target) {
    if (!sender || !target || !sender->DataObject || !target->DataObject) return false;
    const SideScene scene = CurrentScene();
    SideCheck check{.sender = Read(sender, nullptr, {.scene = scene}), .scene = scene};
    const int state = check.sender.forceState;
    const bool hiredKiller = state == force_state::kHiredKiller;
    const bool shared = state != force_state::kNormal && state == target->DataObject->QueryPropInt("ForceState");
    check.target =
        Read(target, sender,
             {.pk = target->IsRole || target->IsPlayer, .chase = hiredKiller, .camps = shared, .scene = scene});
    const ObjID masterId = target->DataObject->QueryPropObject("MasterID");
    check.masterIdNull = masterId.IsNull();
    const Ref<UnitObjectManager> registry = Instance();
    if (!check.masterIdNull && registry) {
        if (const Ref<IUnitObject> master = registry->FindUnitObject(masterId); master && master->DataObject) {
            check.hasMaster = true;
            check.master =
                Read(master, sender, {.pk = !master.As<RoleObject>(), .chase = false, .camps = shared, .scene = scene});
            check.master.inMyTeam = master->IsMyTeam();
        }
    }
    if (const Shared<GameDefine::Force> row = CampData::GetForceData(sender->Force)) {
        check.senderForceRow = true;
        check.forceHostileToTarget = row->mHostile.Contains(target->Force);
    }
    return sides::IsTeam(check);
}

bool UnitObjectManager::CheckCanAttack(Ref<IUnitObject> sender, Ref<IUnitObject> target) {
    if (!sender || !target) return false;
    return sides::CanAttack(Read(sender), Read(target, sender), CurrentScene());
}

bool UnitObjectManager::IsFightBack(Shared<GameSceneObj> roleObj, Shared<GameSceneObj> targetObj) {
    return roleObj && targetObj && ListsRole(*targetObj, roleObj->QueryPropInt64("RGuid"));
}

bool UnitObjectManager::IsTeamProtect(Ref<IUnitObject> roleObj, Ref<IUnitObject> targetObj) {
    return roleObj && targetObj && sides::IsTeamProtect(Read(roleObj), Read(targetObj));
}

bool UnitObjectManager::IsGuildProtect(Ref<IUnitObject> roleObj, Ref<IUnitObject> targetObj) {
    return roleObj && targetObj && sides::IsGuildProtect(Read(roleObj), Read(targetObj));
}

bool UnitObjectManager::CheckIsEnemyGuild(Ref<IUnitObject> sender, Ref<IUnitObject> target, bool isActive) {
    if (!sender || !target) return false;
    return sides::IsEnemyGuild(Read(sender), Read(target), isActive, CurrentScene());
}

bool UnitObjectManager::CheckIsToKillGuild(Ref<IUnitObject> sender, Ref<IUnitObject> target) {
    if (!sender || !target) return false;
    return sides::IsToKillGuild(Read(sender), Read(target), CurrentScene());
}

void UnitObjectManager::GetFightSceneData() {
    if (!mFigthSceneArr.IsEmpty()) return;
    const std::optional<std::string> text = GameData::GetGameData(kFightScenesKey);
    if (!text) return;
    for (const std::string& piece : Split(*text, ',')) mFigthSceneArr.Add(GameTools::IntParse(piece));
}

bool UnitObjectManager::CurSceneStatus(int sceneId) {
    GetFightSceneData();
    return mFigthSceneArr.Contains(sceneId);
}

bool UnitObjectManager::CheckEnemyConvoyLord(Ref<IUnitObject> sender, Ref<IUnitObject> target) {
    return sides::IsEnemyConvoyLord(Read(sender), Read(target));
}

int UnitObjectManager::CheckConvoyLordEnemyNpc(Ref<IUnitObject> sender, Ref<IUnitObject> target) {
    if (!sender || !target) return convoy_lock::kNoRule;
    return sides::ConvoyLordEnemyNpc(Read(sender), Read(target));
}

int UnitObjectManager::CheckConvoyLock(Ref<IUnitObject> unitObj, Ref<IUnitObject> roleObj) {
    if (!unitObj || !roleObj) return convoy_lock::kNoRule;
    return sides::ConvoyLock(Read(unitObj), Read(roleObj));
}

bool UnitObjectManager::CheckRoleIsCarrier(Ref<IUnitObject> sender, Ref<IUnitObject> target) {
    return sides::IsCarrier(Read(sender), Read(target));
}

bool UnitObjectManager::ExclusiveCanBeAttack(Ref<IUnitObject> player, Ref<IUnitObject> target) {
    if (!player || !target || !target->DataObject) return false;
    const GameSceneObj& data = *target->DataObject;
    return sides::ExclusiveCanBeAttack(player->RGuid, player->TeamID,
                                       {.guid = data.QueryPropInt64("ExclusiveGUID"),
                                        .otherGuid = data.QueryPropInt64("ExcluOtherGUID"),
                                        .teamId = data.QueryPropInt("ExclusiveTeamID")});
}

bool UnitObjectManager::CheckNorthArea(Ref<IUnitObject> sender, Ref<IUnitObject> target) {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (!sender || !target || !scenes || scenes->SceneModel() != SceneMode::NorthBaseArea) return false;
    return !sides::IsTeamProtect(Read(sender), Read(target));
}

void UnitObjectManager::CheckRoleHpDead(Ref<IUnitObject> unit, int /*hurt*/) {
    if (!unit.As<RoleObject>() || !unit->DataObject || unit->DataObject->QueryPropInt64(ClientConstDefine::Hp) != 0)
        return;
    if (const Ref<RoleControlManager> control = RoleControlManager::Instance())
        control->SetUnControl(kDeadHitHoldTicks);
    if (unit->AnimatorComponent && unit->AnimatorComponent->isRun()) {
        unit->AnimatorComponent->ForcePlayAction("Idle", true, false, 0);
    }
}

}  // namespace kage
