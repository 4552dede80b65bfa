/*
 * Loads small made-up tables into the social data classes and checks their lookups. The usual path
 * is to add rows to mTables, call Init on a temporary object, then ask the static getters, since
 * the loaded rows belong to the class and not to the object. Rows that cannot be read are left out
 * and, in several tables, counted through Complaints. Where an answer depends on the player or the
 * scene, the test sets the role or the scene manager before asking.
 */
#include "config/social/contest_data.h"
#include "config/social/guild_data.h"
#include "config/social/guild_war_data.h"
#include "config/social/partner_data.h"
#include "config/social/partner_stage_data.h"
#include "config/social/relationship_data.h"
#include "config/social/socialactions_data.h"
#include "config/social/team_data.h"
#include "scene/game_scene_manager.h"
#include "support/game/table_fixture.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using SocialTables = TableTest;

TEST_F(SocialTables, PartnersThatShareAChipAreBothKept) {
    mTables.AddRows("partner", {"ID='1' ChipId='70' StarUpCount2='6' Battle2='900,1,0,1'", "ID='2' ChipId='70'",
                                "ID='3' ChipId='71' MaxStar='3'"});
    PartnerData().Init();

    EXPECT_THAT(PartnerData::GetPartnerDic().Keys(), ElementsAre(1, 2, 3));
    // The lookup by chip can return just one partner, and the first row wins.
    EXPECT_EQ(PartnerData::ByChipIdGetPartner(70)->id, 1);
    // Row 1 sets only the second count; the other four are defaults.
    EXPECT_THAT(PartnerData::GetPartner(1)->upstar_chip, ElementsAre(2, 6, 10, 15, 0));
    // The star comes from the number in the column name Battle2. Star 1 has no column in the row,
    // so there is no entry for it.
    EXPECT_EQ(PartnerData::GetPartnerBattle(1, 2)->star, 2);
    EXPECT_FALSE(PartnerData::GetPartnerBattle(1, 1));
    EXPECT_EQ(PartnerData::GetPartner(3)->maxStar, 22);
}

TEST_F(SocialTables, StampChancesAreThePercentagesThatWereWritten) {
    mTables.AddRows("deployment_upgrade", {"ID='5' Probability='0.53,0.29,0.555,1,0.57'"});
    PartnerData().Init();
    // Plain truncation would fail here: in double arithmetic 0.29 * 100 is just under 29 and 0.57
    // * 100 just under 57. Rounding to the nearest would fail too, because 0.555 must give 55 and
    // not 56.
    EXPECT_THAT(PartnerData::GetPartnerStampItem(5)->rate, ElementsAre(53, 29, 55, 100, 57));
}

TEST_F(SocialTables, PracticeScoresClimbTheLadderOfTheCurrentScene) {
    mTables.AddRows("Partner_Ation", "Object/Property", {"ID='1' Difficulty='2' Scene='40'"});
    mTables.AddRows("Partner_Ation_Points", "Object/Property",
                    {"Difficulty='2' Points='100'", "Difficulty='1' Points='5'", "Difficulty='2' Points='300'"});
    PracticePartnerData().Init();
    // Scene 40 leads to the row with Difficulty 2, and that picks the ladder 100, 300. The row
    // with 5 points belongs to Difficulty 1 and must not count as a step.
    Spawn<GameSceneManager>()->SceneId = 40;

    // A score equal to a step has reached it. Past the top step the next score stays at 300.
    const struct { int score, level, next; } cases[] = {{0, 0, 100}, {100, 1, 300}, {299, 1, 300}, {900, 2, 300}};
    for (const auto [score, level, next] : cases) {
        EXPECT_EQ(PracticePartnerData::GetCurrentSocreLevel(score), level) << score;
        EXPECT_EQ(PracticePartnerData::GetNextScore(0, score), next) << score;
    }
}

