// Sweeps of the registry for the team, world-war and guild looks of the name plates, finders of the special NPCs of
// the adventure scenes, and the two proximity triggers of those scenes.
#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_guild_hostile_data_manager.h"
#include "config/social/team_data.h"
#include "engine/core/installed.h"
#include "engine/core/time.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/model/game_scene_obj.h"
#include "net/model/player_record.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "scene/game_scene_manager.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_role.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/npc/controller_npc_object.h"
#include "unit/npc/map_item_npc_object.h"
#include "unit/npc/occlusion_npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/npc/trap_npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using H = HUDManager;

// Both scene triggers test the frame count against this: frame 40 runs the check, frames 41 to 59
// return at once.
constexpr int kTriggerEveryFrames = 20;
constexpr int kAdventureGroupNpcType = 223;
constexpr std::string_view kGroupPkGatherScript = "GroupPKGatherNpc";
constexpr int64_t kWorldEntryNpc = 66551001;
constexpr std::string_view kWorldEntryScript = "FunctionNpc";
constexpr std::string_view kWorldEntryTips = "NewWorldEntryTipsPanel";
constexpr float kGroupEntryReach = 1.0f;
// Both reaches are compared with >=, so a player standing at exactly 20 is still out of reach.
constexpr float kWorldEntryReach = 20.0f;
// End time, an unread field, the scene id and the entry point's x, y and z.
constexpr int kWorldTeamFields = 6;

// The sweeps that read DataObject or measure a distance call this first, because they dereference
// the unit without a further test.
bool Placed(const Ref<IUnitObject>& unit) { return unit && unit->Transform() && unit->DataObject; }

float Distance(const IUnitObject& a, const IUnitObject& b) { return Vector3::Distance(a.Position(), b.Position()); }

// Reads 0 when there is no net manager, client or current scene, so a caller compares against 0
// instead of handling an error.
int CurrentSceneId() {
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameScene> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    return scene ? scene->QueryPropInt("ID") : 0;
}

}  // namespace

// Turns the plate of each unit whose replicated "LeaderID" equals the given leader back to the
// plain player look. Units without a data object or plate are skipped, and the units' own data is
// left as it is.
void UnitObjectManager::RemoveTeamPlayerStatus(int64_t leaderId) {
    for (const Ref<IUnitObject>& unit : UnitObjectDic.Values()) {
        if (!unit || !unit->DataObject || !unit->HudComponent) continue;
        if (unit->DataObject->QueryPropInt64("LeaderID") == leaderId) unit->HudComponent->ChangeTeam(H::PLAYER, true);
    }
}

// Recomputes every player plate against the local player's camp, so it has to run after
// mWorldWarCamp has its new value. A player of the same camp gets PLAYER with false, one of
// another camp ENEMY_PLAYER with true. Traps carry no such look and redraw themselves from their
// data object instead.
void UnitObjectManager::SetRoleWorldWarCampChange() {
    if (!mRoleObject) return;
    for (const Ref<IUnitObject>& unit : UnitObjectDic.Values()) {
        // The local player is tested again on each turn because the calls in the body run other
        // code, and the camp comparison below dereferences it.
        if (!unit || !unit->HudComponent || !mRoleObject) continue;
        if (unit.As<PlayerObject>()) {
            const bool sameCamp = unit->mWorldWarCamp == mRoleObject->mWorldWarCamp;
            unit->HudComponent->ChangeTeam(sameCamp ? H::PLAYER : H::ENEMY_PLAYER, !sameCamp);
        } else if (unit.As<TrapNpcObject>() && unit->DataObject) {
            unit->OnWorldWarTrapVisual(unit->DataObject);
        }
    }
}

// The sweep only picks the plates; each HUDRole works out its own hostile look. A player whose
// plate is of another class is passed over.
void UnitObjectManager::SetGuildHostileHud() {
    if (!mRoleObject) return;
    for (const Ref<IUnitObject>& unit : UnitObjectDic.Values()) {
        if (!unit || !unit.As<PlayerObject>() || !unit->HudComponent) continue;
        if (const Ref<HUDRole> plate = unit->HudComponent.As<HUDRole>()) plate->SetGuildHostileHud();
    }
}

// Stops at the first player of a hostile guild within the distance, the limit itself included. The
// unit in the centre is not excluded: if it is such a player itself, it matches at distance 0.
bool UnitObjectManager::CheckGuildEnemyInAround(Ref<IUnitObject> unitObject, float distance) {
    if (!mRoleObject || !unitObject) return false;
    for (const Ref<IUnitObject>& unit : UnitObjectDic.Values()) {
        if (!Placed(unit) || !unit.As<PlayerObject>()) continue;
        if (!Installed<IGuildHostileDataManager>::Get().IsHostileGuild(unit->GuildGuid)) continue;
        if (Distance(*unit, *unitObject) <= distance) return true;
    }
    return false;
}

