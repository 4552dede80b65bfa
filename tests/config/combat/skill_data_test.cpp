/*
 * Loads small made-up skill tables and checks what the lookups then return. Rows must be
 * registered with mTables before SkillData().Init() reads them into process-wide dictionaries,
 * which the static getters query. One case works on row objects alone. Complaints() is matched
 * exactly, so an odd row that it does not list has passed silently.
 */
#include "config/combat/skill_data.h"

#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// The skill tables are the process's: a file that a later test leaves out would keep the rows of an earlier one.
class SkillTables : public TableTest {
protected:
    ~SkillTables() override { SkillData().Clear(); }
};

// skill_main is read before skill_other, so its row for id 1 stays and the second is only
// reported. The cooldown index takes an entry from both rows all the same, so id 1 stands in it
// twice.
TEST_F(SkillTables, TheMainFileWinsButBothShareCooldowns) {
    // Milliseconds become seconds: 1500 reads as 1.5. PrepareTime takes the second of its two
    // numbers, here 1500 again. The row with ID -1 cannot be looked up.
    mTables.AddRows("skill_main",
                    {"ID='1' CoolDownType='7' CoolDownValue='1500' PrepareTime='200,1500' Step2='22'", "ID='-1'"});
    // Without a CoolDownValue skill 2 gets 5, but the empty cell of skill 3 gives 0. A single
    // number in PrepareTime yields 0 and a complaint.
    mTables.AddRows("skill_other", {"ID='1' CoolDownType='7'", "ID='2' CoolDownType='7' PrepareTime='500'",
                                    "ID='3' CoolDownValue=''"});
    SkillData().Init();

    EXPECT_EQ(mTables.Requests().Count(), 24);
    EXPECT_EQ(SkillData::GetSkillInfo(1)->mCoolDownTime, 1.5f);
    EXPECT_EQ(SkillData::GetSkillInfo(2)->mCoolDownTime, 5);
    EXPECT_EQ(SkillData::GetSkillInfo(3)->mCoolDownTime, 0);
    EXPECT_EQ(SkillData::GetSkillInfo(1)->mPrepareTime, 1.5f);
    EXPECT_EQ(SkillData::GetSkillInfo(2)->mPrepareTime, 0);
    EXPECT_THAT(SkillData::GetSkillInfo(1)->mSkillSteps, ElementsAre(0, 22, 0, 0, 0));
    EXPECT_FALSE(SkillData::GetSkillInfo(-1));
    EXPECT_THAT(*SkillData::GetSkillByCoolDownType(7), ElementsAre(1, 1, 2));
    EXPECT_EQ(SkillData::GetCoolDownTypeBySkillId(2), 7);
    EXPECT_EQ(SkillData::GetCoolDownTypeBySkillId(99), 99);
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("skill repeat:1"), HasSubstr("skill id 2 warningTime is single")));

    SkillData().Clear();
    EXPECT_FALSE(SkillData::GetSkillInfo(1) || SkillData::GetSkillByCoolDownType(7));
}

// GetRangeIds splits its text at the first call, empties the text and keeps the list, so the next
// call returns the same object. In '11,,13' the empty part becomes 0, which keeps 13 at its
// position.
TEST(SkillRows, ListsAreSplitOnce) {
    SkillInfo skill;
    EXPECT_FALSE(skill.GetRangeIds());
    EXPECT_EQ(skill.mConsumeType(), skill.mConsumeType());
    EXPECT_TRUE(skill.mConsumeType()->IsEmpty());

    skill.mRangeIdStr = "4,5";
    skill.mSkillBeHurtEffectStr = "11,,13";
    const auto shapes = skill.GetRangeIds();
    EXPECT_THAT(*shapes, ElementsAre("4", "5"));
    EXPECT_EQ(skill.mRangeIdStr, "");
    EXPECT_EQ(skill.GetRangeIds(), shapes);
    EXPECT_THAT(*skill.GetSkillBeHurtEffect(), ElementsAre(11, 0, 13));
    EXPECT_THAT(*SkillStepInfo{.mBuffLayerEffectStr = "a,1;b"}.GetBuffLayerEffectList(), ElementsAre("a,1", "b"));
}

TEST_F(SkillTables, ColumnsThatDependOnOthers) {
    mTables.AddRows("skill_step_main", {"GenerEffect='1,1001;2,1002;'"});
    mTables.AddRows("skill_stick_range", {"ID='1' SmallRange='0'", "ID='2' SmallRange='1.5'"});
    // BandR='1' has no effect in the row without Band. NoSkill='1' clears mIsSkill, but 2 leaves
    // it set.
    mTables.AddRows("skill_cg_main", {"ID='1' BandR='1' NoSkill='2'", "ID='2' Band='1' BandR='1' NoSkill='1'"});
    mTables.AddRows("skill_effect_other", {"ID='1' MoveDistance='3'"});
    // The names are kept for the row with UserRoleJob='1'; without that cell they read as empty.
    mTables.AddRows("skill_sound", {"ID='1' JobExternalNames='a'", "ID='2' JobExternalNames='a' UserRoleJob='1'"});
    SkillData().Init();

    EXPECT_THAT(*SkillData::GetSkillStepInfo(1)->mGenEffectDic, ElementsAre(Pair(1, 1001), Pair(2, 1002)));
    EXPECT_FALSE(SkillData::GetSkillStepInfo(1)->mGenEffect1Dic);
    EXPECT_EQ(SkillData::GetSkillRangeStickInfo(1)->SmallRange, 2);
    EXPECT_EQ(SkillData::GetSkillRangeStickInfo(2)->SmallRange, 1.5f);
    const auto unbound = SkillData::GetSkillEffectInfo(1), bound = SkillData::GetSkillEffectInfo(2);
    EXPECT_TRUE(!unbound->mBandRotation && unbound->mIsSkill);
    EXPECT_TRUE(bound->mBandRotation && !bound->mIsSkill);
    EXPECT_EQ(SkillData::GetSkillActionInfo(1)->mDistance, 3);
    EXPECT_EQ(SkillData::GetSkillSoundInfo(1)->mJobExternalNames, "");
    EXPECT_EQ(SkillData::GetSkillSoundInfo(2)->mJobExternalNames, "a");
}

