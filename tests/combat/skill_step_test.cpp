// The step base: its clock, the timed sounds and blur switches, bad step numbers, and the cancel.
#include "combat/area_steps.h"
#include "steps_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(StepTest, SoundsFollowTheirTimeStrictlyAndBlursSwitchOnceAFrame) {
    const Shared<SkillInfo> skill = AreaSkill(10, "Skill_AOE1", 5);
    SkillData::mSkillStepInfoDic[10]->mSkillSound = "0.5,7;0.5,8";
    SkillData::mSkillStepParamInfoDic[10]->BlurTime = "0.3,0.3";
    const Shared<ISkillStep> step = Start(skill, mRole);
    ASSERT_EQ(step->mSoundList.Count(), 2);
    ASSERT_TRUE(step->mCurrentBlur);

    struct Expect {
        int sounds;
        bool blurPending;
        bool nextIsOn;
    };
    // Frames of a quarter second: both sounds are due after 0.5 and both blur switches at 0.3.
    const Expect frames[] = {{2, true, true}, {2, true, false}, {1, false, false}, {0, false, false}};
    for (const Expect& e : frames) {
        Frame(1, 0.25);
        EXPECT_EQ(step->mSoundList.Count(), e.sounds) << step->mTime;
        EXPECT_EQ(step->mCurrentBlur.has_value(), e.blurPending) << step->mTime;
        if (step->mCurrentBlur) {
            EXPECT_EQ(step->mCurrentBlur->mStart, e.nextIsOn) << step->mTime;
        }
    }
}

TEST_F(StepTest, AStepNumberOutsideTheSkillsSlotsHasNoRowAndEndsAtItsFirstTick) {
    const Shared<SkillInfo> skill = AreaSkill(11, "Skill_AOE1", 5);
    for (const int number : {0, 6, -1}) {
        mLog.Clear();
        const Shared<ISkillStep> step = ISkillStep::CreateSkillStep("Skill_AOE1", "", number);
        step->OnInit(mRole, 11, number);
        mEffects->AddSkillStep(step);
        EXPECT_FALSE(step->mStepInfo) << number;
        EXPECT_TRUE(mLog.Contains("mStepInfo null:11")) << number;
        Frame();
        EXPECT_FALSE(Running(step)) << number;
    }
}

TEST_F(StepTest, ACancelEndsEveryStepOfItsCasterThatAllowsItAndReportsTheLocalPlayers) {
    const Shared<SkillInfo> full = AreaSkill(12, "Skill_AOE1", 5);
    full->mSkillCancel = full->mSkillCancelTotally = true;
    const Shared<SkillInfo> partial = AreaSkill(13, "Skill_AOE1", 5);
    partial->mSkillCancel = true;
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{2, 1});

    const Shared<ISkillStep> first = Start(full, mRole, 5);
    const Shared<ISkillStep> second = Start(full, mRole, 6);
    const Shared<ISkillStep> kept = Start(partial, mRole, 7);
    const Shared<ISkillStep> npcs = Start(full, npc, 8);
    mSent->TakeCustoms();

    mEvents->DispatchEvent(ClientEventDefine::Skill_Cancel, Any::Of(ObjID{9, 9}));
    EXPECT_EQ(mEffects->SkillSteps().Count(), 4) << "another unit's cancel";

    // Both of the player's steps end: the first to leave costs the second nothing.
    mEvents->DispatchEvent(ClientEventDefine::Skill_Cancel, Any::Of(mRole->Ident));
    EXPECT_THAT(mEffects->SkillSteps(), ElementsAre(kept, npcs));
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("201 5L", "201 6L"));

    mEvents->DispatchEvent(ClientEventDefine::Skill_Cancel, Any::Of(npc->Ident));
    EXPECT_THAT(mEffects->SkillSteps(), ElementsAre(kept));
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty()) << "only the local player reports a cancel";

    // A step reused for a cast that allows no cancel no longer hears it.
    const Shared<ISkillStep> reused = Start(partial, mRole, 9);
    EXPECT_EQ(reused, first) << "the oldest free step of the class";
    mEvents->DispatchEvent(ClientEventDefine::Skill_Cancel, Any::Of(mRole->Ident));
    EXPECT_THAT(mEffects->SkillSteps(), ElementsAre(kept, reused));
}

}  // namespace
}  // namespace kage