// One pass over the registry that keeps the closest match. Null means either that there is no
// local player or that no placed unit has the NPC type.
Ref<IUnitObject> UnitObjectManager::FindNearestAdventureGroupUnitObject() {
    if (!mRoleObject) return nullptr;
    Ref<IUnitObject> nearest;
    float best = 0;
    for (const Ref<IUnitObject>& unit : UnitObjectDic.Values()) {
        if (!Placed(unit) || unit->DataObject->QueryPropInt("NpcType") != kAdventureGroupNpcType) continue;
        const float d = Distance(*unit, *mRoleObject);
        // The comma makes both assignments part of the if, so the unit and its distance change
        // together. The first match is taken whatever best holds; after that only a strictly
        // smaller distance wins, so of 5, 3 and 3 the second is kept.
        if (!nearest || d < best) nearest = unit, best = d;
    }
    return nearest;
}

// The same nearest search as for the adventure group, but the unit is chosen by its script name,
// not by a replicated property.
Ref<IUnitObject> UnitObjectManager::Find15PVPNearestUnitObjectByident() {
    if (!mRoleObject) return nullptr;
    Ref<IUnitObject> nearest;
    float best = 0;
    for (const Ref<IUnitObject>& unit : UnitObjectDic.Values()) {
        if (!Placed(unit) || unit->Script() != kGroupPkGatherScript) continue;
        const float d = Distance(*unit, *mRoleObject);
        if (!nearest || d < best) nearest = unit, best = d;
    }
    return nearest;
}

// Asks for no transform or data object, so an entry that is registered but not yet placed is found
// too. The world trigger relies on this to see that an entry exists before it creates one.
Ref<IUnitObject> UnitObjectManager::FindAdventureWorldUnitObject() {
    if (!mRoleObject) return nullptr;
    for (const Ref<IUnitObject>& unit : UnitObjectDic.Values()) {
        if (unit && unit->ConfigId() == kWorldEntryNpc) return unit;
    }
    return nullptr;
}

// Checks from cheap to costly: frame, nearest entry, config row, quest record, distance. Nothing
// remembers that the event was sent, so it is sent again at each check while the player stays in
// reach, and listeners must bear repeats.
void UnitObjectManager::AdventureGroupSceneEntry() {
    if (Time::FrameCount() % kTriggerEveryFrames != 0 || !mRoleObject) return;
    const Ref<IUnitObject> entry = FindNearestAdventureGroupUnitObject();
    if (!entry) return;
    // The first unit of that config id, which need not be the nearest.
    const Ref<IUnitObject> sameKind = FindUnitObjectByConfigId(entry->ConfigId());
    const Shared<TeamSceneInfo> row = TeamSceneData::GetInfoByNpcID(entry->ConfigId());
    if (!row) return;
    const PlayerRecord quests("QuestRecord");
    bool armed = false;
    // The entry is armed when column 0 of some quest row equals the row's DoingTaskLimit. The loop
    // ends at the first match, and an empty record leaves it unarmed.
    for (int r = 0; r < quests.Rows() && !armed; ++r) armed = quests.Int64(r, 0) == row->DoingTaskLimit;
    if (!armed || !sameKind || !mRoleObject || Distance(*sameKind, *mRoleObject) >= kGroupEntryReach) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::EnterAdventureGroupScene, entry);
}

// Keeps one local entry NPC in step with the player's "WorldTeamScene" property: created when the
// player comes near the point while the time runs, destroyed once the property is empty, malformed
// or past its end time.
void UnitObjectManager::AdventureWorldSceneEntry() {
    if (Time::FrameCount() % kTriggerEveryFrames != 0 || !mRoleObject || !mRoleObject->DataObject) return;
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    // Until the scene is ready nothing is created or destroyed, so an entry that exists stays
    // through the wait.
    if (!scenes || !scenes->SceneReady()) return;
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    const int64_t now = clock ? clock->UTCTimeForSerials() : 0;
    const Ref<IUnitObject> entry = FindAdventureWorldUnitObject();
    const std::string text = mRoleObject->DataObject->QueryPropString("WorldTeamScene");
    const List<std::string> fields = Split(text, ',');
    // The count is tested before fields[0] is read, so a short list is not indexed. With
    // "900,0,12,5,0,7" and a time of 600 there are six fields and 600 < 900, so the entry belongs
    // in scene 12 at (5, 0, 7).
    if (!text.empty() && fields.Count() == kWorldTeamFields && now < Int64Or(fields[0])) {
        // An entry that already stands needs nothing more, and it also stays when the player walks
        // out of reach. Without this test each check would create another.
        if (entry || IntOr(fields[2]) != CurrentSceneId()) return;
        const Vector3 point{FloatOr(fields[3]), FloatOr(fields[4]), FloatOr(fields[5])};
        if (Vector3::Distance(point, mRoleObject->Position()) >= kWorldEntryReach) return;
        // The cast keeps only the low 32 bits of the time.
        CreateLocalNpcUnit(static_cast<uint32_t>(now), kWorldEntryNpc, std::string(kWorldEntryScript), point.x, point.y,
                           point.z);
        // Opened only in the check that creates the entry; later checks find the entry and return
        // above.
        if (const Ref<GUIManager> views = GUIManager::Instance()) views->CreateView(kWorldEntryTips, true);
        return;
    }
    // Reached when the property is empty, has another number of fields or has run out.
    if (entry) DestroyNpcUnit(entry);
}

void UnitObjectManager::PlayerAttack2Idle() {
    if (mRoleObject && mRoleObject->AnimatorComponent) mRoleObject->AnimatorComponent->BossDieCameraAttack2Idle();
}

}  // namespace kage
