/*
 * Drives the combat panel's cooldowns through the event bus and reads the result back from the
 * count widgets the panel keeps per skill. A test first ties skills to a cooldown type, then
 * raises an event with type, start, end and length in seconds, then steps the game clock with a
 * number of frames and a time for each. Widgets hang from their slot's mount while they count and
 * return to a shared cache afterwards, so several tests check the parent as well as the time.
 */
#include "combat_screen_fixture.h"
#include "support/base/log_capture.h"
#include "ui/widgets/gui_tweens.h"

namespace kage {
namespace {

using testing::ElementsAre;

class Cooldowns : public CombatScreenTest {
protected:
    static constexpr int64_t kType = 20000001, kOtherType = 20000002;

    // Slots 0 to 3 hold 1001 to 1004, which is why tests speak of slot 0 and skill 1001 alike. The
    // panel must be open before its all-skill length can be set; those 3 seconds are what tests
    // find on slots cooled without a length of their own.
    Cooldowns() {
        for (const int64_t skill : {1001, 1002, 1003, 1004}) Info(skill);
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        Open();
        mPanel->mAllSkillCD = 3;
    }

    // Left empty, the argument is a case of its own: Role_SkillCD then cools by slot rather than
    // by type.
    void Raise(uint16_t id, const Any& argument = {}) { mEvents->DispatchEvent(id, argument); }
    // False for a skill without a widget as well as for one whose count has ended.
    bool Counting(int64_t skill) const { return CoolDownOf(skill) && CoolDownOf(skill)->InCD(); }
    // Dereferences the widget unchecked, so the skill must have been cooled before.
    float Left(int64_t skill) const { return CoolDownOf(skill)->EndTime() - CoolDownOf(skill)->CurrentTime(); }
};

TEST(CooldownWidget, ShowsTheSecondsLeftRoundedUp) {
    struct Case {
        float left;
        int shown;
    };
    // A whole 2.0 stays 2, while 0.0001 still reads 1, so the digits never show 0 while time is
    // left.
    for (const Case& each : {Case{2.3f, 3}, Case{2.0f, 2}, Case{0.2f, 1}, Case{0.0001f, 1}})
        EXPECT_EQ(CDAdepter::WholeSecondsLeft(each.left), each.shown) << each.left;
}

TEST_F(Cooldowns, CountDownInStepsOfTheGameClockAndEndOnce) {
    int ended = 0;
    CoolDownType(kType, {1001});
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 3, 3));
    const Shared<CDAdepter> widget = CoolDownOf(1001);
    ASSERT_TRUE(widget);
    // Assigning the delegate replaces the panel's handler, so it is kept and called on; without it
    // the panel would not hear of the end.
    const Delegate<void(int64_t)> panelEnd = widget->OnCoolCDEnd;
    widget->OnCoolCDEnd = [&ended, panelEnd](int64_t skill) {
        ++ended;
        panelEnd(skill);
    };
    const Ref<Image> fill = widget->Root()->Find("CDImage1")->Object()->GetComponent<Image>();
    EXPECT_EQ(widget->Root()->Parent(), mPanel->mCDs.Get(0));
    // Twelve steps of 0.25 s make the 3 s: after the first, 2.75 / 3 = 11 / 12 is left.
    for (int frame = 1; frame <= 12; ++frame) {
        Frames(1, 0.25);
        EXPECT_NEAR(fill->FillAmount(), (12 - frame) / 12.0f, 1e-4) << frame;
    }
    // Exactly at its end it still counts, with an empty fill.
    EXPECT_TRUE(widget->InCD());
    EXPECT_EQ(ended, 0);
    // The count ends on the first step beyond its end, here at 3.25 s.
    Frames(1, 0.25);
    EXPECT_FALSE(widget->InCD());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(widget->Root()->Parent(), mPanel->mCDCache);
    Frames(3, 0.25);
    EXPECT_EQ(ended, 1);
}

// A hundred seconds' sweep moves by less than a pixel in a frame, and is drawn anew in each all the same.
TEST_F(Cooldowns, LongSweepsMoveInEveryFrame) {
    CoolDownType(kType, {1001});
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 100, 100));
    const Ref<Image> skill = CoolDownOf(1001)->Root()->Find("CDImage1")->Object()->GetComponent<Image>();
    const Ref<Image> buff = SceneObject::Create("BuffRing")->AddComponent<Image>();
    buff->Object()->AddComponent<GUITweenFill>()->Play(100, 100);
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(1, 0.01);
        // One frame takes 0.01 / 100 = 0.0001 off the fill; the tolerance is a fiftieth of that,
        // so a single skipped frame fails.
        EXPECT_NEAR(skill->FillAmount(), 1 - frame / 1e4f, 2e-6) << frame;
        EXPECT_NEAR(buff->FillAmount(), 1 - frame / 1e4f, 2e-6) << frame;
    }
}

