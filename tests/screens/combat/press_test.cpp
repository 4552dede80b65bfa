/*
 * Drives the skill buttons of the combat panel and counts what comes out: casts, starts of the
 * press, tips and interrupted progress. The fixture fills four slots, opens the panel and then
 * begins recording, and the tests press through the button callbacks, the panel's handlers or the
 * auto-battle event. Refusals show as an unchanged count, so several tests follow a refused press
 * with one that goes through, to prove that the press itself works. Cooldowns, control and
 * auto-battle reach the panel through the event bus, while other states are set on it directly.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "config/combat/passive_skill_rows.h"
#include "config/combat/skill_rows.h"

namespace kage {
namespace {

// Skills of function type 2 are announced rather than cast, so the announcements count the casts.
class Presses : public CombatScreenTest {
protected:
    // kType is the cooldown type that the cooling tests assign to a skill, so that one cooldown
    // event reaches it.
    static constexpr int64_t kPartner = 6001, kType = 20000001;

    Presses() {
        for (const int64_t skill : {int64_t{1001}, int64_t{1002}, int64_t{1003}, int64_t{1004}, kPartner}) {
            Info(skill);
            Announced(skill);
        }
        Prop("Tricks", 2);
        // Key 12 ends in the trick set above. The four skills go to slots 0 to 3, and the final 0
        // leaves the anger slot unequipped.
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        Open();
        // Recording starts after Open, so nothing announced during opening enters the counts.
        mCasts = RecordEvents(ClientEventDefine::RoleSkill_ButtonUp);
        mStarts = RecordEvents(ClientEventDefine::JoyStack_Start);
        mTips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    }

    // An existing row is changed in place and handed back, so a test can call this again for the
    // same skill and add a flag or a cost without losing what was set.
    static Shared<SkillInfo> Announced(int64_t skill) {
        const Shared<SkillInfo> row =
            SkillData::mSkillInfoDic.Get(skill) ? SkillData::mSkillInfoDic.Get(skill) : MakeShared<SkillInfo>();
        row->mSkillFuncType = SkillFuncType_Specail2;
        SkillData::mSkillInfoDic[skill] = row;
        return row;
    }

    // Takes the button number counted from one, so Down(2) presses slot 1, which holds 1002. Both
    // callbacks are run, as a press consists of the plain and the positioned one.
    void Down(int number) {
        PointerEvent event;
        const Ref<TouchButton> button = mPanel->mIcons[number - 1];
        button->onDown();
        button->onDownEvent(event);
    }
    void Up(int number) { mPanel->mIcons[number - 1]->onUp(); }

    Shared<List<Any>> mCasts, mStarts, mTips;
};

TEST_F(Presses, ASkillWithoutAimCastsOnTheWayDownAndNotAgainOnRelease) {
    Down(2);
    // Announced once as the special press and once at the hand-off.
    EXPECT_EQ(mCasts->Count(), 2);
    EXPECT_EQ((*mCasts)[1].As<int64_t>(), 1002);
    EXPECT_EQ(mStarts->Count(), 1);
    EXPECT_TRUE(mPanel->mOnKeyPress);
    // Release resets the key flag but adds no third announcement, since the skill was already cast
    // on the way down.
    Up(2);
    EXPECT_EQ(mCasts->Count(), 2);
    EXPECT_FALSE(mPanel->mOnKeyPress);
}

TEST_F(Presses, NoButtonCastsWithoutControlNotEvenTheFourth) {
    const Shared<List<Any>> breaks = RecordEvents(ClientEventDefine::BreakProgress);
    mEvents->DispatchEvent(ClientEventDefine::JoyStickPanel_CanControl, false);
    // The handlers are called directly, past the button, so the refusal has to come from the
    // handlers. The break count proves that a refused press doesn't interrupt running progress
    // either.
    for (const auto press : {&JoyStickPanel::OnSkill1, &JoyStickPanel::OnSkill4, &JoyStickPanel::OnSkill11})
        (mPanel.Get()->*press)();
    EXPECT_EQ(mCasts->Count(), 0);
    EXPECT_EQ(mStarts->Count(), 0);
    EXPECT_EQ(breaks->Count(), 0);
    EXPECT_FALSE(mPanel->mOnKeyPress);
}

TEST_F(Presses, TheStuntTheBellAndTheSpecialSkillRefuseByTheirOwnTests) {
    const Shared<List<Any>> breaks = RecordEvents(ClientEventDefine::BreakProgress);
    // Without a charge the stunt is refused before its state test could interrupt anything.
    mPanel->mSkill6Num = 0;
    mPanel->OnSkill5();
    EXPECT_EQ(breaks->Count(), 0);
    EXPECT_EQ(mStarts->Count(), 0);

    // The bell skill is refused while the aim drag lies in the cancel area, and cast once it leaves.
    Announced(5001);
    // In mode 24 the fifth button casts the bell skill found in slot 4 instead of the stunt.
    // Called directly rather than through Down, the handler adds one announcement and not two.
    mPanel->mode = 24;
    mPanel->mSkillIds.Set(4, 5001);
    mPanel->mIsCancelSkill = true;
    mPanel->OnSkill5();
    EXPECT_EQ(mCasts->Count(), 0);
    mPanel->mIsCancelSkill = false;
    mPanel->OnSkill5();
    ASSERT_EQ(mCasts->Count(), 1);
    EXPECT_EQ((*mCasts)[0].As<int64_t>(), 5001);

    // A special skill marked for a plain click skips every refusal, the cancel area's too.
    mPanel->mode = 0;
    // The fourteenth handler reads slot 13. The cancel flag that stopped the bell skill is raised
    // again here, yet the count still goes from 1 to 2.
    Announced(1004)->mUIClick = 1;
    mPanel->mSkillIds.Set(13, 1004);
    mPanel->mIsCancelSkill = true;
    mPanel->OnSkill14();
    EXPECT_EQ(mCasts->Count(), 2);
}

TEST_F(Presses, ACoolingOrEmptySlotIsRefused) {
    CoolDownType(kType, {1001});
    Announced(1001);
    // The event puts skill 1001 on cooldown through its type, which refuses slot 0. Slot 12 holds
    // no skill and is refused too, while 1003 is outside the type and still casts.
    mEvents->DispatchEvent(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 5, 5));
    mPanel->OnSkill1();
    mPanel->OnSkill13();
    EXPECT_EQ(mCasts->Count(), 0);
    mPanel->OnSkill3();
    EXPECT_EQ(mCasts->Count(), 1);
}

TEST_F(Presses, TooLittleStaminaShowsTheTipAndCastsNothing) {
    const Shared<SkillInfo> row = Announced(1003);
    // Types and values are parallel lists, so the second type, 9, costs the second value, 50.
    // Stamina of 49 is refused and exactly 50 is enough.
    row->mConsumeTypeStr = "3,9";
    row->mConsumeValueStr = "1,50";
    Prop("Stamina", 49);
    mPanel->OnSkill3();
    EXPECT_EQ(mCasts->Count(), 0);
    EXPECT_EQ(mTips->Count(), 1);
    Prop("Stamina", 50);
    mPanel->OnSkill3();
    EXPECT_EQ(mCasts->Count(), 1);
}

TEST_F(Presses, AutoBattleCastsBySlotAndLeavesMedicineAndCoolingSlotsAlone) {
    // 8 and 9 are the medicine slots, 12 holds no skill, and 99 lies outside the slots altogether.
    for (const int slot : {8, 9, 12, 99}) mEvents->DispatchEvent(ClientEventDefine::AutoFight_Skill, slot);
    EXPECT_EQ(mCasts->Count(), 0);
    // The event carries the slot counted from zero, so 3 means the fourth skill, 1004.
    mEvents->DispatchEvent(ClientEventDefine::AutoFight_Skill, 3);
    ASSERT_EQ(mCasts->Count(), 1);
    EXPECT_EQ((*mCasts)[0].As<int64_t>(), 1004);

    CoolDownType(kType, {1004});
    mEvents->DispatchEvent(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 5, 5));
    mEvents->DispatchEvent(ClientEventDefine::AutoFight_Skill, 3);
    EXPECT_EQ(mCasts->Count(), 1);
    mEvents->DispatchEvent(ClientEventDefine::AutoFight_Skill, std::string("3"));
    EXPECT_EQ(mCasts->Count(), 1);
}

TEST_F(Presses, PartnerPressesShareOneRateLimit) {
    mPanel->mFormatSkillId1 = kPartner;
    mPanel->mFormatSkillId2 = kPartner + 1;
    // The formation ids and the slot map are both filled by hand, since no formation record is
    // given here. Starts are counted rather than casts, because the second partner has no
    // announced row.
    mPanel->mSkillIds.Set(6, kPartner);
    mPanel->mSkillIds.Set(7, kPartner + 1);
    Info(kPartner + 1);
    mPanel->OnUpSkill7();
    mPanel->OnUpSkill8();
    EXPECT_EQ(mStarts->Count(), 1);
    EXPECT_EQ(mPanel->mSelectSkill, 7);
    // The press on the other partner a moment ago was dropped, as the first had taken the shared
    // limit. After 0.35 seconds the same press passes. mSelectSkill keeps the button number, not
    // the slot index.
    StepSeconds(0.35);
    mPanel->OnUpSkill8();
    EXPECT_EQ(mStarts->Count(), 2);
    EXPECT_EQ(mPanel->mSelectSkill, 8);

    mPanel->mBanPartner1 = true;
    // The limit is waited out again, so the refusal that follows can come from the ban alone.
    StepSeconds(0.35);
    mPanel->OnUpSkill7();
    EXPECT_EQ(mStarts->Count(), 2);
}

}  // namespace
}  // namespace kage

namespace kage {
namespace {

TEST_F(Presses, APassiveEffectFromTheLevelItNeedsExemptsASkillFromControl) {
    Announced(1001)->mIgnoreControl = true;
    EXPECT_TRUE(mPanel->GetSkillIgnoreControl(1001));

    Info(1002)->NextSkillId = 1502;
    // Each pair is a needed level and an effect id: 77 counts from level 3 and 78 from level 9.
    // The effects sit on 1502, so the check has to follow the chain from 1002 to find them.
    Info(1502)->PSEffectId = "3,77;9,78";
    for (const auto& [id, script] : {std::pair{77, "IgnoreControl"}, std::pair{78, "Other"}}) {
        const Shared<SkillPSEffect> effect = MakeShared<SkillPSEffect>();
        effect->Id = id;
        effect->Script = script;
        SkillData::mSkillPSEffectDic[id] = effect;
    }
    // Column 4 holds the key 1502 * 100 + 0 * 10 + 2 and column 2 its level. Level 2 is below the
    // 3 that effect 77 needs, and raising the cell to 3 grants the exemption without rebuilding
    // the slots.
    GiveRecord("skill_genre_record", 5, {{0, 0, 2, 0, 150202}});
    EXPECT_FALSE(mPanel->GetSkillIgnoreControl(1002));
    mRole->DataObject->GetGameRecordByName("skill_genre_record")->SetValue(0, 2, I64(3));
    EXPECT_TRUE(mPanel->GetSkillIgnoreControl(1002));
    SkillData::mSkillPSEffectDic.Clear();
}

}  // namespace
}  // namespace kage
