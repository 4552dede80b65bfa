/*
 * Checks the effects played on the skill buttons: short click flashes, timed decorations, buff
 * decorations and the special slot's ring, along with two actions that report to the server.
 * Effects come from a shelf of templates, which can hold a load until DeliverHeld(), so a test can
 * act while an instance is still on its way. Flashes end on the shared timers, which Seconds()
 * drives, and decorations end in the panel's own update, which Frames() drives.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"
#include "engine/core/time.h"
#include "fx/ui_effect_fixture.h"
#include "fx/ui_effect_pool.h"
#include "scene/quality_manager.h"
#include "support/game/recording_sender.h"
#include "unit/move/move_component.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kClick = "UI_ZJM_Skillbuttonclick";

class ButtonEffects : public CombatScreenTest {
protected:
    ButtonEffects() {
        for (const std::string_view name :
             {kClick, std::string_view("UI_ZJM_Attackbuttonclick"), std::string_view("UI_defalutClick_01"),
              std::string_view("Deco"), std::string_view("BuffA"), std::string_view("BuffB"),
              std::string_view("UI_ZJM_button_main_001")})
            AddTemplate(std::string(name));
        // Each skill of the column names the same decoration, so the slot under which "Deco"
        // appears tells which skill was asked for.
        for (const int64_t skill : {1001, 1002, 1003, 1004}) {
            Info(skill);
            const Shared<SkillInfo> row = MakeShared<SkillInfo>();
            row->mUIEffect = "Deco";
            SkillData::mSkillInfoDic[skill] = row;
        }
        Prop("Tricks", 2);
        GiveRecord("SkillColumnRecord", 6, {{12, 1001, 1002, 1003, 1004, 0}});
        Open();
    }
    // The timers and the pool are shared beyond one panel. A pending flash timer or a pooled
    // instance would otherwise reach into the next test.
    ~ButtonEffects() override {
        JoyStickPanel::RemoveFlashTimers();
        UIEffectPool::Instance()->Clear();
    }

    void AddTemplate(const std::string& name) {
        // The template is dormant and keyed by its full resource path; Shown() expects the
        // instances to carry that same path as their name.
        const Ref<SceneObject> root = SceneObject::CreateDormant(name);
        root->AddComponent<RectTransform>();
        mShelf->templates.Set(ResourcesDefine::mUIEffectPath + name, root);
    }
    // The shown effects of that template under the object.
    static int Shown(const Ref<SceneTransform>& parent, std::string_view name) {
        // Counts direct children that are active, so an instance that was hidden or moved back to
        // the pool does not count.
        int count = 0;
        for (const Ref<SceneTransform>& child : parent->Children())
            count += child->Object()->ActiveSelf() &&
                     child->Object()->Name() == ResourcesDefine::mUIEffectPath + std::string(name);
        return count;
    }
    Ref<SceneTransform> Root(int slot) const { return RootOf(slot)->Transform(); }
    // Real seconds of the main loop: the engine, then the timers.
    void Seconds(double seconds) {
        // Repeated subtraction of 0.05 can leave a tiny rest instead of zero; the margin keeps
        // that rest from adding a whole extra step.
        for (double left = seconds; left > 1e-9; left -= 0.05) {
            Step(1, 0.05);
            mTimers->OnUpdate();
        }
    }

    Ref<UIEffectShelf> mShelf = mLaunch->AddComponent<UIEffectShelf>();
};

TEST_F(ButtonEffects, AFlashPlaysOnceForItsLifetimeAndSharedTimersBlockEachOther) {
    mPanel->PlaySkill1Effect();
    mShelf->DeliverHeld();
    // The first flash is still running, so this press must not add a second one.
    mPanel->PlaySkill1Effect();
    mShelf->DeliverHeld();
    EXPECT_EQ(Shown(Root(0), kClick), 1);
    Seconds(0.9);
    EXPECT_EQ(Shown(Root(0), kClick), 1);
    Seconds(0.2);
    EXPECT_EQ(Shown(Root(0), kClick), 0) << "back in the pool after 1 s";

    mPanel->PlayAttackEffect();
    mShelf->DeliverHeld();
    mPanel->PlaySkill14Effect();
    EXPECT_EQ(Shown(Root(13), "UI_ZJM_Attackbuttonclick"), 0) << "the attack's flash holds the special slot's";

    // The refusal flash has one timer for all buttons, so while it plays on slot 1 a request for
    // slot 2 is dropped.
    mPanel->PlayDefaultUIEffect(Root(1));
    mShelf->DeliverHeld();
    mPanel->PlayDefaultUIEffect(Root(2));
    mShelf->DeliverHeld();
    EXPECT_EQ(Shown(Root(1), "UI_defalutClick_01"), 1);
    EXPECT_EQ(Shown(Root(2), "UI_defalutClick_01"), 0) << "one refusal flash for all buttons";
    mPanel->PlayDefaultUIEffect(nullptr);
}

TEST_F(ButtonEffects, TheSpecialSlotHoldsOneRingHoweverOftenABuffGrantsASkill) {
    for (const int64_t skill : {1001, 1002, 1003}) {
        mPanel->SetSkill14Icon(skill);
        mShelf->DeliverHeld();
    }
    EXPECT_EQ(mPanel->GetSkillIdByIndex(13), 1003);
    EXPECT_EQ(Shown(Root(13), "UI_ZJM_button_main_001"), 1);
    // Both requests are made before either ring arrives, so the check for an existing ring has to
    // hold on delivery too.
    mPanel->SetSkill14Icon(1004);
    mPanel->SetSkill14Icon(1004);
    mShelf->DeliverHeld();
    EXPECT_EQ(Shown(Root(13), "UI_ZJM_button_main_001"), 1) << "two rings on their way";
    mPanel->SetSkill14AndAttack(false);
    EXPECT_EQ(Shown(Root(13), "UI_ZJM_button_main_001"), 0);
}

TEST_F(ButtonEffects, ADestroyedPanelLeavesNoFlashTimerBehind) {
    mPanel->PlaySkill1Effect();
    mPanel->PlayDefaultUIEffect(Root(0));
    mShelf->DeliverHeld();
    // Shows that the timer was really running, so its absence after OnDestroy() means something.
    ASSERT_TRUE(mTimers->HasTimer("UpLoadSkill1Effect"));
    mPanel->OnDestroy();
    EXPECT_FALSE(mTimers->HasTimer("UpLoadSkill1Effect"));
    EXPECT_FALSE(mTimers->HasTimer("UpLoadDefaultUIEffect"));
}

// The running timer is what blocks a repeated flash, and it does not exist until the first
// instance arrives. Two quick presses therefore both load, and the surplus has to be sorted out on
// arrival.
TEST_F(ButtonEffects, ASecondLoadThatArrivesAfterTheFirstGoesBackToThePool) {
    mPanel->PlaySkill2Effect();
    mPanel->PlaySkill2Effect();
    EXPECT_EQ(mShelf->loads, 2) << "the timer starts only when an instance arrives";
    mShelf->DeliverHeld();
    EXPECT_EQ(Shown(Root(1), kClick), 1);
    Seconds(1.1);
    EXPECT_EQ(Shown(Root(1), kClick), 0);
}

TEST_F(ButtonEffects, ADecorationLivesItsTimeAndAReplacementIsNotCutShortByTheFirst) {
    mPanel->PlaySkillUIEffect(1001, 0.3f);
    EXPECT_EQ(Shown(Root(0), "Deco"), 1);
    // 40 frames of 0.25 s are 10 s, far beyond the 0.3 s asked for.
    Frames(40, 0.25);
    EXPECT_EQ(Shown(Root(0), "Deco"), 1) << "0.5 s or less stays";

    mPanel->PlaySkillUIEffect(1002, 5);
    Frames(8, 0.25);
    mPanel->PlaySkillUIEffect(1002, 5);
    const Ref<SceneObject> second = mPanel->mSkillUIEffectDic.Get(1002, nullptr);
    EXPECT_EQ(Shown(Root(1), "Deco"), 1);
    // The replacement came 2 s after the first request. These 3.5 s bring the first to 5.5 s, past
    // its 5 s, and the second only to 3.5 s.
    Frames(14, 0.25);
    EXPECT_TRUE(second->ActiveSelf()) << "at 5 s the first request's time is up, not the second's";
    // Two more seconds put the second request at 5.5 s, so it ends and its dictionary entry goes
    // with it.
    Frames(8, 0.25);
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_FALSE(mPanel->mSkillUIEffectDic.Contains(1002));

    // Slot 3 has no place for a decoration, so none is asked for.
    const int loads = mShelf->loads;
    mPanel->PlaySkillUIEffect(1004, 5);
    EXPECT_EQ(mShelf->loads, loads);
    EXPECT_FALSE(mPanel->mSkillUIEffectDic.Contains(1004));
}

TEST_F(ButtonEffects, ABuffDecorationFollowsItsTemplateAndLeavesAnEmptySlot) {
    mPanel->PlaySkillBuffUIEffect("BuffA");
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Shown(Root(slot), "BuffA"), 1) << slot;
    // The same template again must not stack a second instance on the slot.
    mPanel->PlaySkillBuffUIEffect("BuffA");
    EXPECT_EQ(Shown(Root(0), "BuffA"), 1);
    mPanel->PlaySkillBuffUIEffect("BuffB");
    EXPECT_EQ(Shown(Root(0), "BuffA"), 0);
    EXPECT_EQ(Shown(Root(0), "BuffB"), 1);

    // The template stays BuffB, so this call must look at the slots again even though the effect
    // has not changed, and clear the one that lost its skill.
    mPanel->mSkillIds.Set(1, 0);
    mPanel->PlaySkillBuffUIEffect("BuffB");
    EXPECT_EQ(Shown(Root(1), "BuffB"), 0);
    mPanel->ClearSkill123BuffUIEffect();
    EXPECT_EQ(Shown(Root(0), "BuffB"), 0);
    EXPECT_TRUE(mPanel->mSkillUIBuffEffectDic.IsEmpty());
}

TEST_F(ButtonEffects, PartnerFlashesNeedHighQuality) {
    mLaunch->AddComponent<QualityManager>();
    mPrefs->SetGameOptions_Quality("Mid");
    mPanel->PlaySkill7Effect();
    // Counts requests to the shelf, so at lower quality the flash is not even loaded.
    EXPECT_EQ(mShelf->loads, 0);
    mPrefs->SetGameOptions_Quality("High");
    mPanel->PlaySkill7Effect();
    EXPECT_EQ(mShelf->loads, 1);
}

TEST_F(ButtonEffects, TheResumeButtonWaitsOutAPartnerPressAndRefusesWhileFlying) {
    const auto sender = RecordingSender::Install();
    const auto tips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
    mPanel->mLastFormatSkillTime = Time::RealNow();
    Step(1, 1);
    mPanel->OnResumeTran(nullptr);
    EXPECT_EQ(tips->Count(), 1);
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
    // 1 s after the partner press the button only shows a tip; at 1.6 s in total the request goes
    // out.
    Step(1, 0.6);
    mPanel->OnResumeTran(nullptr);
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("558 0"));

    mRole->MoveComponent = mRole->Object()->AddComponent<MoveComponent>();
    mRole->MoveComponent->mIsFly = true;
    // Moves well past the partner wait, so that the wait cannot be what stops the request. Flying
    // refuses without a tip, and the count stays at 1.
    Step(1, 2);
    mPanel->OnResumeTran(nullptr);
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
    EXPECT_EQ(tips->Count(), 1);
}

TEST_F(ButtonEffects, ReleasingPartnerOneRemovesItsGuideAndSaysSoOnce) {
    const auto sender = RecordingSender::Install();
    mPanel->DestroyPartnerSkillEffect();
    EXPECT_THAT(sender->TakeCustoms(), IsEmpty());
    // Set by hand in place of a played guide. The first call removes it, reports and empties the
    // reference; the second finds nothing and stays silent.
    mPanel->mParSkillEffect = SceneObject::Create("Guide", mPanel->mTSkill7);
    mPanel->DestroyPartnerSkillEffect();
    mPanel->DestroyPartnerSkillEffect();
    EXPECT_THAT(sender->TakeCustoms(), ElementsAre("510 21"));
    EXPECT_FALSE(mPanel->mParSkillEffect);
}

}  // namespace
}  // namespace kage