// An empty text cell is a text like any other; only an absent one takes the default.
TEST_F(SkillTables, StepRowsTakeTheirDefaultsOnlyForAnAbsentCell) {
    // A row without an ID gets 1. In the second row '5' has no value and is dropped, '6,7,8' maps
    // 6 to 7 and ignores the 8, '6,9' loses to the earlier 6, and the x of 'x,3' reads as 0.
    mTables.AddRows("skill_step_main", {"Action='a' GenerEffect='5,7'", "ID='2' GenerEffect='5;6,7,8;;6,9;x,3'"});
    mTables.AddRows("skill_step_other", {"ID='1' Action='b'"});
    // An empty HurtRange stays empty, while an empty ActionSpeedRatio gives -1 as an absent one
    // does. IsFollow is true when absent and false for 2.
    mTables.AddRows("skill_step_params_main", {"ID='1'", "ID='2' HurtRange='' ActionSpeedRatio='' IsFollow='2'"});
    mTables.AddRows("skill_shape_main", {"ID='1'"});
    // Here the later row with the same ID wins, and without a complaint.
    mTables.AddRows("skill_stick_range", {"ID='1' Range='3'", "ID='1' Range='4'"});
    SkillData().Init();

    const auto step = SkillData::GetSkillStepInfo(1);
    EXPECT_EQ(step->mSkillAction, "a");
    EXPECT_EQ(step->mSkillStepParamId, 1);
    EXPECT_THAT(*step->mGenEffectDic, ElementsAre(Pair(5, 7)));
    EXPECT_THAT(*SkillData::GetSkillStepInfo(2)->mGenEffectDic, ElementsAre(Pair(6, 7), Pair(0, 3)));
    const auto absent = SkillData::GetSkillStepParamInfo(1), empty = SkillData::GetSkillStepParamInfo(2);
    EXPECT_EQ(absent->Type, 1);
    EXPECT_EQ(absent->mFlyHeight, 5);
    EXPECT_EQ(absent->mRotateX, 30);
    EXPECT_EQ(absent->mHurtRange, "2,2,3");
    EXPECT_TRUE(absent->mIsFollow);
    EXPECT_EQ(absent->mActionSpeedRatio, -1);
    EXPECT_EQ(empty->mHurtRange, "");
    EXPECT_EQ(empty->mActionSpeedRatio, -1);
    EXPECT_FALSE(empty->mIsFollow);
    EXPECT_EQ(SkillData::GetSkillRangeInfo(1)->mHitType, SkillRangeType_CircleTarget);
    EXPECT_EQ(SkillData::GetSkillRangeStickInfo(1)->Range, 4);
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("skill_step exist:1")));
}

TEST_F(SkillTables, FormsListTheirSkillsByPosition) {
    // The values count up in the order in which the columns are joined, so a swapped pair would
    // show in Skills. CtrlCenter has four numbers instead of three and becomes the zero vector.
    mTables.AddRows("carrier",
                    {"ChangeTarget='9' Attack01='1' Attack02='2' Attack03='3' Attack04='4' Roll='5' Replace='6' "
                     "Dash='7' Skill01='8' Skill02='9' Skill03='10' Skill04='11' BackRoll='12' "
                     "CtrlCenter='1,2,3,4' LookAtPoint='1,2,3'"});
    SkillData().Init();
    const Shared<ChangeRoleData> form = SkillData::GetChangeRoleInfo(9);
    EXPECT_EQ(form->Skills, "1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(form->CtrlCenter, Vector3());
    EXPECT_EQ(form->LookAtPoint, Vector3(1, 2, 3));
}

TEST_F(SkillTables, PassivesLeadToTheirModifiers) {
    // The third row repeats id 5 with level 1, so it is reported and the first one stays. The row
    // without a PassiveSkillID cannot be found under 0, although it names a modifier.
    mTables.AddRows("skill_passive_main",
                    {"PassiveSkillID='5' Level='1' SkillModify='50'", "PassiveSkillID='5' Level='2'",
                     "PassiveSkillID='5' Level='1'", "Level='1' SkillModify='50'"});
    mTables.AddRows("skill_modify_other", {"ID='50' EffectValue='8'"});
    SkillData().Init();
    EXPECT_EQ(SkillData::GetPassiveSkillEffect(5, 1)->EffectValue, 8);
    EXPECT_FALSE(SkillData::GetPassiveSkillEffect(5, 2) || SkillData::GetPassiveSkillEffect(0, 1));
    EXPECT_THAT(Complaints(), ElementsAre(HasSubstr("skill_passives.xml id level is repeat!5")));
}

}  // namespace
}  // namespace kage
