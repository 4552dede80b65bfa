// The local player's team as the panels, the tracker and the mini map see it: the members and the requests read
// from the player's records, the team requests to the server, whether the captain can be followed, and the HP that
// the server reports of the members.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/shared.h"
#include "unit/move/follow_status_info.h"

namespace kage {

// One row of "team_rec". A `rguid` below 10 is a member that is not a player, whose `memName` is a text key.
struct TeamDataInfo {
    int64_t rguid = 0;
    std::string memName;
    int sex = 0;
    int level = 0;
    int fightVal = 0;
    // 1 online; 0 and 2 are shown greyed.
    int lineState = 0;
    int sceneId = 0;
    int job = 0;
    int vipLv = 0;
    int mainScene = 0;
    int64_t offlineTime = 0;
    // 1 or more while the member follows someone.
    int64_t followTarget = 0;
    int skillGenre = 0;
    // Clothing, tailor part and jewelry part, joined by "#".
    std::string fashion;
    int ready = 0;
    // Set by the tracker on the captain's entry.
    bool isLeader = false;
    bool noPlayer = false;
    // The row, from 1.
    int index = 0;
    bool hasTeam = false;
    int groupID = 0;
    // The weapon and the second weapon, joined by "#".
    std::string enchant;
    int realSex = 0;
    // Above 0 on the captain, following is refused in a big-world scene.
    int questInGroup = 0;
};

// A request from another player, one row of "BeRequestRecord".
struct RequestDataInfo {
    int64_t uid = 0;
    std::string fname;
    int job = 0;
    int level = 0;
    int sex = 0;
    int sword = 0;
    // A ClientConstDefine::FriendSubMsg.
    int type = 0;
    int64_t time = 0;
    std::string target;
    std::string guild;
    bool showDel = true;
    bool apply = true;
};

struct TeamPlayerHp {
    int64_t rguid = 0;
    int64_t curHp = 0;
    int64_t maxHp = 0;
};

// The first argument of the team request; the server's own numbering.
enum class TeamSubMsg : int {
    TEAM_SUB_C_MSG_CREATE = 1,
    TEAM_SUB_C_MSG_JOIN = 2,
    TEAM_SUB_C_MSG_LEAVE = 3,
    TEAM_SUB_C_MSG_DISBAND = 4,
    TEAM_SUB_C_MSG_REQUEST = 5,
    TEAM_SUB_C_MSG_KICKOUT = 6,
    TEAM_SUB_C_MSG_RECRUIT_START = 7,
    TEAM_SUB_C_MSG_RECRUIT_END = 8,
    TEAM_SUB_C_MSG_MATCH_START = 9,
    TEAM_SUB_C_MSG_MATCH_END = 10,
    TEAM_SUB_C_MSG_SET_IMMEDIATELY = 11,
    TEAM_SUB_C_MSG_REQUEST_CLEAN = 12,
    TEAM_SUB_C_MSG_REFRESH_ALL_TEAMS = 13,
    TEAM_SUB_C_MSG_AROUND_PLAYERS = 14,
    TEAM_SUB_C_MSG_REFRESH_FRIEND = 15,
    TEAM_SUB_C_MSG_REFRESH_GUILD = 16,
    TEAM_SUB_C_MSG_CHANGE_TARGET = 17,
    TEAM_SUB_C_MSG_HURRY_UP = 18,
    TEAM_SUB_C_MSG_ENTRY_GAME = 19,
    TEAM_SUB_C_MSG_TRANSFER = 20,
    TEAM_SUB_C_MSG_CHANGE_LEVEL = 21,
    TEAM_SUB_C_MSG_REFRESH_TEAMS_BY_TARGET = 22,
    TEAM_SUB_C_MSG_FALLIN = 23,
    TEAM_SUB_C_MSG_FOLLOW = 24,
    TEAM_SUB_C_MSG_FOLLOW_CANCLE = 25,
    TEAM_SUB_C_CONEVY_CANCLE = 26,
    TEAM_SUB_C_KICKOUT_NOTIFY = 27,
    TEAM_SUB_C_ACTIVE_FOLLOW = 28,
    TEAM_SUB_C_MSG_MAKE_PLAYER_JOIN = 29,
    TEAM_SUB_C_MSG_SYNC_MEMBER_PROP = 30,
    TEAM_SUB_C_MSG_REFRESH_TEAMS_BY_MAIN_TYPE = 31,
    TEAM_SUB_C_MSG_GET_LEADER_FIGHT_STATE = 32,
};

class TeamDataProvider {
public:
    // Whether the local player follows its captain; one record for the whole client.
    static inline Shared<FollowStatusInfo> LastFollowStatus = MakeShared<FollowStatusInfo>();
    // True while the player is carried to the captain's scene; scripts set it, and the tracker does not walk then.
    static inline bool Convying = false;
    // The members' HP as the server reported it; none until the tracker first hands over its members.
    static inline Shared<List<TeamPlayerHp>> mPlayerHpList;

    // ---- Readers; each builds new entries on every call

    // Replaces the entries at the rows' places, or appends them when `noalloc` is set or the list is shorter; entries
    // past the team's rows stay. Without a record the list is not touched.
    static void GetTeamDataList(List<Shared<TeamDataInfo>>& list, bool noalloc);
    // The row of the player's "LeaderID", or none.
    static Shared<TeamDataInfo> GetLeaderDataInfo();
    static List<Shared<RequestDataInfo>> GetRequestByType(int type);
    // The captain's calls to fall in.
    static List<Shared<RequestDataInfo>> GetArrayRequest();
    // The requests to join the team.
    static int GetRequestNum();
    // The local player counts.
    static int GetTeamNum();
    static bool LeaderCanBeFollow();
    // Whether following may go on into a scene of that type; "TeamFollowAllowTransferScene" is read on every call.
    static bool CheckAllowConvey(int sceneType);
    static int64_t GetTeamPlayerMaxHp(int64_t guid);

    // ---- Requests to the server

    static void CreateGroup(int targetId);
    static void ExitGroup();
    static void StartRecruit();
    static void StopRecruit();
    static void StartMatch(int64_t targetId);
    static void StopMatch(int64_t targetId);
    static void ArrayTeam();
    static void FollowCaptain();
    static void CancelFollow();
    static void CancelConvey();
    static void AgainFollowCaptain();
    static void sendSyncTeamHPMP();
    static void CheckLeaderCanBeFollow(int initiative);
    // `val` 1 agrees, 0 refuses; `captain` is the requester's name.
    static void AgreeOrRefuseArray(std::string captain, int val);
    static void QuestTeamAddExMSG();

    // ---- The HP cache and the follow state

    // Makes the cache, and drops the entries of those no longer in `teamList`.
    static void SetTeamDatas(const List<Shared<TeamDataInfo>>& teamList);
    // Ignored before the cache exists.
    static void SetPlayerHp(int64_t guid, int64_t curHp, int64_t maxHp);
    static void ClearPlayerHpList();
    // The follow state back to its start; the HP cache stays.
    static void Clear();
};

}  // namespace kage
