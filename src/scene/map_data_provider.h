// The moving markers of the maps: those that the server sends, those of quests, and those of nearby units.
#pragma once

#include <string_view>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "net/session/sync_records.h"
#include "script/lua_handles.h"

namespace kage {

class VarList;

enum SyncPositionType : int {
    POS_TYPE_MIN,
    POS_TYPE_TEAM,
    POS_TYPE_GROUP_PK,
    POS_TYPE_GUILD_DRINK,
    POS_TYPE_GUILD_TOWER,
    POS_TYPE_WORLD_BOSS,
    POS_TYPE_CONVOY_LORD_WORLD_EVENT,
    POS_TYPE_CONVOY_LORD_RIDE_LORD,
    POS_TYPE_WORLD_WAR_FEEL_MOUNTS,
    POS_TYPE_WORLD_WAR_FEEL_TRAP,
    POS_TYPE_WORLD_WAR_FEEL_PLAYER,
    POS_TYPE_SMALL_FIGHT,
    // From here on, the client's own.
    POS_TYPE_RM_MINIMAP_NPC_PLAYER,
    POS_TYPE_RM_BIGMAP_NPC_PLAYER,
    POS_TYPE_TASK_MAP_NPC_MAIN,
    POS_TYPE_TASK_MAP_NPC_OTHER,
    POS_TYPE_MAX,
};

enum class MAP_REC_SUB_MSG : int {
    SYNC_SUBMSG_SYNC_POS = 1,
    SYNC_SUBMSG_CANCLE_SYNC,
    SYNC_SUBMSG_CANCLE_TYPE_SYNC,
    SYNC_SUBMSG_CANCLE_TYPE_TOWER,
};

class MapDataProvider {
public:
    // A cancelled marker keeps its key, with nothing under it; the panels expect that.
    using Markers = Map<int64_t, Shared<MsgSyncPos>>;

    // The server's message of member positions.
    static void SetMemberPosition(const VarList& varlist);
    static void GetMsgSyncPos(const VarList& varlist);
    static void GetMsgCancelSyncPos(const VarList& varlist);
    static void GetMsgCancelSyncTypePos(const VarList& varlist);

    static Shared<Markers> GetSyncPosData() { return SyncPosList; }
    static Any GetSyncSePosData() { return {}; }
    static void ClearSyncPosList() { SyncPosList = MakeShared<Markers>(); }

    // Marks the NPCs of this scene that wait for the player.
    static void OnUpdateMapTaskNpcIcon();
    static void CancelClientUnitObject(int64_t guid);
    // Places these, and cancels those of the last batch that are not among them.
    static void SetClientUnitObjectData(List<Shared<MsgSyncPos>> list);
    // From the fields guid, posx, posz and objectType.
    static void SetBigMapObjectPos(LuaTable dataTab);

    // An instance holds what a map panel has selected.
    int GetMapFastType() const { return currentSelectFastType; }
    void SetMapFastType(int type) { currentSelectFastType = type; }

    static constexpr std::string_view SelectFastTypeEvent = "SelectFastTypeEvent";
    Any MapData;
    Any NpcData;
    int currentSelectNpc = -1;
    int currentSelectType = -1;
    int currentSelectFastType = 1;

private:
    static void Place(const MsgSyncPos& marker);

    static inline Shared<Markers> SyncPosList = MakeShared<Markers>();
    static inline List<Shared<MsgSyncPos>> mLastMiniMapData;
};

}  // namespace kage
