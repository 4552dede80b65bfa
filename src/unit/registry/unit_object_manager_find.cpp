// Lookups over the registry, the local player's shortcuts, and the mini map's view of the units.
#include "net/model/game_client.h"
#include "net/session/net_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/map_data_provider.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// These three codes are the NpcType values that GetUnitObjectType gives a marker of their own. An
// NPC with another code is reported there as SyncObjectType::Role, so a new kind of marker needs a
// constant here and a case in that switch.
constexpr int NPC_TYPE_NOMAL = 1;
constexpr int NPC_TYPE_ELITE = 2;
constexpr int NPC_TYPE_WORLD_HAS_NAME = 13;

// Dereferences the unit without a null check, so callers pass live units. The nearest searches put
// this test first in their filters, because a position is then read and, by config id, a property
// of DataObject too.
bool Placed(const Ref<IUnitObject>& unit) { return unit->Transform() && unit->DataObject; }

// Keeps the first of equal distances.
template <class Accepts>
Ref<IUnitObject> Nearest(const List<Ref<IUnitObject>>& units, Vector3 from, Accepts accepts) {
    // A best distance of -1 means nothing has been accepted yet, which real distances cannot
    // equal. For accepted units at 5, 3 and 3, the 5 is taken because -1 is below zero, the first
    // 3 replaces it, and the second 3 fails the strict comparison. With no accepted unit the
    // result is an empty Ref.
    Ref<IUnitObject> best;
    float bestDistance = -1;
    for (const Ref<IUnitObject>& unit : units) {
        // The filter runs before Position is read, so a unit without a transform can be turned
        // away before it is measured.
        if (!accepts(unit)) continue;
        const float distance = Vector3::Distance(from, unit->Position());
        if (bestDistance < 0 || bestDistance > distance) {
            best = unit;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// Takes the first match in the order of LiveUnits and tests nothing but the config id, so a dead
// or hidden unit can be returned. Use FindNearestUnitObjectByConfigId when these must be left out.
Ref<IUnitObject> UnitObjectManager::FindUnitObjectByConfigId(int64_t configId) const {
    return LiveUnits().FirstWhere([configId](const Ref<IUnitObject>& unit) { return unit->ConfigId() == configId; });
}

Shared<List<Ref<IUnitObject>>> UnitObjectManager::FindUnitObjectsByConfigId(int64_t configId) const {
    List<Ref<IUnitObject>> found =
        LiveUnits().Where([configId](const Ref<IUnitObject>& unit) { return unit->ConfigId() == configId; });
    // No match gives a null pointer and not an empty list, so callers test the pointer before they
    // loop. FindKillBossUnit differs: it hands back a list even when it is empty.
    if (found.IsEmpty()) return nullptr;
    return MakeShared<List<Ref<IUnitObject>>>(std::move(found));
}

Ref<IUnitObject> UnitObjectManager::FindNearestUnitObject() const {
    if (!mRoleObject) return nullptr;
    // The role is held as an IUnitObject reference so that it compares directly with the units of
    // the list. The filter captures it by reference, which is fine because Nearest finishes before
    // this method returns.
    const Ref<IUnitObject> role = mRoleObject;
    return Nearest(LiveUnits(), role->Position(),
                   [&role](const Ref<IUnitObject>& unit) { return Placed(unit) && unit != role; });
}

Ref<IUnitObject> UnitObjectManager::FindNearestUnitObjectByConfigId(int64_t configId) const {
    if (!mRoleObject) return nullptr;
    const Ref<IUnitObject> role = mRoleObject;
    return Nearest(LiveUnits(), role->Position(), [&role, configId](const Ref<IUnitObject>& unit) {
        // Placed comes first since the later terms read DataObject. Players are left out by their
        // class, the dead by the "Dead" property being 1, and hidden units by SelfVisible.
        return Placed(unit) && unit != role && !unit.As<PlayerObject>() &&
               unit->DataObject->QueryPropInt("Dead") != 1 && unit->ConfigId() == configId && unit->SelfVisible;
    });
}

Shared<List<Ref<IUnitObject>>> UnitObjectManager::FindMarrySpeakUnitObject() {
    // The list is a member that is reused, so a result from an earlier call is emptied and
    // refilled by the next one. It is cleared before the role test, which means that a call
    // without a local player also empties it, though it returns null.
    mMarrySpeakUnitList->Clear();
    if (!mRoleObject) return nullptr;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (!unit->DataObject) continue;
        const std::string script = unit->Script();
        if (script == "FunctionNpc" || script == "PatrolNpc") mMarrySpeakUnitList->Add(unit);
    }
    return mMarrySpeakUnitList;
}

// Returns the first boss in list order that is alive and visible, not the nearest one.
Ref<IUnitObject> UnitObjectManager::FindBossUnit() const {
    return LiveUnits().FirstWhere(
        [](const Ref<IUnitObject>& unit) { return unit->IsBoss && !unit->IsDead() && unit->SelfVisible; });
}

Shared<List<Ref<IUnitObject>>> UnitObjectManager::FindKillBossUnit() const {
    return MakeShared<List<Ref<IUnitObject>>>(
        LiveUnits().Where([](const Ref<IUnitObject>& unit) { return unit->IsKillBoss; }));
}

bool UnitObjectManager::FindUnitObjectPositionByRGuid(int64_t rguid, Vector3& position) const {
    // The output is reset first, so after a false return the caller holds a default vector and not
    // its old value.
    position = Vector3();
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (!Placed(unit)) continue;
        const int64_t guid = unit->DataObject->QueryPropInt64("RGuid");
        // The test for a positive guid keeps units whose "RGuid" is 0 from matching a search for
        // 0. The id is read from the unit's properties here, while FindUnitObjectByRGuid compares
        // the RGuid field of the unit itself and does not ask for a transform.
        if (guid == rguid && guid > 0) {
            position = unit->Position();
            return true;
        }
    }
    return false;
}

Ref<IUnitObject> UnitObjectManager::FindUnitObjectByRGuid(int64_t rguid) const {
    // The bound on rguid sits inside the filter, so a search for 0 or a negative id walks the
    // units and matches none.
    return LiveUnits().FirstWhere(
        [rguid](const Ref<IUnitObject>& unit) { return unit->DataObject && unit->RGuid == rguid && rguid >= 1; });
}

Ref<IUnitObject> UnitObjectManager::FindUnitObjectByName(std::string_view name) const {
    return LiveUnits().FirstWhere([name](const Ref<IUnitObject>& unit) { return unit->Name == name; });
}

bool UnitObjectManager::CheckWatchHasNormalNpc() const {
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        // Death is tested in two ways, by the unit's own IsDead and by the "Dead" property. Either
        // one rules the unit out.
        if (!unit->DataObject || unit->IsDead() || unit->DataObject->QueryPropInt("Dead") == 1) continue;
        if (!unit.As<NpcObject>()) continue;
        const std::string script = unit->Script();
        if (script == "NormalNpc" || script == "SkillNpc" || script == "SpecialNpc") return true;
    }
    return false;
}