TEST_F(Cooldowns, EndAtOnceWithNothingLeftAndUseTheLargeFillOnTheArtifact) {
    CoolDownType(kType, {1001});
    CoolDownType(kOtherType, {kArtifact});
    // Start and end are both 5, so no time is left although the length is 5.
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 5, 5, 5));
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kOtherType, 0, 5, 5));
    Frames(1, 0.1);
    EXPECT_FALSE(Counting(1001));
    const Ref<SceneTransform> artifact = CoolDownOf(kArtifact)->Root();
    EXPECT_TRUE(artifact->Find("CDImage2")->Object()->ActiveSelf());
    EXPECT_FALSE(artifact->Find("CDImage1")->Object()->ActiveSelf());
    // The large sweep is the one sized for the artifact's button.
    const Ref<RectTransform> large = artifact->Find("CDImage2")->Object()->GetComponent<RectTransform>();
    ASSERT_TRUE(large);
    EXPECT_FLOAT_EQ(large->SizeDelta().x, 100);
    EXPECT_FLOAT_EQ(large->SizeDelta().y, 100);
    EXPECT_TRUE(artifact->Find("CDNum")->Object()->ActiveSelf());
    EXPECT_EQ(artifact->Parent(), mPanel->mCDs.Get(11));
}

TEST_F(Cooldowns, ANoLengthCooldownShowsAnEmptyFill) {
    CoolDownType(kType, {1001});
    // The fill is time left over length, which a length of 0 would turn into a division by zero.
    // The count itself follows its end and runs on.
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 2, 0));
    Frames(1, 0.1);
    const Ref<Image> fill = CoolDownOf(1001)->Root()->Find("CDImage1")->Object()->GetComponent<Image>();
    EXPECT_TRUE(CoolDownOf(1001)->InCD());
    EXPECT_EQ(fill->FillAmount(), 0);
}

TEST_F(Cooldowns, StartEverySlottedSkillOfTheTypeButNeverTheRoll) {
    // 4242 belongs to the type but sits in no slot, so it gets no widget.
    CoolDownType(kType, {1001, kRoll, 1003, 4242});
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 10, 14, 4));
    EXPECT_TRUE(Counting(1001));
    EXPECT_TRUE(Counting(1003));
    EXPECT_FALSE(mPanel->HasCDObj(kRoll));
    EXPECT_FALSE(mPanel->HasCDObj(4242));
    // Takes a slot index, not a skill: slot 2 holds 1003, and slot 1 holds 1002, which is not of
    // this type.
    EXPECT_TRUE(mPanel->CheckSkillInCD(2));
    EXPECT_FALSE(mPanel->CheckSkillInCD(1));
    EXPECT_FALSE(mPanel->CheckSkillInCD(12));
}

TEST_F(Cooldowns, TheComboTypeChangesNothingAndNoArgumentCoolsSlotsZeroToFour) {
    CoolDownType(1, {1001}, true);
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(1, 0, 5, 5));
    EXPECT_TRUE(mPanel->mCDDic.Keys().IsEmpty());

    Raise(ClientEventDefine::Role_SkillCD);
    // The keys are compared in order, so this also holds the slots to being cooled from 0 up to 4.
    EXPECT_THAT(mPanel->mCDDic.Keys(), ElementsAre(1001, 1002, 1003, 1004, kStunt));
    EXPECT_FLOAT_EQ(Left(1002), 3);
    EXPECT_FALSE(mPanel->HasCDObj(kRoll));
}

TEST_F(Cooldowns, ACastThatCreatesTheAllSkillCooldownSparesWhatIsAlreadyCounting) {
    // With the last argument true, the cast also cools slots outside the type: 1002 gets the
    // all-skill 3 s, while 1001 keeps its own 8 instead of dropping to 3.
    CoolDownType(kType, {1001}, true);
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 8, 8));
    EXPECT_FLOAT_EQ(Left(1001), 8);
    EXPECT_FLOAT_EQ(Left(1002), 3);
}

TEST_F(Cooldowns, VerificationStartsOnlyWhatIsIdleWhileTheEventRestarts) {
    CoolDownType(kType, {1001, 1002});
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 6, 6));
    // Both events carry the same 2 s left, so only the kind of event decides whether the running 6
    // s are replaced.
    Raise(ClientEventDefine::VertufySkillCD, CoolDown(kType, 0, 2, 6));
    EXPECT_FLOAT_EQ(Left(1001), 6);
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 2, 6));
    EXPECT_FLOAT_EQ(Left(1001), 2);

    CoolDownType(kOtherType, {1003});
    Raise(ClientEventDefine::VertufySkillCD, CoolDown(kOtherType, 0, 4, 4));
    EXPECT_TRUE(Counting(1003));
}

TEST_F(Cooldowns, ACooldownAcrossTheFoldOfTheServerClockRunsItsLength) {
    CoolDownType(kType, {1001});
    // The end lies before the start because the clock folds: 9999 + 3 = 10002 reads as 2. A plain
    // difference of 2 - 9999 would end the count at once.
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 9999, 2, 3));
    EXPECT_FLOAT_EQ(Left(1001), 3);
    Frames(2, 0.5);
    EXPECT_TRUE(Counting(1001));
}