TEST_F(SocialTables, GuildBuildingsHaveTheColumnsOfTheirType) {
    mTables.AddRows("guild_build",
                    {"ID='1' Type='2' Level='1' MaxMember='30'", "ID='x' Type='2' Level='9'",
                     "ID='2' Type='2' Level='3' MaxMember='50'", "ID='3' Type='6' Level='1' MaxMoney='7'"});
    GuildData().Init();

    // The Type cell picks the class of the row: 2 gives GuildBuildType1Data and 6 gives
    // GuildBuildType3Data. A cast to a reference throws on the wrong class, so the test fails
    // instead of reading through a null pointer.
    EXPECT_EQ(dynamic_cast<GuildBuildType1Data&>(*GuildData::GetGuildBuildData(2, 3)).MaxMember, 50);
    EXPECT_EQ(dynamic_cast<GuildBuildType3Data&>(*GuildData::GetGuildBuildData(6, 1)).MaxMoney, 7);
    // Level 9 stands in the row whose ID is not a number. That row is dropped whole, with one
    // complaint, so it cannot raise the maximum.
    EXPECT_EQ(GuildData::GetGuildBuildMaxLevel(2), 3);
    EXPECT_EQ(GuildData::GetGuildBuildMaxLevel(4), 0);
    EXPECT_EQ(Complaints().size(), 1);
}

TEST_F(SocialTables, AGatheringKeepsItsNpcIdExactAndNeedsSoundItems) {
    mTables.AddXml("guild_gather", R"(<guild_gathers>
        <guild_gather ID='1'/>
        <guild_gather ID='2'><guild_item Pos='1,2' Rotate='0,0,0'/></guild_gather>
        <guild_gather ID='3' NpcId='16777217'><guild_item ID='4' Pos='1,2,3' Rotate='0,0,0'/></guild_gather>
        </guild_gathers>)");
    GuildData().Init();

    // Gathering 1 has no item and gathering 2 has a position of two numbers; each is refused with
    // one complaint.
    ASSERT_THAT(GuildData::mGuildGatherDataList.Keys(), ElementsAre(3));
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. Had the id passed through
    // a float it would read 16777216.
    EXPECT_EQ(GuildData::GetGatherData(3)->NpcId, 16777217.0);
    EXPECT_EQ(GuildData::GetGatherData(3)->GuildItemDataList.At(4)->Pos, Vector3(1, 2, 3));
    EXPECT_EQ(Complaints().size(), 2);
}

// The red packs, quick answers, big wages and gatherings of a second load join those of the first until Clear; the
// wages are read afresh.
TEST_F(SocialTables, ASecondLoadAddsToTheMergedGuildTablesAndReplacesTheWages) {
    mTables.AddRows("guild_redpack", {"ID='1' Name='first'", "ID='2'"});
    mTables.AddRows("guild_active_redpack", {"ID='3'", "ID='9'", "ID='5'"});
    mTables.AddRows("guild_wage", {"ID='1' Wages_Id='7'", "ID='2' Wages_Id='7'"});
    GuildData().Init();
    // The highest ID wins, not the last row, which is 5.
    EXPECT_EQ(GuildData::GetGuildMaxRedPackData()->ID, 9);
    // Wages are keyed by Wages_Id, so the second row with 7 takes the place of the first.
    ASSERT_THAT(GuildData::GetGuildMyWageList(), SizeIs(1));
    EXPECT_EQ(GuildData::GetGuildMyWage(7)->ID, 2);

    // New rows under a known name replace the old file. Pack 1 can therefore only come from what
    // the first load left in memory.
    mTables.AddRows("guild_redpack", {"ID='2' Name='second'"});
    mTables.AddRows("guild_wage", {"ID='3' Wages_Id='8'"});
    GuildData().Init();
    EXPECT_EQ(GuildData::GetGuildRedPackData(1)->Name, "first");
    EXPECT_EQ(GuildData::GetGuildRedPackData(2)->Name, "second");
    EXPECT_FALSE(GuildData::GetGuildMyWage(7));
    GuildData().Clear();
    EXPECT_FALSE(GuildData::GetGuildRedPackData(1));
    EXPECT_FALSE(GuildData::GetGuildMaxRedPackData());
}

TEST_F(SocialTables, AMalformedAwardRangeDoesNotHideTheOthers) {
    mTables.AddRows("tower_guildPVXAward", "guildPVXAwards/guildPVXAward",
                    {"ID='a,b' AwardNum='9'", "ID='1,10' AwardNum='2'", "ID='11' AwardNum='3'"});
    GuildPVXData().Init();

    // Both ends of a range belong to it, and a single number is a range of one. A rank outside the
    // readable ranges gets 1.
    EXPECT_EQ(GuildPVXData::GetAwardItem(10), 2);
    EXPECT_EQ(GuildPVXData::GetAwardItem(11), 3);
    EXPECT_EQ(GuildPVXData::GetAwardItem(12), 1);
}

