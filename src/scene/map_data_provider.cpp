/*
 * Keeps the markers of the maps in one static store, keyed by guid, and tells the panels of each
 * change by event. Server messages come in through SetMemberPosition, which picks a handler by
 * sub-message; quest marks and nearby units come from the client itself. Single markers go in
 * through Place and out through CancelClientUnitObject. In every path the store is changed before
 * the event is raised, so a listener that reads it finds the new state.
 */
#include "scene/map_data_provider.h"

#include <algorithm>

#include "common/client_event_define.h"
#include "config/core/text_data.h"
#include "net/transport/var_list.h"
#include "scene/game_scene_manager.h"
#include "scene/internal/neighbours.h"
#include "unit/registry/task_npc_manager.h"

namespace kage {
namespace {

constexpr int kQuestAwaitsPlayer = 2;
constexpr int kMainQuest = 1;

// Relies on the order of the enum: the server's kinds run from 1 to 11 without a gap. A new server
// kind has to go between these two ends, or its messages are dropped.
bool IsServerKind(int kind) { return kind >= POS_TYPE_TEAM && kind <= POS_TYPE_SMALL_FIGHT; }
bool IsQuestKind(int kind) { return kind == POS_TYPE_TASK_MAP_NPC_MAIN || kind == POS_TYPE_TASK_MAP_NPC_OTHER; }

MsgSyncPos MarkerAt(int64_t guid, int kind, float x, float y, float z) {
    MsgSyncPos marker;
    marker.guid = guid;
    marker.type = kind;
    marker.posx = x;
    marker.posy = y;
    marker.posz = z;
    return marker;
}

}  // namespace

// Stores a copy of its own, which the event then shares with the listeners. Guild drink markers
// are announced through a separate event.
void MapDataProvider::Place(const MsgSyncPos& marker) {
    const auto stored = MakeShared<MsgSyncPos>(marker);
    SyncPosList->Set(marker.guid, stored);
    RaiseEvent(marker.type == POS_TYPE_GUILD_DRINK ? ClientEventDefine::SYNC_SUBMSG_SYNC_DRINK_POS
                                                   : ClientEventDefine::SYNC_SUBMSG_SYNC_POS,
               stored);
}

void MapDataProvider::SetMemberPosition(const VarList& varlist) {
    switch (static_cast<MAP_REC_SUB_MSG>(varlist.GetInt(2))) {
        case MAP_REC_SUB_MSG::SYNC_SUBMSG_SYNC_POS:
            return GetMsgSyncPos(varlist);
        case MAP_REC_SUB_MSG::SYNC_SUBMSG_CANCLE_SYNC:
            return GetMsgCancelSyncPos(varlist);
        case MAP_REC_SUB_MSG::SYNC_SUBMSG_CANCLE_TYPE_SYNC:
            return GetMsgCancelSyncTypePos(varlist);
        // SYNC_SUBMSG_CANCLE_TYPE_TOWER ends here as well and has no effect.
        default:
            return;
    }
}

// Fields 3 to 8 hold the kind, guid, name and the three coordinates. The kind is checked first, so
// a message cannot place one of the client's own kinds.
void MapDataProvider::GetMsgSyncPos(const VarList& varlist) {
    const int kind = varlist.GetInt(3);
    if (!IsServerKind(kind)) return;
    MsgSyncPos marker =
        MarkerAt(varlist.GetInt64(4), kind, varlist.GetFloat(6), varlist.GetFloat(7), varlist.GetFloat(8));
    // For a guild tower field 5 is a number that serves as the key of a text; for the other kinds
    // it is the name itself.
    marker.name = kind == POS_TYPE_GUILD_TOWER ? TextData::GetCharacterText(std::to_string(varlist.GetInt64(5)))
                                               : varlist.Text(5);
    // Field 9 is read for these two kinds alone.
    if (kind == POS_TYPE_WORLD_BOSS || kind == POS_TYPE_CONVOY_LORD_WORLD_EVENT) marker.scope = varlist.GetFloat(9);
    Place(marker);
}

void MapDataProvider::GetMsgCancelSyncPos(const VarList& varlist) {
    // The server withdraws towers and bosses only by kind.
    const int kind = varlist.GetInt(3);
    if (IsServerKind(kind) && kind != POS_TYPE_GUILD_TOWER && kind != POS_TYPE_WORLD_BOSS)
        CancelClientUnitObject(varlist.GetInt64(4));
}

// Withdraws a whole kind with one event that lists the guids, in place of one event per marker.
// Values are emptied in place and no key is removed, so the loop can go on over the map.
void MapDataProvider::GetMsgCancelSyncTypePos(const VarList& varlist) {
    const auto cancelled = MakeShared<SyncPosData>();
    cancelled->type = varlist.GetInt(3);
    for (auto& [guid, marker] : *SyncPosList) {
        // Markers cancelled earlier are empty and must not be listed again.
        if (!marker || marker->type != cancelled->type) continue;
        cancelled->data->Add(guid);
        marker = nullptr;
    }
    RaiseEvent(ClientEventDefine::SYNC_SUBMSG_CANCLE_TYPE_SYNC, cancelled);
    RaiseEvent(ClientEventDefine::WorldBossIsShowMianpanelGoToBtn, MakeShared<SyncPosData>(SyncPosData{nullptr, 0}));
}

void MapDataProvider::OnUpdateMapTaskNpcIcon() {
    const auto npcs = TaskNpcManager::Instance()->GetSceneMapNpcIcon(GameSceneManager::Instance()->SceneId);
    for (const Shared<TaskNpcInfo>& npc : npcs) {
        if (IsQuestKind(npc->type)) CancelClientUnitObject(npc->guid);
    }
    // The registry's records carry no kind, so the mark of an NPC that no longer waits for the player is found in the
    // store: it goes, and the others are placed again where they stand.
    const auto awaits = [&](int64_t guid) {
        // Compares with npcId because quest marks are stored under it further down.
        return std::ranges::any_of(npcs, [&](const Shared<TaskNpcInfo>& npc) {
            return npc->npcId == guid && npc->taskState == kQuestAwaitsPlayer;
        });
    };
    // Gathered first and cancelled afterwards, since cancelling writes to the store and runs
    // listeners, neither of which should happen during the walk over it.
    List<int64_t> withdrawn;
    for (const auto& [guid, marker] : *SyncPosList) {
        if (marker && IsQuestKind(marker->type) && !awaits(guid)) withdrawn.Add(guid);
    }
    for (const int64_t guid : withdrawn) CancelClientUnitObject(guid);
    for (const Shared<TaskNpcInfo>& npc : npcs) {
        if (npc->taskState != kQuestAwaitsPlayer) continue;
        const int kind = npc->taskType == kMainQuest ? POS_TYPE_TASK_MAP_NPC_MAIN : POS_TYPE_TASK_MAP_NPC_OTHER;
        Place(MarkerAt(npc->npcId, kind, npc->pos.x, npc->pos.y, npc->pos.z));
    }
}

// The event carries only the guid, as the marker is no longer in the store by then.
void MapDataProvider::CancelClientUnitObject(int64_t guid) {
    SyncPosList->Set(guid, nullptr);
    RaiseEvent(ClientEventDefine::SYNC_SUBMSG_CANCLE_SYNC, guid);
}

void MapDataProvider::SetClientUnitObjectData(List<Shared<MsgSyncPos>> list) {
    for (const Shared<MsgSyncPos>& marker : list) {
        // The caller's object itself goes into the store, unlike in Place, so later changes to it
        // show there too.
        SyncPosList->Set(marker->guid, marker);
        RaiseEvent(ClientEventDefine::SYNC_SUBMSG_SYNC_POS, marker);
    }
    // The exchange remembers the new batch and yields the previous one. If that held 1, 2 and 3
    // and the new one holds 2, 3 and 4, only 1 is cancelled.
    for (const Shared<MsgSyncPos>& old : std::exchange(mLastMiniMapData, list)) {
        const auto isSameUnit = [&](const Shared<MsgSyncPos>& marker) { return marker->guid == old->guid; };
        if (std::ranges::none_of(list, isSameUnit)) CancelClientUnitObject(old->guid);
    }
}

void MapDataProvider::SetBigMapObjectPos(LuaTable dataTab) {
    // The table supplies no height, so it is set to 0.
    MsgSyncPos marker = MarkerAt(dataTab.Get<int64_t>("guid"), POS_TYPE_RM_BIGMAP_NPC_PLAYER,
                                 dataTab.Get<float>("posx"), 0, dataTab.Get<float>("posz"));
    marker.objectType = dataTab.Get<int>("objectType");
    Place(marker);
}

}  // namespace kage
