/*
 * Feeds small tables, written as rows or XML in the test, to the activity tables and checks what
 * their queries answer. A test adds its rows to mTables, loads the table with Init or lets the
 * first query load it, and then asks through static functions. The cases turn on repeated ids,
 * malformed cells, the edges of ranges and files that are absent. The battle pass tests also need
 * a local player, because the season and level that its queries go by are properties of that
 * player.
 */
#include "base/numbers.h"
#include "common/player_prefs_manager.h"
#include "config/activity/achievement_data.h"
#include "config/activity/activity_data.h"
#include "config/activity/event_data.h"
#include "config/activity/ninja_delega_data.h"
#include "config/activity/reward_data.h"
#include "config/activity/treasure_data.h"
#include "config/activity/world_boss_data.h"
#include "config/activity/zhan_ling_data.h"
#include "config/activity/zhan_ling_local.h"
#include "config/core/game_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "net/session/time_sync_manager.h"
#include "support/game/table_fixture.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;
// The bounty table, its mark and the constant that names its scenes are the process's, and a test that finds the table
// loaded asks for no file.
class ActivityTables : public TableTest {
protected:
    ~ActivityTables() override {
        HiredKillerData().Clear();
        // Clearing the rows is not enough: with the mark left true, the next query would take the
        // empty table for a loaded one.
        HiredKillerData::mInited = false;
        GameData::mGameDataDic.Remove("AcceptHiredCanFollowScene");
    }
};

TEST_F(ActivityTables, AQuestionnaireKeepsTheLastAnswerOfAnId) {
    const auto survey = ActivityAnnouncementData::ParsingWenJuanData(
        "<Object version='2'><question StatisticalType='3'><answer ID='a' value='1'/><answer ID='a' "
        "value='2'/></question></Object>");
    EXPECT_EQ(survey->version, "2");
    EXPECT_EQ(survey->mSurveyQuestItemList[0]->mAnswerItemDic.At("a")->value, "2");
    // A document with another root is refused with an exception, not read as an empty survey.
    EXPECT_THROW(ActivityAnnouncementData::ParsingWenJuanData("<Other/>"), FormatError);
}

// The second row lacks scarecrow_num, and this resets the 5 of the first row to 0 instead of
// leaving it.
TEST_F(ActivityTables, TheLastScarecrowRowSetsEveryValue) {
    mTables.AddRows("activity_scarecrow", "Object/Property", {"scarecrow_num='5'", "special_effect='2'"});
    ActivityScarecrowData().Init();
    // The values are static and outlive Clear, so the 2 can still be read afterwards.
    ActivityScarecrowData().Clear();
    EXPECT_EQ(ActivityScarecrowData::scarecrowNum, 0);
    EXPECT_EQ(ActivityScarecrowData::specialEffect, 2);
}

// The second row for ActID 1 is bare, and the info read back has no spend, yet the bands of the
// first row remain. Level 9 lies in '5-9', whose upper end is included, and gives cost 7 and
// reward 8; level 10 is outside and gives null.
TEST_F(ActivityTables, RetrievalsHaveTenBandsAndSurviveARepeatedId) {
    mTables.AddRows("ninja_retrieve", {"ActID='1' Spend='1,2' Level10='5-9' PerfectConsume10='7,2' CommonReward10='8'",
                                       "ActID='1'", "ActID='2' Exp='5' Spend='1,2.5;3'"});
    BackRewardData().Init();
    EXPECT_THAT(BackRewardData::GetBackInfo(1)->spend, SizeIs(0));
    EXPECT_THAT(BackRewardData::GetBackBaseAreaInfo()->spend, SizeIs(1));
    const auto band = BackRewardData::GetBackLevelInfo(1, 9);
    EXPECT_EQ(std::tuple(band->perfectCostId, band->commonReward), std::tuple(7, 8));
    EXPECT_FALSE(BackRewardData::GetBackLevelInfo(1, 10));
}

// A Rank row opens a band that runs up to the next row: 1 to 3 give 10, and 4 to 10 give 20. The
// last row only closes the band before it, so rank 11 gets 0 and not 30. Rank 0 and a type without
// ranks give 0 as well.
TEST_F(ActivityTables, EveryBandOfRanksGivesItsReward) {
    mTables.AddXml("world_boss_personal_reward", R"(<world_bosss><Property type="1"><Rank rank="1" reward="10"/>
        <Rank rank="4" reward="20"/><Rank rank="11" reward="30"/></Property><Property type="2"/></world_bosss>)");
    WorldBossData().Init();
    for (const auto& [rank, reward] : {std::pair(0, 0), {1, 10}, {3, 10}, {4, 20}, {10, 20}, {11, 0}}) {
        EXPECT_EQ(WorldBossData::GetWorldBossPersonalRewardId(1, rank), reward) << rank;
    }
    EXPECT_EQ(WorldBossData::GetWorldBossPersonalRewardId(2, 1), 0);
}

