// The team as read from the local player's records, its requests to the server, the follow checks, the members' HP
// and the members' reported positions.
#include "common/client_event_define.h"
#include "config/core/game_data.h"
#include "net/transport/var_list.h"
#include "social/data_provider_manager.h"
#include "social/social_fixture.h"
#include "social/team_data_provider.h"
#include "social/team_pos_sync_provider.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Team = TeamDataProvider;

constexpr int kBigWorldScene = 70;
constexpr int kDungeonScene = 71;

// The scene table, the settings and the team's state are static and outlive a test, so the
// destructor clears them for the next one.
class TeamData : public SocialTest {
protected:
    TeamData() {
        for (const auto& [id, type] : {std::pair{kBigWorldScene, 22}, std::pair{kDungeonScene, 2}}) {
            auto row = MakeShared<GameDefine::SceneInfo>();
            row->SceneType = type;
            GameData::mSceneInfoDic.Set(id, row);
        }
    }
    ~TeamData() override {
        GameData::mSceneInfoDic.Clear();
        GameData::mGameDataDic.Clear();
        // Clear leaves the HP list as it is, so the list is dropped by hand; the HP test relies on
        // starting without one.
        Team::mPlayerHpList = nullptr;
        Team::Clear();
        DataProviderManager::Reset();
    }

    void AddMember(int64_t guid, std::string name, int scene = kDungeonScene, int questInGroup = 0) {
        // Cells are read by their place, so their order must stay. Counted from 0, the scene is
        // column 6, the offline time 1234 is 10, the fashion 13, the group 14 and the enchant 15.
        AddRow("team_rec", {L(guid), S(std::move(name)), I(1), I(40), I(900), I(1), I(scene), I(3), I(2), I(5), L(1234),
                            L(0), I(4), S("11#12#13"), I(6), S("21#22"), I(2), I(questInGroup)});
    }
    void AddRequest(int64_t guid, int type) {
        // Also read by place: 77 in column 5 comes back as the sword, the type is column 6 and 999
        // in column 7 is the time. No cell holds a guild, which therefore reads as empty.
        AddRow("BeRequestRecord", {L(guid), S("asker"), I(3), I(30), I(1), I(77), I(type), L(999), S("target")});
    }
    // The leader is a property of the player and not part of a member's row, so it can name a guid
    // that no row holds.
    void Lead(int64_t guid) { SetProp("LeaderID", L(guid)); }
};

VarList Position(int action, int marker, int64_t guid, std::string name = "", float x = 0, float y = 0, float z = 0) {
    // The marker, the fourth argument, decides whether a message concerns the team's members,
    // which have marker 1. The action selects nothing here, since each test calls the matching
    // method itself.
    return VarList::Of(7, 110, action, marker, guid, name, x, y, z);
}

TEST_F(TeamData, MembersComeFromTheTeamRecordAndReplaceOnlyTheirOwnPlaces) {
    AddMember(101, "Ann");
    AddMember(102, "Bo");
    AddMember(103, "Cy");
    List<Shared<TeamDataInfo>> list;
    // Two more entries than there are members, to show what happens to the places that no row
    // fills.
    for (int i = 0; i < 5; ++i) list.Add(MakeShared<TeamDataInfo>());
    const Shared<TeamDataInfo> fourth = list[3];
    // With false the three rows take places 0 to 2 and the list keeps its length; the last two
    // entries remain the same objects.
    Team::GetTeamDataList(list, false);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list[3], fourth);
    EXPECT_EQ(list[4]->rguid, 0);
    const TeamDataInfo& bo = *list[1];
    // The index counts from 1, so the second row has 2. Nobody leads yet, as no leader has been
    // set.
    EXPECT_EQ(std::tie(bo.rguid, bo.memName, bo.index, bo.hasTeam, bo.isLeader, bo.ready),
              std::tuple(102, "Bo", 2, true, false, 0));
    EXPECT_EQ(std::tie(bo.sceneId, bo.offlineTime, bo.fashion, bo.groupID, bo.enchant, bo.realSex),
              std::tuple(kDungeonScene, 1234, "11#12#13", 6, "21#22", 2));

    // With true the rows are appended instead: 5 entries and 3 members make 8, and the last member
    // is at 7.
    Team::GetTeamDataList(list, true);
    EXPECT_EQ(list.Count(), 8);
    EXPECT_EQ(list[7]->memName, "Cy");
    EXPECT_EQ(Team::GetTeamNum(), 3);
    // Each read builds new entries.
    Lead(102);
    EXPECT_NE(Team::GetLeaderDataInfo(), Team::GetLeaderDataInfo());
    EXPECT_EQ(Team::GetLeaderDataInfo()->memName, "Bo");
}