bool UnitObjectManager::CheckIsSameGuild(Ref<IUnitObject> first, Ref<IUnitObject> second) {
    // False when either unit is null. Otherwise the two guild ids alone decide, and
    // GetUnitObjectType relies on this to split players into friends and enemies.
    return first && second && first->GuildGuid == second->GuildGuid;
}

int UnitObjectManager::GetUnitObjectType(Ref<IUnitObject> unit) const {
    // Role is also the answer when there is no local player or no unit, so it doubles as the
    // fallback value of this method.
    if (!mRoleObject || !unit) return static_cast<int>(SyncObjectType::Role);
    // The order of the tests decides the type: player, then boss, then the NPC code. A boss whose
    // NpcType is 2 is therefore reported as Boss, while an ordinary NPC with the same code becomes
    // EliteNpc.
    if (unit->IsPlayer) {
        return static_cast<int>(CheckIsSameGuild(mRoleObject, unit) ? SyncObjectType::FriendPlayer
                                                                    : SyncObjectType::EnemyPlayer);
    }
    if (unit->IsBoss) return static_cast<int>(SyncObjectType::Boss);
    if (!unit->IsNpc) return static_cast<int>(SyncObjectType::Role);
    switch (unit->NpcType) {
        case NPC_TYPE_ELITE:
            return static_cast<int>(SyncObjectType::EliteNpc);
        case NPC_TYPE_NOMAL:
            return static_cast<int>(SyncObjectType::Normal);
        case NPC_TYPE_WORLD_HAS_NAME:
            return static_cast<int>(SyncObjectType::Key);
        default:
            return static_cast<int>(SyncObjectType::Role);
    }
}

