/*
 * Loads the combat tables from rows written in each test and checks the answers of their static
 * queries. Most tests follow one path: add rows, call Init, then query; the white eye table
 * instead loads itself when first asked. Several cases contain a broken or repeated row on
 * purpose, to show that it costs no more than itself, and some compare the full list of
 * complaints, so an extra message fails the test too.
 */
#include "config/combat/partner_skill_data.h"
#include "config/combat/pk_mode_data.h"
#include "config/combat/player_animator_data.h"
#include "config/combat/qte_data.h"
#include "config/combat/skill_info_data.h"
#include "config/combat/skill_point_data.h"
#include "config/combat/white_eye_data.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tables that these tests load are the process's: a file that a later test leaves out would keep the rows of an
// earlier one.
class CombatTables : public TableTest {
protected:
    ~CombatTables() override {
        SkillInfoData().Clear();
        PartnerSkillData().Clear();
        PKModeData().Clear();
        SkillPointData().Clear();
        QteData().Clear();
        PlayerAnimatorData().Clear();
        WhiteEyeData().Clear();
        // This table loads at its first query, so the mark has to go back along with the rows, or
        // a later query would find it empty and not load it.
        WhiteEyeData::mInited = false;
    }
};

// Gathers one field of each row. A null row yields 0 through FieldOf instead of being skipped, so
// positions in the result match those in the list.
template <class Row, class T>
List<T> Each(const RowList<Row>& rows, T Row::*member) {
    List<T> values;
    for (const Shared<Row>& row : rows) values.Add(FieldOf(row, member));
    return values;
}

TEST_F(CombatTables, TheLibraryListsSkills) {
    mTables.AddRows("skill_role_library", {"ID='r' SkillGroup2='2,9999,1'"});
    mTables.AddRows("skill_info",
                    {"ID='1' Job='1' Department='1' Index='5'", "ID='x'",
                     "ID='2' Job='1' Department='1' Index='3' PreSkillId='1'", "ID='3' Job='1' Department='2'"});
    SkillInfoData().Init();

    constexpr auto kId = &SkillInfoDataItem::Id;
    // Sorted by Index, not by file order: skill 2 has 3 and comes before skill 1 with 5.
    EXPECT_THAT(Each(SkillInfoData::GetSkillListByJobAndType(1, 1, 0), kId), ElementsAre(2, 1));
    // Skill 2 names a PreSkillId and is left out here, so only the skill that begins the chain
    // remains.
    EXPECT_THAT(Each(SkillInfoData::GetSkillListByJobDepartment(1, 1, 0), kId), ElementsAre(1));
    // The library's own order is kept, and the unknown 9999 keeps its place as a null row, seen
    // here as 0.
    EXPECT_THAT(Each(*SkillInfoData::GetSkillRoleSkillsByType("r", 2), kId), ElementsAre(2, 0, 1));
    // A group number out of range gives 0 and a complaint, whereas an unknown role gives -1
    // without one.
    EXPECT_EQ(SkillInfoData::GetSkillRoleSkillCountByType("r", 4), 0);
    EXPECT_EQ(SkillInfoData::GetSkillRoleSkillCountByType("other", 1), -1);
    EXPECT_THAT(SkillInfoData::GetSkillInfo(1)->LevelUpNRL(), ElementsAre(0));
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("skill_info: row 2"), HasSubstr("skill is null :9999"),
                                          HasSubstr("Error GetType OverRange 4")));
}

TEST_F(CombatTables, LevelsCostsAndTricks) {
    mTables.AddRows("skill_level",
                    {"Parameter1='1.50' ParameterLevel1='0.2' Parameter2='30' ParameterLevel2='5' Parameter3='1' "
                     "Parameter4='1' ParameterLevel4='1' Formula=',a,,b,'"});
    mTables.AddRows("skill_anger_cost", {"ID='1' CostItem='10:2,odd,11:1' CostCapital='3:40'"});
    mTables.AddRows("skill_trick", {"Trick='1' IsCustom='1'", "Trick='2' Skill='7,8'"});
    mTables.AddRows("skillequip", {"ID='1' Pos='1,2'", "ID='2'", "ID='3' Pos='1,-2,3'"});
    SkillInfoData().Init();

    EXPECT_FALSE(SkillInfoData::GetSkillLevel(0));
    // Each value is paired with its growth per level, and '1.50' loses its trailing zero. The
    // third value has no such partner and is missing from the text, and so is the complete fourth
    // pair after it.
    EXPECT_EQ(SkillInfoData::GetSkillParam(0), "1.5,0.2;30,5");
    EXPECT_EQ(SkillInfoData::GetSkillFormulas(0), "a,b");
    const Shared<SkillAngerLevel> anger = SkillInfoData::GetSkillAngerLevelInfo(1);
    // 'odd' is dropped from both lists, so the item and the count at one index still belong
    // together.
    EXPECT_THAT(anger->CostItemId, ElementsAre(10, 11));
    EXPECT_THAT(anger->CostItemCount, ElementsAre(2, 1));
    EXPECT_EQ(anger->CostCapitalCount, 40);
    // Trick 1 is custom and takes skill 9 without listing it. Trick 2 takes only its listed 7 and
    // 8, and trick 3, which has no row, takes none.
    EXPECT_TRUE(SkillInfoData::TrickCanUse(0, 0, 1, 9) && SkillInfoData::TrickCanUse(0, 0, 2, 8));
    EXPECT_FALSE(SkillInfoData::TrickCanUse(0, 0, 2, 9) || SkillInfoData::TrickCanUse(0, 0, 3, 8));
    // A position of two numbers costs row 1 its place, while row 2, with no position at all, is
    // kept.
    EXPECT_THAT(SkillInfoData::mSkillEquipDic.Keys(), ElementsAre(2, 3));
    EXPECT_EQ(SkillInfoData::GetSkillEquipData(3)->Pos, Vector3(1, -2, 3));
}