TEST_F(Cooldowns, ClearingEndsSkillCooldownsButNotTheMedicine) {
    CoolDownType(kType, {1001});
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 5, 5));
    // The widget is created before it is started, directly on the panel, as no event here cools
    // the medicine.
    mPanel->CreateCD(JoyStickPanel::kRedMedicineId);
    mPanel->StartCD(JoyStickPanel::kRedMedicineId, 0, 5, 5);

    Raise(ClientEventDefine::Role_ClearSkillCD);
    EXPECT_FALSE(Counting(1001));
    EXPECT_TRUE(Counting(JoyStickPanel::kRedMedicineId));
    // The flash's reset timer is named by the slot.
    EXPECT_TRUE(mTimers->HasTimer("resetEffect0"));
}

TEST_F(Cooldowns, ASkillThatLeavesItsSlotKeepsCountingParked) {
    CoolDownType(kType, {1001});
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 1, 1));
    // Slot 0 changes hands in mid-count; the next frame moves the widget to the cache without
    // stopping it.
    mPanel->mSkillIds.Set(0, 2002);
    Frames(1, 0.25);
    EXPECT_TRUE(Counting(1001));
    EXPECT_EQ(CoolDownOf(1001)->Root()->Parent(), mPanel->mCDCache);
    // Brings the total to 1.25 s, since at exactly 1 s the count would still be running.
    Frames(4, 0.25);
    EXPECT_FALSE(Counting(1001));
}

TEST_F(Cooldowns, CountChargesAndFillTheRefillOverTheServersTime) {
    Raise(ClientEventDefine::Role_SkillChargeNum, 2);
    EXPECT_EQ(mPanel->mSkill6Num, 2);
    EXPECT_EQ(mCharges->Text(), "2");

    // 1500 ms on the wire fill over 1.9 s of real time.
    Raise(ClientEventDefine::Role_SkillCharge, int64_t{1500});
    EXPECT_TRUE(mRefill->Object()->ActiveSelf());
    // 19 frames of 0.05 s are 0.95 s, half of 1.9; over a plain 1.5 s the fill would be near 0.63.
    // The next 18 reach 1.85 s, still shown, and the last 3 pass the end.
    Frames(19, 0.05);
    EXPECT_NEAR(mRefill->FillAmount(), 0.5, 0.02);
    Frames(18, 0.05);
    EXPECT_TRUE(mRefill->Object()->ActiveSelf());
    Frames(3, 0.05);
    EXPECT_FALSE(mRefill->Object()->ActiveSelf());
}

TEST_F(Cooldowns, UnreadableArgumentsChangeNothing) {
    // A string and a list with a single entry: a wrong type, and a list too short to describe a
    // cooldown.
    for (const Any& argument : {Any(std::string("x")), Any(MakeShared<List<Any>>(List<Any>{Any(1)}))}) {
        Raise(ClientEventDefine::VertufySkillCD, argument);
        Raise(ClientEventDefine::Role_SkillChargeNum, argument);
        Raise(ClientEventDefine::Role_SkillCharge, argument);
    }
    EXPECT_TRUE(mPanel->mCDDic.Keys().IsEmpty());
    EXPECT_EQ(mPanel->mSkill6Num, 3);
}

TEST_F(Cooldowns, AScreenWithoutTheCooldownTemplateCountsNothingAndGoesOn) {
    // With no template there is nothing to make a widget from; all three ways of starting a
    // cooldown must then pass without a widget or a logged error.
    mPanel->mCDObj = nullptr;
    CoolDownType(kType, {1001});
    const LogCapture log;
    Raise(ClientEventDefine::Role_SkillCD);
    Raise(ClientEventDefine::VertufySkillCD, CoolDown(kType, 0, 4, 4));
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 4, 4));
    Frames(2, 0.1);
    EXPECT_TRUE(mPanel->mCDDic.Keys().IsEmpty());
    EXPECT_FALSE(mPanel->CheckSkillInCD(0));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(Cooldowns, DestructionLeavesNoListenerNorPendingFlash) {
    CoolDownType(kType, {1001});
    Raise(ClientEventDefine::Role_SkillCD, CoolDown(kType, 0, 5, 5));
    // Clearing leaves the slot's flash timer pending, which gives the destruction something to
    // cancel. A timer or listener that stayed behind would call into a destroyed panel.
    Raise(ClientEventDefine::Role_ClearSkillCD);
    mPanel->OnDestroy();
    for (const uint16_t id : {ClientEventDefine::Role_SkillCD, ClientEventDefine::SwitchScene,
                              ClientEventDefine::AutoFight_Skill, ClientEventDefine::BuffGreySkillDel})
        EXPECT_EQ(mEvents->ListenerCount(id), 0) << id;
    EXPECT_FALSE(mTimers->HasTimer("resetEffect0"));
}

}  // namespace
}  // namespace kage
