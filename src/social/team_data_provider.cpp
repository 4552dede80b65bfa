/*
 * Reads the team and request records into fresh entries on demand, and sends the player's team
 * commands to the server. Between calls it keeps just the HP list, the follow record and the
 * carrying flag, all static. The HP list depends on order: SetTeamDatas creates it and prunes it
 * to the current members, and SetPlayerHp stores nothing until then. The checks on following build
 * on each other, from the captain's row through LeaderCanBeFollow to CheckAllowConvey.
 */
#include "social/team_data_provider.h"

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/player_record.h"
#include "net/transport/game_command.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

using Sub = TeamSubMsg;
constexpr std::string_view kTeamRecord = "team_rec";
constexpr std::string_view kRequestRecord = "BeRequestRecord";
// Shared by ReadRequest and the two scans that pick requests by type, so that they cannot disagree
// on the column.
constexpr int kRequestTypeColumn = 6;
constexpr std::string_view kRecruitStoppedTip = "UI_Team_38";
constexpr std::string_view kConveyScenes = "TeamFollowAllowTransferScene";

void SendTeam(Sub sub) { GameCommand::SendCustom(CustomHeader::MSG_CLIENT_CUSTOMMSG_TEAM, static_cast<int>(sub)); }

// The value goes out with the type the caller passes: CreateGroup sends its target as an int,
// StartMatch as an int64_t. Changing a parameter's type therefore changes the message.
template <class Value>
void SendTeam(Sub sub, Value value) {
    GameCommand::SendCustom(CustomHeader::MSG_CLIENT_CUSTOMMSG_TEAM, static_cast<int>(sub), value);
}

void ShowRecruitStopped() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText(kRecruitStoppedTip));
}

// Columns are read by fixed position, so the numbers must follow the record's layout. The fields
// ready, isLeader and noPlayer have no column here and keep their defaults.
Shared<TeamDataInfo> ReadMember(const PlayerRecord& record, int row) {
    auto member = MakeShared<TeamDataInfo>();
    member->rguid = record.Int64(row, 0);
    member->memName = record.Text(row, 1);
    member->sex = record.Int(row, 2);
    member->level = record.Int(row, 3);
    member->fightVal = record.Int(row, 4);
    member->lineState = record.Int(row, 5);
    member->sceneId = record.Int(row, 6);
    member->job = record.Int(row, 7);
    member->vipLv = record.Int(row, 8);
    member->mainScene = record.Int(row, 9);
    member->offlineTime = record.Int64(row, 10);
    member->followTarget = record.Int64(row, 11);
    member->skillGenre = record.Int(row, 12);
    member->fashion = record.Text(row, 13);
    member->groupID = record.Int(row, 14);
    member->enchant = record.Text(row, 15);
    member->realSex = record.Int(row, 16);
    member->questInGroup = record.Int(row, 17);
    member->index = row + 1;
    member->hasTeam = true;
    return member;
}

// The fields guild, showDel and apply are not read from the record and keep their defaults.
Shared<RequestDataInfo> ReadRequest(const PlayerRecord& record, int row) {
    auto request = MakeShared<RequestDataInfo>();
    request->uid = record.Int64(row, 0);
    request->fname = record.Text(row, 1);
    request->job = record.Int(row, 2);
    request->level = record.Int(row, 3);
    request->sex = record.Int(row, 4);
    request->sword = record.Int(row, 5);
    request->type = record.Int(row, kRequestTypeColumn);
    request->time = record.Int64(row, 7);
    request->target = record.Text(row, 8);
    return request;
}

// Points into the list itself, so that SetPlayerHp can write through it; do not hold the pointer
// across an add or a removal.
TeamPlayerHp* CachedHp(int64_t guid) {
    if (!TeamDataProvider::mPlayerHpList) return nullptr;
    for (TeamPlayerHp& entry : *TeamDataProvider::mPlayerHpList) {
        if (entry.rguid == guid) return &entry;
    }
    return nullptr;
}

}  // namespace

void TeamDataProvider::GetTeamDataList(List<Shared<TeamDataInfo>>& list, bool noalloc) {
    const PlayerRecord record(kTeamRecord);
    for (int row = 0; row < record.Rows(); ++row) {
        Shared<TeamDataInfo> member = ReadMember(record, row);
        // With a list of two and a team of three, rows 0 and 1 are replaced and row 2 is appended.
        // With `noalloc` all three are appended after the old entries.
        if (noalloc || !list.HasIndex(row)) {
            list.Add(std::move(member));
        } else {
            list[row] = std::move(member);
        }
    }
}

Shared<TeamDataInfo> TeamDataProvider::GetLeaderDataInfo() {
    const Shared<GameObj> player = LocalPlayerData();
    if (!player) return nullptr;
    const PlayerRecord record(kTeamRecord);
    const int row = record.Find(player->QueryPropInt64(ClientConstDefine::LeaderID));
    // A negative row means that the captain has no row in the record, as when the record is empty.
    return row >= 0 ? ReadMember(record, row) : nullptr;
}

List<Shared<RequestDataInfo>> TeamDataProvider::GetRequestByType(int type) {
    const PlayerRecord record(kRequestRecord);
    List<Shared<RequestDataInfo>> requests;
    for (int row = 0; row < record.Rows(); ++row) {
        // The type is tested on the row first, so an entry is built only for a match.
        if (record.Int(row, kRequestTypeColumn) == type) requests.Add(ReadRequest(record, row));
    }
    return requests;
}

List<Shared<RequestDataInfo>> TeamDataProvider::GetArrayRequest() {
    return GetRequestByType(ClientConstDefine::REQUESTTYPE_TEAM_FALLIN);
}