TEST_F(CombatTables, APartnersOwnEnhancementHidesItsGenericOne) {
    mTables.AddRows("skill_partner_enchance",
                    {"PartnerID='1' IconPath='0-1'", "PartnerID='2' IconPath='0-2'",
                     "SkillID='7' PartnerID='2' IconPath='7-2'", "SkillID='7' PartnerID='2'"});
    SkillInfoData().Init();
    // Rows without a SkillID are generic. For skill 7 its own row comes first, then the generic
    // row of partner 1; the generic '0-2' is hidden because partner 2 has a row of its own.
    EXPECT_THAT(Each(SkillInfoData::GetSkillCanEquipPartner(7), &SkillPartnerEnchanceInfo::IconPath),
                ElementsAre("7-2", "0-1"));
    EXPECT_EQ(SkillInfoData::GetSkillPartnerEnchanceInfo(7, 1)->IconPath, "0-1");
    EXPECT_EQ(SkillInfoData::GetSkillPartnerEnchanceInfo(7, 2)->IconPath, "7-2");
    // Skill 8 has no row of its own, and this lookup does not fall back to the generic ones.
    EXPECT_FALSE(SkillInfoData::GetSkillTiEquipPartner(8));
    // The repeated pair 7 and 2 is reported, and the first row stays, as its '7-2' above shows.
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("the skillId = 7 the partnerId = 2")));
}

TEST_F(CombatTables, PartnerLevelsFollowThePartnerSkills) {
    mTables.AddRows("partner_skill_level", {"SkillId='5' Level='44' CostItem='1:2,3'", "SkillId='5' Level='44'"});
    PartnerSkillData().Init();
    // The level row is there, but without its partner skill it cannot be found.
    EXPECT_FALSE(PartnerSkillData::GetPartnerSkillLevel(5, 44));

    mTables.AddRows("partner_skill", {"ID='5' SkillRangeType=''"});
    PartnerSkillData().Init();
    EXPECT_EQ(PartnerSkillData::GetPartnerSkill(5)->skillRangeType, -1);
    // Of '1:2,3' only the complete pair becomes a cost, and the first of the two equal rows is the
    // one kept.
    EXPECT_THAT(Each(PartnerSkillData::GetPartnerSkillLevel(5, 44)->cost, &ItemCost::Count), ElementsAre(2));
    // 300 has the same low byte as 44, so a key that cut the level down to a byte would wrongly
    // find that row.
    EXPECT_FALSE(PartnerSkillData::GetPartnerSkillLevel(5, 256 + 44));
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("[Log]配置id重了啊大哥:44")));
}

TEST_F(CombatTables, OneFileHoldsThePkRuleAndTheEvilTypes) {
    // Taken before the table is loaded: Init has to fill this same object, so that a holder sees
    // the new values without asking again.
    const Shared<PKModeRule> rule = PKModeData::GetPKModeRule();
    mTables.AddRows("pk_mode_rule", {"ID='2' EvilType='1' EvilValue='100-200'",
                                     "ID='1' EvilType='9' LevelProtect='30' AttackScene='4,5' BriberyCost='2:70'",
                                     "ID='3' EvilType='2' EvilValue='150-300'", "ID='4' EvilType='3' EvilValue='50'"});
    PKModeData().Init();

    EXPECT_EQ(rule->BriberyCost, 70);
    // The protection ends at the given level: 29 is still covered, 30 is not.
    EXPECT_TRUE(PKModeData::IsLevelProtect(29) && !PKModeData::IsLevelProtect(30));
    EXPECT_TRUE(PKModeData::IsAttackScene(5) && !PKModeData::IsAttackScene(0));
    // Ranges include both ends, and a single number matches only itself, so 50 gives type 3 and 51
    // gives 0. Where 100-200 and 150-300 overlap, the earlier row wins: 200 is type 1 and 201 is
    // type 2.
    for (const auto& [value, type] : {std::pair{0, 0}, {50, 3}, {51, 0}, {100, 1}, {200, 1}, {201, 2}})
        EXPECT_EQ(PKModeData::GetPKEvilType(value), type) << value;

    PKModeData().Clear();
    EXPECT_FALSE(PKModeData::IsAttackScene(5));
    // Clear empties the scenes but leaves the values in the rule object that the test still holds.
    EXPECT_EQ(rule->LevelProtect, 30);
}