TEST_F(TeamData, WithoutAPlayerOrATeamNothingIsReadAndNobodyIsFollowed) {
    Lead(5);
    // Type 1 is on the list, so the refusal below can only come from the missing leader.
    GameData::mGameDataDic.Set("TeamFollowAllowTransferScene", "0,1,2");
    EXPECT_EQ(Team::GetTeamNum(), 0);
    EXPECT_FALSE(Team::GetLeaderDataInfo());
    EXPECT_FALSE(Team::LeaderCanBeFollow());
    EXPECT_FALSE(Team::CheckAllowConvey(1));
    // A leader that the record does not hold.
    AddMember(101, "Ann");
    EXPECT_FALSE(Team::LeaderCanBeFollow());

    // Without a player the reads return early with empty results, and even an appending read
    // leaves the caller's list alone.
    mUnits->mRoleObject = nullptr;
    List<Shared<TeamDataInfo>> list{MakeShared<TeamDataInfo>()};
    const Shared<TeamDataInfo> kept = list[0];
    Team::GetTeamDataList(list, true);
    EXPECT_THAT(list, ElementsAre(kept));
    EXPECT_EQ(Team::GetTeamNum(), 0);
    EXPECT_EQ(Team::GetRequestNum(), 0);
    EXPECT_TRUE(Team::GetRequestByType(32).IsEmpty());
}

TEST_F(TeamData, AQuestInGroupBlocksFollowingOnlyInTheBigWorld) {
    const struct {
        int scene;
        int questInGroup;
        bool followable;
    } cases[] = {{kBigWorldScene, 1, false}, {kBigWorldScene, 0, true}, {kDungeonScene, 1, true}};
    int64_t guid = 200;
    for (const auto& c : cases) {
        // Earlier rows stay in the record, so each case adds a row with a fresh guid and makes
        // that one the leader.
        AddMember(++guid, "Lead", c.scene, c.questInGroup);
        Lead(guid);
        EXPECT_EQ(Team::LeaderCanBeFollow(), c.followable) << c.scene << " " << c.questInGroup;
    }
}

TEST_F(TeamData, ConveyIsAllowedIntoTheListedSceneTypesReadAnewEachTime) {
    AddMember(101, "Ann");
    Lead(101);
    GameData::mGameDataDic.Set("TeamFollowAllowTransferScene", "3,,5");
    EXPECT_TRUE(Team::CheckAllowConvey(3));
    EXPECT_TRUE(Team::CheckAllowConvey(5));
    EXPECT_FALSE(Team::CheckAllowConvey(4));
    // The empty piece in "3,,5" is skipped and does not count as 0, whereas the "x" in "3,x" below
    // reads as 0 and so admits type 0.
    EXPECT_FALSE(Team::CheckAllowConvey(0));
    GameData::mGameDataDic.Set("TeamFollowAllowTransferScene", "3,x");
    EXPECT_TRUE(Team::CheckAllowConvey(0));
    EXPECT_FALSE(Team::CheckAllowConvey(5));
    GameData::mGameDataDic.Remove("TeamFollowAllowTransferScene");
    // A missing setting admits no type, not even 0.
    EXPECT_FALSE(Team::CheckAllowConvey(0));
}

TEST_F(TeamData, CallsToFallInAndRequestsToJoinAreToldApart) {
    AddRequest(1, 32);
    AddRequest(2, 34);
    AddRequest(3, 32);
    AddRequest(4, 4);
    const List<Shared<RequestDataInfo>> calls = Team::GetArrayRequest();
    // Only the request of type 34 is a call to fall in.
    ASSERT_EQ(calls.Count(), 1);
    const RequestDataInfo& call = *calls[0];
    EXPECT_EQ(std::tie(call.uid, call.fname, call.sword, call.type, call.time, call.target, call.guild, call.showDel,
                       call.apply),
              std::tuple(2, "asker", 77, 34, 999, "target", "", true, true));
    // These are the two of type 32. The one of type 4 is in neither group but can still be asked
    // for by its type.
    EXPECT_EQ(Team::GetRequestNum(), 2);
    EXPECT_EQ(Team::GetRequestByType(4).Count(), 1);
}

TEST_F(TeamData, EachRequestSendsItsOwnMessage) {
    const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    const struct {
        // A plain function pointer takes both the static methods and lambdas without captures; the
        // methods with parameters need such a lambda to fix their arguments.
        void (*send)();
        const char* message;
    } cases[] = {
        {[] { Team::CreateGroup(12); }, "400 1 12"},
        {Team::ExitGroup, "400 3"},
        {Team::StartRecruit, "400 7"},
        {Team::StopRecruit, "400 8"},
        {[] { Team::StartMatch(9); }, "400 9 9L"},
        {[] { Team::StopMatch(9); }, "400 10 9L"},
        {Team::ArrayTeam, "400 23"},
        {Team::FollowCaptain, "400 24"},
        {Team::CancelFollow, "400 25"},
        {Team::CancelConvey, "400 26"},
        {Team::AgainFollowCaptain, "400 28"},
        {Team::sendSyncTeamHPMP, "400 30"},
        {[] { Team::CheckLeaderCanBeFollow(1); }, "400 32 1"},
        {[] { Team::AgreeOrRefuseArray("Cap", 1); }, "501 34 'Cap' 1"},
        {Team::QuestTeamAddExMSG, "556 0"},
    };
    for (const auto& c : cases) {
        c.send();
        // Taking the messages also empties the sender, so each case sees its own message alone,
        // and a second one sent by the same call would fail here.
        EXPECT_THAT(mSender->TakeCustoms(), ElementsAre(c.message));
    }
    // Stopping the recruiting or the matching tells the player, even with no connection to send on.
    EXPECT_EQ(tips->Count(), 2);
    mSender->accepts = false;
    Team::StopMatch(9);
    EXPECT_EQ(tips->Count(), 3);
}