TEST_F(SocialTables, TheFirstTeamTargetIsOneThePlayerMayEnter) {
    mTables.AddRows("team", {"id='1' maintype='4' minlevel='30'", "id='2' maintype='4' minlevel='10'",
                             "id='3' maintype='5' NeedList='1'"});
    TeamData().Init();
    // Type 5 is not listed, as its only row has a NeedList.
    EXPECT_THAT(TeamData::GetTypes(), ElementsAre(4));

    const Ref<RoleObject> role = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
    Spawn<UnitObjectManager>()->mRoleObject = role;
    // Table order decides among the targets the level allows: at 30 both are open and the first
    // row wins, at 10 only the second is, and at 5 the answer is 0.
    for (const auto& [level, target] : {std::pair(5, 0), {10, 2}, {30, 1}}) {
        role->Level = level;
        EXPECT_EQ(TeamData::FindFirstChild(4), target);
    }
}

TEST_F(SocialTables, ApprenticeSettingsComeFromTheirNamedRows) {
    mTables.AddRows("apprentice", {"ID='Chuangong' Count='3'", "ID='Master' Cost='2:500' Count='8'"});
    mTables.AddRows("apprentice_day", "apprenticedays/apprenticeday", {"ID='1' Type='1'", "ID='1' Type='0'"});
    ApprenticeData().Init();

    EXPECT_EQ(ApprenticeData::GetCgCondition()->max_count, 3);
    // The cost count is the part after the colon in 2:500.
    EXPECT_EQ(ApprenticeData::GetStCondition()->cost_count, 500);
    // Both rows have ID 1, so the type has to be part of the key or one would overwrite the other.
    EXPECT_EQ(ApprenticeData::GetApprenticeDaily(1, true)->type, 1);
    EXPECT_EQ(ApprenticeData::GetApprenticeDaily(1, false)->type, 0);
}

TEST_F(SocialTables, AnUnknownPartnerJobStandsAtTheOrigin) {
    mTables.AddRows("social_action_bonepos", "Object/Property", {"Job='1' StartPos='1,2,3;4,5,6'"});
    SocialactionsData().Init();

    // Jobs count from 1, so job 2 takes the second position; 0 and 3 lie just outside the list.
    EXPECT_EQ(SocialactionsData::GetStartPos(1, 2), Vector3(4, 5, 6));
    for (const int job : {-1, 0, 3}) EXPECT_EQ(SocialactionsData::GetStartPos(1, job), Vector3()) << job;
}

TEST_F(SocialTables, SnatchPointsLoadOnDemandAndAgainWithoutComplaint) {
    mTables.AddXml(
        "player_snatch",
        "<Object><Property ID='1' Group='7,10600001' Level='20'><Step Index='1' X='3'/></Property></Object>");
    // No Init has run yet; the lookup itself loads the table. Group lists the scenes, and Level is
    // the lowest level that finds the points.
    EXPECT_EQ(PlayerSnatch::GetJumpPointsBySceneAndLevel(10600001, 20)->Get(0)->Position.x, 3);
    EXPECT_FALSE(PlayerSnatch::GetJumpPointsBySceneAndLevel(10600001, 19));
    // A scene id is whole: one that shares only its low 16 bits is another scene.
    EXPECT_FALSE(PlayerSnatch::GetJumpPointsBySceneAndLevel(10600001 % 65536, 20));

    PlayerSnatch().Init();
    // A second load must not add the same step again, and level 30 still meets the minimum of 20.
    EXPECT_EQ(PlayerSnatch::GetJumpPointsBySceneAndLevel(7, 30)->Count(), 1);
    EXPECT_THAT(Complaints(), IsEmpty());
}

TEST_F(SocialTables, RankRowsOfOneTypeShareAButton) {
    mTables.AddRows("rank_btn_conf",
                    {"Type='1' Decs1='Power' SubType='11'", "Type='1' Decs1='Other' SubType='12'", "Type='2'"});
    RankBtnData().Init();

    // The first row of a type names the button; later ones only add their SubType.
    EXPECT_EQ(RankBtnData::mRankBtnItemDic.At(1)->Decs1, "Power");
    EXPECT_THAT(RankBtnData::mRankBtnItemDic.At(1)->mRankBtnSubItemDic.Keys(), ElementsAre(11, 12));
    // A row without a SubType still makes a button, with no entries under it.
    EXPECT_EQ(RankBtnData::mRankBtnItemDic.At(2)->mRankBtnSubItemDic.Count(), 0);
}

}  // namespace
}  // namespace kage