TEST_F(ActivityTables, ABadDogActionCostsOnlyItself) {
    mTables.AddRows("treasure_dog_action",
                    {"ID='1' DistanceMax='9' Action='x'", "ID='2' DistanceMax='5' Action=',7,'"});
    TreasureData().Init();
    EXPECT_EQ(TreasureData::GetDogActionDataByDistance(5)->GetActionId(), 7);
    EXPECT_EQ(TreasureData::GetDogActionDataByDistance(5)->GetTextId(), 0);
    // The first row reaches up to 9 and would have covered 6, so null shows that its action 'x'
    // cost the whole row. The second row survives its stray commas, with 7 as the action and 0 as
    // the text.
    EXPECT_FALSE(TreasureData::GetDogActionDataByDistance(6));
}

TEST_F(ActivityTables, BountiesTryAMissingFileOnceAQuery) {
    GameData::mGameDataDic.Set("AcceptHiredCanFollowScene", "3,4");
    EXPECT_TRUE(HiredKillerData::IsChaseScene(4));
    // The scenes come from the constant, so the answer is right even without the file. The failed
    // load must not mark the table as loaded, or the rows added next would never be read.
    EXPECT_THAT(mTables.Requests(), SizeIs(1));

    mTables.AddRows("hired_killer_level",
                    {"HiredLevel='1' NeedItem='7'", "HiredLevel='2' NeedItem='7:3'", "HiredLevel='3'"});
    // An item without a number counts as one, '7:3' as three, and no item as 0.
    for (const auto& [level, count] : {std::pair(1, 1), {2, 3}, {3, 0}}) {
        EXPECT_EQ(HiredKillerData::GetHiredKillerLevelInfo(level)->NeedItemNum, count);
    }
}

TEST_F(ActivityTables, BellEventsAndPositionsAroundAMoment) {
    mTables.AddXml("BellBornEvents", R"(<BellBornEvents>
        <BellBornEvent timeStep="9"/><BellBornEvent timeStep="4" closeBefore="10"/>
        <BellBornPosition><Position time="10"/><Position time="20"/><Position time="30"/></BellBornPosition>
        </BellBornEvents>)");
    EXPECT_EQ(BellBornEventsData::GetBellEvents(-1)->Last()->duration, 65530);
    // Only events later than the given step are returned: after 4 the one at 9 is left, and after
    // 9 there is null, not an empty list.
    EXPECT_EQ(BellBornEventsData::GetBellEvents(4)->Last()->timeStep, 9);
    EXPECT_FALSE(BellBornEventsData::GetBellEvents(9));
    // A moment before the first position gets the first pair, and a moment equal to a position
    // still belongs to the pair that ends there, so 20 gives 10 and 20. At 30, the last position,
    // there is no pair left: it is the current one, and the next reads as 0 through FieldOf.
    for (const auto& [moment, from, to] :
         {std::tuple(5, 10, 20), {10, 10, 20}, {20, 10, 20}, {25, 20, 30}, {30, 30, 0}}) {
        // Declared inside the loop, so that no result of the previous moment can pass for one of
        // this moment.
        Shared<BellBornPosition> current, next;
        BellBornEventsData::GetBellEvent(moment, current, next);
        EXPECT_EQ(current->time, from) << moment;
        EXPECT_EQ(FieldOf(next, &BellBornPosition::time), to) << moment;
    }
}

TEST_F(ActivityTables, DelegationsAreDailyTimedOrBoth) {
    mTables.AddRows("ninja_delega", {"ID='1' ActID='5' ActivityType='1'", "ID='5' ActivityType='2'",
                                     "ID='6' IsNotShowDaily='1' TimeType='1,2|3,4;1|9;7;7|1|1'"});
    NinjaDelegaData().Init();
    // The two lookups use different columns: GetDailyItemByID goes by ActID and finds the first
    // row, while GetDailyItem goes by ID and finds the second.
    EXPECT_EQ(NinjaDelegaData::GetDailyItemByID(5)->ActivityType, 1);
    EXPECT_EQ(NinjaDelegaData::GetDailyItem(5)->ActivityType, 2);
    EXPECT_FALSE(NinjaDelegaData::GetDailyItem(6));
    // Entries are split at semicolons, with keys before the bar and values after it. Key 1 appears
    // twice and collects 3, 4 and 9, key 2 gets 3 and 4, and the entries '7' and '7|1|1' are
    // dropped for not having exactly two halves.
    EXPECT_THAT(NinjaDelegaData::GetTimeTableItemByID(6)->TimeType,
                ElementsAre(Pair(1, ElementsAre(3, 4, 9)), Pair(2, ElementsAre(3, 4))));
}