TEST_F(TeamData, TheHpCacheStartsWithTheMembersAndDropsThoseWhoLeave) {
    // There is no list until the members are set, so this value is dropped and the maximum reads
    // as 0.
    Team::SetPlayerHp(1, 50, 100);
    EXPECT_EQ(Team::GetTeamPlayerMaxHp(1), 0);
    Team::ClearPlayerHpList();
    EXPECT_FALSE(Team::mPlayerHpList);

    const auto member = [](int64_t guid) {
        auto info = MakeShared<TeamDataInfo>();
        info->rguid = guid;
        return info;
    };
    Team::SetTeamDatas({member(1), member(2), member(3)});
    for (int64_t guid : {1, 2, 3}) Team::SetPlayerHp(guid, 10 * guid, 100 * guid);
    // A second report for a guid overwrites its entry: 2 goes from 20 of 200 to 15 of 250 and the
    // count stays at 3.
    Team::SetPlayerHp(2, 15, 250);
    EXPECT_EQ(Team::mPlayerHpList->Count(), 3);
    // The one in the middle leaves.
    Team::SetTeamDatas({member(3), member(1)});
    EXPECT_EQ(Team::GetTeamPlayerMaxHp(2), 0);
    EXPECT_EQ(Team::GetTeamPlayerMaxHp(1), 100);
    EXPECT_EQ(Team::GetTeamPlayerMaxHp(3), 300);

    // All three are set to the opposite of their resting values, so that Clear has to write each
    // of them.
    Team::LastFollowStatus->IsFollow = true;
    Team::LastFollowStatus->Manul = false;
    Team::Convying = true;
    Team::Clear();
    EXPECT_EQ(std::tuple(Team::LastFollowStatus->IsFollow, Team::LastFollowStatus->Manul, Team::Convying),
              std::tuple(false, true, false));
    EXPECT_EQ(Team::mPlayerHpList->Count(), 2);
    Team::ClearPlayerHpList();
    EXPECT_EQ(Team::GetTeamPlayerMaxHp(1), 0);
}

TEST_F(TeamData, MemberPositionsAreKeptPerMemberAndChangeInPlace) {
    TeamPosSyncProvider& positions = *DataProviderManager::Instance()->teamPosSync;
    positions.SyncPosition(Position(1, 1, 7, "Ann", 1, 2, 3));
    const Shared<MemberPos> first = positions.GetMemberPosition(7);
    positions.SyncPosition(Position(1, 1, 7, "Ann", 4, 5, 6));
    ASSERT_EQ(positions.MembersDic().Count(), 1);
    // Whoever holds the entry sees the new coordinates, because the second message writes into the
    // same object.
    EXPECT_EQ(positions.GetMemberPosition(7), first);
    EXPECT_EQ(std::tuple(first->x, first->y, first->z, first->type, first->name), std::tuple(4, 5, 6, 1, "Ann"));
    EXPECT_FALSE(positions.GetMemberPosition(8));

    // Other markers are the mini map's.
    positions.SyncPosition(Position(1, 2, 8, "Map"));
    // Guid 7 is a known member, so only the marker keeps this message from removing it.
    positions.CancelSyncPosition(Position(2, 2, 7));
    positions.CancelAllSysncPosition(Position(3, 5, 0));
    EXPECT_EQ(positions.MembersDic().Count(), 1);
    // A short message stores zeros; removing an unknown guid changes nothing.
    positions.SyncPosition(VarList::Of(3, 110, 1, 1, int64_t{9}));
    EXPECT_EQ(positions.GetMemberPosition(9)->x, 0);
    positions.CancelSyncPosition(Position(2, 1, 42));
    positions.CancelSyncPosition(Position(2, 1, 9));
    EXPECT_EQ(positions.MembersDic().Keys(), List<int64_t>{7});
    positions.SyncPosition(Position(1, 1, 9));
    positions.CancelAllSysncPosition(Position(3, 1, 0));
    EXPECT_TRUE(positions.MembersDic().IsEmpty());

    positions.SyncPosition(Position(1, 1, 7));
    Team::LastFollowStatus->IsFollow = true;
    Team::LastFollowStatus->Manul = false;
    // Besides emptying the positions, the reset puts the follow status back. The provider object
    // itself survives, so references to it stay valid.
    DataProviderManager::Reset();
    EXPECT_TRUE(DataProviderManager::Instance()->teamPosSync->MembersDic().IsEmpty());
    EXPECT_EQ(&positions, DataProviderManager::Instance()->teamPosSync.Get());
    EXPECT_EQ(std::tuple(Team::LastFollowStatus->IsFollow, Team::LastFollowStatus->Manul), std::tuple(false, true));
}

}  // namespace
}  // namespace kage