int TeamDataProvider::GetRequestNum() {
    const PlayerRecord record(kRequestRecord);
    int count = 0;
    for (int row = 0; row < record.Rows(); ++row) {
        if (record.Int(row, kRequestTypeColumn) == ClientConstDefine::REQUESTTYPE_JOIN_TEAM) ++count;
    }
    return count;
}

int TeamDataProvider::GetTeamNum() { return PlayerRecord(kTeamRecord).Rows(); }

bool TeamDataProvider::LeaderCanBeFollow() {
    const Shared<TeamDataInfo> leader = GetLeaderDataInfo();
    if (!leader) return false;
    // Both conditions must hold to refuse: a captain with questInGroup 1 can still be followed
    // outside a big-world scene.
    return !(GameTools::SceneIsBigWorld(leader->sceneId) && leader->questInGroup > 0);
}

bool TeamDataProvider::CheckAllowConvey(int sceneType) {
    if (!LeaderCanBeFollow()) return false;
    // A missing setting becomes empty text and gives no pieces, so the answer is false. With
    // "3,5", scene type 5 is allowed and 4 is not.
    for (const std::string& item : Split(GameData::GetGameData(kConveyScenes).value_or(""), ',', EmptyPieces::Drop)) {
        if (IntOr(item) == sceneType) return true;
    }
    return false;
}

int64_t TeamDataProvider::GetTeamPlayerMaxHp(int64_t guid) {
    const TeamPlayerHp* entry = CachedHp(guid);
    // 0 stands for a member not yet reported as well as for a missing cache, so test it before
    // dividing by it.
    return entry ? entry->maxHp : 0;
}

void TeamDataProvider::CreateGroup(int targetId) { SendTeam(Sub::TEAM_SUB_C_MSG_CREATE, targetId); }
void TeamDataProvider::ExitGroup() { SendTeam(Sub::TEAM_SUB_C_MSG_LEAVE); }
void TeamDataProvider::StartRecruit() { SendTeam(Sub::TEAM_SUB_C_MSG_RECRUIT_START); }

void TeamDataProvider::StopRecruit() {
    SendTeam(Sub::TEAM_SUB_C_MSG_RECRUIT_END);
    // Shown as soon as the request is sent, without waiting for the server's answer.
    ShowRecruitStopped();
}

void TeamDataProvider::StartMatch(int64_t targetId) { SendTeam(Sub::TEAM_SUB_C_MSG_MATCH_START, targetId); }

void TeamDataProvider::StopMatch(int64_t targetId) {
    SendTeam(Sub::TEAM_SUB_C_MSG_MATCH_END, targetId);
    ShowRecruitStopped();
}

void TeamDataProvider::ArrayTeam() { SendTeam(Sub::TEAM_SUB_C_MSG_FALLIN); }
void TeamDataProvider::FollowCaptain() { SendTeam(Sub::TEAM_SUB_C_MSG_FOLLOW); }
void TeamDataProvider::CancelFollow() { SendTeam(Sub::TEAM_SUB_C_MSG_FOLLOW_CANCLE); }
void TeamDataProvider::CancelConvey() { SendTeam(Sub::TEAM_SUB_C_CONEVY_CANCLE); }
void TeamDataProvider::AgainFollowCaptain() { SendTeam(Sub::TEAM_SUB_C_ACTIVE_FOLLOW); }
void TeamDataProvider::sendSyncTeamHPMP() { SendTeam(Sub::TEAM_SUB_C_MSG_SYNC_MEMBER_PROP); }

void TeamDataProvider::CheckLeaderCanBeFollow(int initiative) {
    SendTeam(Sub::TEAM_SUB_C_MSG_GET_LEADER_FIGHT_STATE, initiative);
}

void TeamDataProvider::AgreeOrRefuseArray(std::string captain, int val) {
    // Goes out under the general answer header rather than the team one, so the request type comes
    // first to say what is being answered.
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_ANSWER,
                            static_cast<int>(ClientConstDefine::REQUESTTYPE_TEAM_FALLIN), captain, val);
}

void TeamDataProvider::QuestTeamAddExMSG() {
    GameCommand::SendCustom(CustomHeader::CLIENT_SERVER_TEAM_ADDEX_MESSAGE, 0);
}

void TeamDataProvider::SetTeamDatas(const List<Shared<TeamDataInfo>>& teamList) {
    if (!mPlayerHpList) mPlayerHpList = MakeShared<List<TeamPlayerHp>>();
    // An entry stays only if some non-null member has its guid; an empty team list therefore
    // empties the cache. The HP of members who stay is kept.
    mPlayerHpList->RemoveIf([&](const TeamPlayerHp& entry) {
        return teamList.FindIndex(
                   [&](const Shared<TeamDataInfo>& member) { return member && member->rguid == entry.rguid; }) < 0;
    });
}

void TeamDataProvider::SetPlayerHp(int64_t guid, int64_t curHp, int64_t maxHp) {
    if (!mPlayerHpList) return;
    if (TeamPlayerHp* entry = CachedHp(guid)) {
        entry->curHp = curHp;
        entry->maxHp = maxHp;
    } else {
        // The guid is not checked against the team: an entry for someone else stays until the next
        // SetTeamDatas drops it.
        mPlayerHpList->Add({guid, curHp, maxHp});
    }
}

void TeamDataProvider::ClearPlayerHpList() {
    // Empties the list but keeps the object, so later SetPlayerHp calls are still stored.
    if (mPlayerHpList) mPlayerHpList->Clear();
}

void TeamDataProvider::Clear() {
    // Written into the existing record instead of replacing it, so whoever shares the record sees
    // the reset.
    LastFollowStatus->IsFollow = false;
    LastFollowStatus->Manul = true;
    Convying = false;
}

}  // namespace kage