TEST_F(CombatTables, NamePlateCodesGoByBothPlayers) {
    mTables.AddRows("pk_mode_display", {"Mode='1' EvilType='2' M2E3='4,5,6' M2E1='7,8' M3E2='1,2,3'"});
    PKModeData().Init();
    // The cases are mode, evil type, part and expected code. Mode and evil type choose the column,
    // such as M2E3, and the part, counted from 1, chooses the number in it. M2E1 has two numbers
    // instead of three and gives 0 even for part 1, as do values outside the known columns.
    const int cases[][4] = {{2, 3, 1, 4}, {2, 3, 3, 6}, {3, 2, 2, 2}, {2, 1, 1, 0},
                            {4, 3, 1, 0}, {0, 3, 1, 0}, {2, 4, 1, 0}, {2, 3, 4, 0}};
    for (const auto& [mode, evil, part, code] : cases)
        EXPECT_EQ(PKModeData::GetPKModeDisplay(1, 2, mode, evil, part), code);
    // The first two arguments must match the row's Mode and EvilType in that order; swapped, they
    // find no row.
    EXPECT_EQ(PKModeData::GetPKModeDisplay(2, 1, 2, 3, 1), 0);
}

TEST_F(CombatTables, SkillPointsGoByFileOrder) {
    mTables.AddRows("skill_point", {"Level='30'", "Level='10'", "Level='20'"});
    mTables.AddRows("skill_point_consumption",
                    {"Point='2' Consum='10'", "Point='3' Consum='20'", "Point='5' Consum='40'"});
    SkillPointData().Init();
    // Going from 2 to 5 costs 20 + 40, without the 10 of the starting point, and going down costs
    // nothing.
    EXPECT_EQ(SkillPointData::GetConsumeBySkillLevel(2, 5), 60);
    EXPECT_EQ(SkillPointData::GetConsumeBySkillLevel(5, 1), 0);
    // The next level is the following row of the file, even if it is lower: 30 leads to 10. The
    // last row and a level that has no row both give 0.
    for (const auto& [level, next] : {std::pair{30, 10}, {20, 0}, {15, 0}})
        EXPECT_EQ(SkillPointData::GetNextAddMaxPointLevel(level), next);
}

TEST_F(CombatTables, OnlyAFirstStepTriggersAQte) {
    mTables.AddRows("qte", {"QteID='8' Step='1'", "QteID='4' Step='1' TriggerNpcID='6'",
                            "QteID='8' Step='2' TriggerNpcID='6' Time='1'", "QteID='8' Step='2'"});
    mTables.AddRows("qte_event", {"QteEventID='1'", "QteEventID='1'", "QteEventID='2'"});
    QteData().Init();
    // NPC 6 also stands on step 2 of QTE 8, but only the row with step 1 counts as a trigger.
    EXPECT_EQ(QteData::GetNpcTriggerQteStepInfo(6)->QteID, 4);
    // The second row for step 2 has no time, so the 1 shows that the first was kept.
    EXPECT_EQ(QteData::GetQteStepInfo(8, 2)->Time, 1);
    EXPECT_TRUE(QteData::GetQteEventByID(2)) << "a repeated id costs only its own row";
}

TEST_F(CombatTables, AnimatorsAndWhiteEyes) {
    mTables.AddRows("player_animator", {"Res='m' Clip='run' Animator='first'", "Res='m' Clip='run' Animator='second'"});
    PlayerAnimatorData().Init();
    // With two rows for the same resource and clip, the first one answers.
    EXPECT_EQ(PlayerAnimatorData::GetClipAnimator("m", "run"), "first");
    EXPECT_FALSE(PlayerAnimatorData::GetClipAnimator("m", "walk") || PlayerAnimatorData::GetClipAnimator("n", "run"));

    mTables.AddRows("white_eye", {"ID='1' TargetPos='3,4'"});
    // There is no Init before this: the query itself loads the file.
    EXPECT_EQ(WhiteEyeData::GetWhiteEyeInfo(1)->TargetPos, Vector2(3, 4));
}

}  // namespace
}  // namespace kage