TEST_F(ActivityTables, TheRowsOfATitleAreMerged) {
    mTables.AddRows("title_exchange",
                    {"TitleID='7' Name='a' Param2='30'", "TitleID='7' Name='b' LimitType='1' Param2='3'"});
    ASSERT_THAT(ShinobidoData::GetShinobidoTitleData(), SizeIs(1));
    const auto title = ShinobidoData::GetInfoById(7);
    // The name and the needed number come from the first row. The row with LimitType 1 adds its
    // Param2 as the first rank's count instead of overwriting the 30.
    EXPECT_EQ(std::tuple(title->name, title->neednum, title->rankFirstCount), std::tuple("a", 30, 3));
}

// Sets up a local role whose data object is mPlayer, in season 1, so that a test can move season,
// level and hoard through Set and see the queries follow.
class BattlePass : public TableTest {
protected:
    BattlePass() {
        const Ref<RoleObject> role = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
        role->DataObject = mPlayer;
        Spawn<UnitObjectManager>()->mRoleObject = role;
        Set("ZhanlingSeason", 1);
    }
    // The season's tables are the process's, and a rule that one test loads would give the next a level 0.
    ~BattlePass() override {
        ZhanLingRule().Clear();
        ZhanLingData().Clear();
        ZhanLingBuyReward().Clear();
        ZhanLingTask().Clear();
        UIPanelData::Clear();
    }

    void Set(std::string_view property, int value) { mPlayer->UpdateProperty(property, Var(VarType::Int, value)); }

    // Writes the rewards as "id x count" in list order, so one comparison covers ids, merged
    // counts and order.
    static std::string Describe(const RowList<ZhangLingReward>& rewards) {
        std::string text;
        for (const auto& reward : rewards) text += fmt::format("{}x{} ", reward->mId, reward->mCount);
        return text;
    }

    // Initialised before the constructor's body runs, which already hands it to the role and sets
    // its season.
    Shared<GameSceneObj> mPlayer = MakeShared<GameSceneObj>();
};

// Season 2 finds the second row although that row says Season 7, so the row with the unreadable
// time still takes up the first place.
TEST_F(BattlePass, RulesGoByTheirPlaceInTheFile) {
    mTables.AddRows("zhanling_rule", {"OpenTime='soon'", "Season='7' OpenTime='2021-6-6-10' Week='2'"});
    ZhanLingRule().Init();
    Set("ZhanlingSeason", 2);
    const auto rule = ZhanLingRule::GetZhanlingRule();
    // The opening, 6 June 2021, is a Sunday, and the start moves to Monday at the same hour. The
    // protected opening lies 30 seconds before the opening itself, and the end two weeks after the
    // start.
    EXPECT_EQ(rule->mStartTime, DateTime(2021, 6, 7, 10));
    EXPECT_EQ(rule->mProtectOpenTime, DateTime(2021, 6, 6, 9, 59, 30));
    EXPECT_EQ(rule->mEndTime, DateTime(2021, 6, 21, 10));
}

// The answer is the coming Monday at 05:00. One minute before that it is still the 7th, and at
// 05:00 sharp it is already the 14th.
TEST_F(BattlePass, TheWeekTurnsOnMondayAtFive) {
    Spawn<TimeSyncManager>();
    // With the zone fixed, the expected hours do not depend on the machine's own zone.
    WallClock::SetZone("UTC");
    for (const auto& [now, day] : {std::pair(DateTime(2021, 6, 5, 12), 7),
                                   {DateTime(2021, 6, 6, 23, 30), 7},
                                   {DateTime(2021, 6, 7, 4, 59), 7},
                                   {DateTime(2021, 6, 7, 5), 14}}) {
        WallClock::Set(now);
        EXPECT_EQ(ZhanLingRule::GetCurrentWeekend(), DateTime(2021, 6, day, 5)) << now.ToString();
    }
}