void UnitObjectManager::GetUnitObjectInfomation() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // Positions are gathered in the team competition mode only. In other modes the method leaves
    // before it touches the map data, so what was set earlier stays.
    if (!scenes || scenes->SceneModel() != SceneMode::TeamCompetition) return;
    List<Shared<MsgSyncPos>> positions;
    for (const Ref<IUnitObject>& unit : LiveUnits()) {
        if (unit->IsRole) continue;
        const int objectType = GetUnitObjectType(unit);
        // Type 0 is not sent to the map. The local player has already been skipped by IsRole
        // above.
        if (objectType == 0) continue;
        const Vector3 position = unit->Position();
        const auto sync = MakeShared<MsgSyncPos>();
        sync->guid = unit->Ident.m_nIdent;
        sync->name = unit->Name;
        sync->posx = position.x;
        sync->posy = position.y;
        sync->posz = position.z;
        sync->type = static_cast<int>(POS_TYPE_RM_MINIMAP_NPC_PLAYER);
        sync->objectType = objectType;
        positions.Add(sync);
    }
    // The list is handed over even when it is empty. It is moved, so it must not be used after
    // this line.
    MapDataProvider::SetClientUnitObjectData(std::move(positions));
}

// False covers three cases alike: no local player, no auto-fight component, and auto-fight
// switched off.
bool UnitObjectManager::GetAutoFight() const {
    return mRoleObject && mRoleObject->AutoFightComponent && mRoleObject->AutoFightComponent->AutoFight();
}

void UnitObjectManager::SetAutoFight(bool autoFight) {
    // Without a local player or its component the request is dropped and not remembered, so it has
    // to be made again once the player exists.
    if (mRoleObject && mRoleObject->AutoFightComponent) mRoleObject->AutoFightComponent->SetAutoFight(autoFight);
}

bool UnitObjectManager::GetGathering() const { return mRoleObject && mRoleObject->IsGathering; }

void UnitObjectManager::SetGathering(bool gathering) {
    if (mRoleObject) mRoleObject->IsGathering = gathering;
}

// Like the getters below, this gives 0 when there is no local player, which a caller cannot tell
// from a real 0.
int UnitObjectManager::GetClientGathering() const { return mRoleObject ? mRoleObject->ClientGathering : 0; }

void UnitObjectManager::SetClientGathering(int gathering) {
    if (mRoleObject) mRoleObject->ClientGathering = gathering;
}

int UnitObjectManager::RoleMiniPositionX() const { return mRoleObject ? mRoleObject->MiniPositionX() : 0; }

int UnitObjectManager::RoleMiniPositionZ() const { return mRoleObject ? mRoleObject->MiniPositionZ() : 0; }

float UnitObjectManager::RoleRY() const {
    // The transform is tested apart from the role, because a role can be registered while it has
    // no transform. The angle returned is the local one, relative to the transform's parent.
    if (!mRoleObject || !mRoleObject->Transform()) return 0;
    return mRoleObject->Transform()->LocalEulerAngles().y;
}

float UnitObjectManager::RolePX() const {
    return mRoleObject && mRoleObject->Transform() ? mRoleObject->Position().x : 0;
}

float UnitObjectManager::RolePZ() const {
    return mRoleObject && mRoleObject->Transform() ? mRoleObject->Position().z : 0;
}

}  // namespace kage