TEST_F(BattlePass, RewardsMergeAcrossAMissingLevel) {
    mTables.AddRows("zhanling_reward",
                    {"ID='10001' Season='1' NormalReward='5,3,0' HoardReward='3025001,1,1;5,1,1;9,9,9'",
                     "ID='10003' Season='1' NormalReward='5,4,1' HoardReward='3025002,2,1'"});
    mTables.AddRows("zhanling_buyreward", {"ID='1' Reward='5' Level='3'"});
    ZhanLingData().Init();
    ZhanLingBuyReward().Init();
    // Level 0 is built from a rule, and no rules are loaded here.
    EXPECT_FALSE(ZhanLingData::mZhanLingDataDic.Contains(0));
    // Item 5 summed up to level 3, over the gap at level 2: 3 and 4 from the normal rewards and 1
    // from the hoard, 8 in all.
    EXPECT_EQ(ZhanLingBuyReward::GetZLBuyReward(1)->mNum, 8);
    EXPECT_EQ(ZhanLingData::CountGoodNum(1, 3), 2);
    EXPECT_EQ(ZhanLingData::CountGoodNum(1, 1), -1);
    // 3025001 and 3025002 are merged under the first id, 1 + 2 = 3, and the '9,9,9' entry is left
    // out.
    EXPECT_EQ(Describe(ZhanLingData::CreatShowRewardDate(false)), "3025001x3 5x1 ");

    Set("ZhanlingLevel", 3);
    Set("ZhanlingHoard", 2);
    // With the hoard at 2 only the normal rewards count, 3 + 4 = 7. At 1 the hoard rewards join
    // them, which adds the 3025001 entry and makes the 7 an 8.
    EXPECT_EQ(Describe(ZhanLingData::CreatShareDate()), "5x7 ");
    Set("ZhanlingHoard", 1);
    EXPECT_EQ(Describe(ZhanLingData::CreatShareDate()), "3025001x3 5x8 ");
}

TEST_F(BattlePass, LevelZeroGivesTheFirstRulesBaseReward) {
    mTables.AddRows("zhanling_rule", {"OpenTime='2021-6-6-10' BaseRewardIcon='44'"});
    mTables.AddRows("zhanling_reward", {});
    // The rules are loaded before the rewards, because level 0 takes its reward from the first
    // rule. It appears even though the reward table has no rows.
    ZhanLingRule().Init();
    ZhanLingData().Init();
    EXPECT_EQ(Describe(ZhanLingData::mZhanLingDataDic.At(0)->mHoaredReward), "44x1 ");
}

TEST_F(BattlePass, TasksTakeTheirTextsByKind) {
    mTables.AddRows("zhanling_task",
                    {"ID='1' TaskID='5' Season='1'", "ID='2' TaskID='5' Season='1'", "ID='3' TaskID='5' Season='2'"});
    mTables.AddRows("zhanling_namestring", {"ID='5' Name='Dance' TaskConditions='1,2,3;4'"});
    ZhanLingTask().Init();
    // Rows 1 and 2 both have TaskID 5 in season 1; the later one is given, with the season in
    // front of its number.
    EXPECT_EQ(ZhanLingTask::GetCurrentDanceTaskId(), 10002);
    EXPECT_EQ(ZhanLingTask::GetZhanlingTask(1)->mTaskContent, "Dance");
    // The text row is found through TaskID 5, and the radius is the part of its conditions after
    // the semicolon.
    EXPECT_EQ(ZhanLingTask::GetZhanlingTask(1)->mTaskConditions->mRadius, 4);
    // Row 3 belongs to season 2, while the player is in season 1.
    EXPECT_FALSE(ZhanLingTask::GetZhanlingTask(3));
}

TEST_F(BattlePass, TheLevelLastSeenIsStoredForEachRoleAndAChangeOpensThePanel) {
    mTables.AddRows("uipanel", "UIPanel/UI", {"Name='LevelUp' ID='2256'"});
    UIPanelData::Init();
    const Ref<GUIManager> gui = Spawn<GUIManager>();
    // Makes the player the given role at the given level and then runs Init, which compares that
    // level with the stored one.
    const auto check = [&](std::string name, int level) {
        mPlayer->UpdateProperty("Name", Var(VarType::String, name));
        Set("ZhanlingLevel", level);
        ZhanLingLocal::Init();
    };
    // Broken JSON must not stop Init: it is reported, and the list starts again from nothing.
    PlayerPrefsManager::Instance()->SetZhanLingLevel("[{");
    check("a", 3);
    check("b", 4);
    check("a", 3);
    // A role seen for the first time and a role whose level is unchanged open nothing. A drop from
    // 3 to 1 then does, so any difference counts, not only a rise.
    EXPECT_NE(gui->CurrLoadUIName, "LevelUp");
    check("a", 1);
    EXPECT_EQ(gui->CurrLoadUIName, "LevelUp");
    EXPECT_EQ(PlayerPrefsManager::Instance()->ZhanLingLevel(),
              R"([{"roleName":"a","roleZLLevel":1},{"roleName":"b","roleZLLevel":4}])");
    EXPECT_THAT(Complaints(), testing::Contains(HasSubstr("cannot be read")));
}

}  // namespace
}  // namespace kage
