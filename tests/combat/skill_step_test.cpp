// The step base: its clock, the timed sounds and blur switches, bad step numbers, the hit-stop, the cancel, and the
// factory of first steps.
#include <typeinfo>

#include "audio/game_sound_manager.h"
#include "combat/area_steps.h"
#include "combat/avatar_steps.h"
#include "combat/dash_steps.h"
#include "combat/dy_gyrocore_steps.h"
#include "combat/gyrocore_steps.h"
#include "combat/projectile_step.h"
#include "combat/ranged_steps.h"
#include "combat/skill_component.h"
#include "combat/staged_ranged_steps.h"
#include "combat/stunt_steps.h"
#include "combat/swordhand_steps.h"
#include "engine/core/time.h"
#include "script/lua_environment.h"
#include "steps_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both lists are drained by at most one entry a frame, even when two entries are due together, and
// a sound waits until the clock is past its time, not merely equal to it.
TEST_F(StepTest, SoundsFollowTheirTimeStrictlyAndBlursSwitchOnceAFrame) {
    const Shared<SkillInfo> skill = AreaSkill(10, "Skill_AOE1", 5);
    // Entries are split by semicolons, each holding a time and then a sound id. The rows are
    // edited before Start because the step's lists are already filled when it returns.
    SkillData::mSkillStepInfoDic[10]->mSkillSound = "0.5,7;0.5,8";
    // Blur times alternate between on and off, so this asks for an on switch and an off switch at
    // the same moment.
    SkillData::mSkillStepParamInfoDic[10]->BlurTime = "0.3,0.3";
    const Shared<ISkillStep> step = Start(skill, mRole);
    ASSERT_EQ(step->mSoundList.Count(), 2);
    ASSERT_TRUE(step->mCurrentBlur);

    struct Expect {
        int sounds;
        bool blurPending;
        // Which way the pending switch goes. It is compared only while a switch is pending, so its
        // value in the last two rows has no effect.
        bool nextIsOn;
    };
    // Frames of a quarter second: both sounds are due after 0.5 and both blur switches at 0.3.
    const Expect frames[] = {{2, true, true}, {2, true, false}, {1, false, false}, {0, false, false}};
    // At 0.25 nothing is due. At 0.5 the on switch fires and the off switch becomes pending, while
    // the sounds at exactly 0.5 still wait. At 0.75 the off switch and one sound go, and at 1.0
    // the other sound goes.
    for (const Expect& e : frames) {
        Frame(1, 0.25);
        EXPECT_EQ(step->mSoundList.Count(), e.sounds) << step->mTime;
        EXPECT_EQ(step->mCurrentBlur.has_value(), e.blurPending) << step->mTime;
        if (step->mCurrentBlur) {
            EXPECT_EQ(step->mCurrentBlur->mStart, e.nextIsOn) << step->mTime;
        }
    }
}

// A bad number, whether zero, too high or negative, does not stop the step from being created and
// added. It logs the skill id, keeps an empty row and is taken out by the first tick.
TEST_F(StepTest, AStepNumberOutsideTheSkillsSlotsHasNoRowAndEndsAtItsFirstTick) {
    const Shared<SkillInfo> skill = AreaSkill(11, "Skill_AOE1", 5);
    for (const int number : {0, 6, -1}) {
        // Emptied on each pass, so that a message from an earlier number cannot satisfy the check
        // for this one.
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

// A step is cancelled only when the event carries its own caster's Ident and its skill has both
// cancel flags set. With mSkillCancel alone, as in the partial skill, it runs on.
TEST_F(StepTest, ACancelEndsEveryStepOfItsCasterThatAllowsItAndReportsTheLocalPlayers) {
    const Shared<SkillInfo> full = AreaSkill(12, "Skill_AOE1", 5);
    full->mSkillCancel = full->mSkillCancelTotally = true;
    const Shared<SkillInfo> partial = AreaSkill(13, "Skill_AOE1", 5);
    partial->mSkillCancel = true;
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{2, 1});

    // The last argument becomes the cast index that a cancel reports, so different numbers show
    // which steps were ended and in what order.
    const Shared<ISkillStep> first = Start(full, mRole, 5);
    const Shared<ISkillStep> second = Start(full, mRole, 6);
    const Shared<ISkillStep> kept = Start(partial, mRole, 7);
    const Shared<ISkillStep> npcs = Start(full, npc, 8);
    // Drops whatever starting the steps sent, leaving only cancel reports for the checks below.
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

// What a script step reaches of the base: the schedules still to come, the sounds it keeps, and the cancel.
TEST_F(StepTest, AScriptReadsTheSchedulesKeepsItsSoundsAndCancelsAsTheEventDoes) {
    const Shared<SkillInfo> skill = AreaSkill(16, "Skill_AOE1", 5);
    skill->mSkillCancel = skill->mSkillCancelTotally = true;
    SkillData::mSkillStepInfoDic[16]->mSkillSound = "0.5,7;0.8,8";
    SkillData::mSkillStepParamInfoDic[16]->BlurTime = "0.3,0.9";
    // The manager has to exist before the cancel, since the step hands the sounds it keeps back to
    // the manager's pool.
    ASSERT_TRUE(Spawn<GameSoundManager>("Sounds"));
    const Ref<SoundCheck> sound = SceneObject::Create("Sound")->AddComponent<SoundCheck>();
    const Shared<ISkillStep> step = Start(skill, mRole, 4);
    mSent->TakeCustoms();
    LuaEnvironment lua;
    lua.Globals().Set("step", step);
    lua.Globals().Set("role", Ref<IUnitObject>(mRole));
    lua.Globals().Set("sound", sound->Object());
    // Lua lists count from 1. The first blur switch has already moved into mCurrentBlur, so only
    // the off switch remains in mBlursList. The time is tested against 0.79 because 0.8 has no
    // exact binary form.
    lua.Run(R"(
        assert(#step.mSoundList == 2 and step.mSoundList[2].time > 0.79 and step.mSoundList[2].mSoundId == 8)
        assert(step.mCurrentBlur.mStart and #step.mBlursList == 1 and not step.mBlursList[1].mStart)
        step:LoadAudioComplete(sound)
        assert(#step.mSkillAudios == 1)
        step:OnSkillCancel(role.Ident))",
            "step");
    EXPECT_FALSE(Running(step));
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("201 4L"));
    EXPECT_TRUE(step->mSkillAudios.IsEmpty());
    EXPECT_FALSE(sound->Object()->ActiveSelf()) << "given back to the sound pool, silenced";
}

// The player's skill component, which runs the hit-stops of its steps, and an animator.
class HitStopTest : public StepTest {
protected:
    // The base constructor runs first and must already have made mRole, which is used here. The
    // component and the role are linked by hand in both directions.
    HitStopTest() {
        mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
        mRole->SkillComponent->UnitObject = mRole;
        Animate(mRole, {"Idle"});
    }
};

TEST_F(HitStopTest, AHitStopPassesItsHurtIndexFilterAndNeverStartsOverARunningOne) {
    struct Case {
        const char* hurtIndexes;
        int hurtIndex;
        bool stops;
    };
    // With the filter "1,2", index 2 passes and 0 does not. An index of -1 passes despite the
    // filter, and an empty filter lets every index tried here through.
    const Case cases[] = {
        {"1,2", 2, true},
        {"1,2", 0, false},
        {"1,2", -1, true},
        {"", 7, true},
    };
    int id = 20;
    for (const Case& c : cases) {
        const Shared<SkillInfo> skill = AreaSkill(++id, "Skill_AOE1", 100);
        const Shared<SkillStepInfo> row = SkillData::mSkillStepInfoDic[id];
        // The first value becomes the time scale during the stop, and the second is how long the
        // stop lasts in real seconds.
        row->mActionStop = 0.1f;
        row->mActionStopContinue = 0.2f;
        row->mActionPointHurtIndexStr = c.hurtIndexes;
        const Shared<ISkillStep> step = Start(skill, mRole, id);
        // The report names the caster's cast, not the index the step was started with.
        mRole->SkillComponent->SkillIndex = 900 + id;
        step->PlayActionPoint(c.hurtIndex);
        // The first case uses skill 21, so its report must be "206 921L". No send delay is set in
        // this test, so the report is expected at once.
        const std::vector<std::string> resume = {"206 " + std::to_string(900 + id) + "L"};
        EXPECT_EQ(mSent->TakeCustoms(), c.stops ? resume : std::vector<std::string>{}) << c.hurtIndexes;
        EXPECT_FLOAT_EQ(Time::Scale(), c.stops ? 0.1f : 1) << c.hurtIndexes << " " << c.hurtIndex;
        // While a hit-stop runs another hit neither reports nor slows time again.
        step->PlayActionPoint(c.hurtIndex);
        EXPECT_TRUE(mSent->TakeCustoms().empty());
        // Eight frames of 0.03 make 0.24 s, just past the 0.2 s stop. Measured in time slowed to a
        // tenth, the stop would still be running.
        Frame(8, 0.03);
        EXPECT_EQ(Time::Scale(), 1) << "after 0.2 s of real time";
        step->RemoveSelf();
    }
}

// The cast index is fixed at the moment of the hit, and the waiting report outlives both the
// removal of its step and the reuse of that object.
TEST_F(HitStopTest, ADelayedResumeReportsTheCastOfItsHitEvenWhenTheCasterCastsAnotherByThen) {
    const Shared<SkillInfo> skill = AreaSkill(30, "Skill_AOE1", 100);
    const Shared<SkillStepInfo> row = SkillData::mSkillStepInfoDic[30];
    row->mActionStop = 0.1f;
    row->mActionStopContinue = 0.2f;
    row->mActionSendDelay = 0.5f;

    // The caster's cast index, which the report names, is not the one the step was started with.
    const Shared<ISkillStep> first = Start(skill, mRole, 41);
    mRole->SkillComponent->SkillIndex = 941;
    first->PlayActionPoint(-1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(mSent->TakeCustoms().empty()) << "the report waits";
    first->RemoveSelf();
    const Shared<ISkillStep> second = Start(skill, mRole, 42);
    mRole->SkillComponent->SkillIndex = 942;
    ASSERT_EQ(second, first) << "the same object, serving the next cast";
    Frame(8, 0.03);
    ASSERT_EQ(Time::Scale(), 1);
    // The pending report holds back the next hit's report and its hit-stop alike.
    second->PlayActionPoint(-1);
    EXPECT_EQ(Time::Scale(), 1);
    // With the 0.24 s before, these frames bring the total to 0.54 s, past the 0.5 s delay. Only
    // the first hit's report arrives, under index 941 although the caster is now at 942.
    Frame(10, 0.03);
    EXPECT_THAT(mSent->TakeCustoms(), ElementsAre("206 941L"));
    // No timer is left, so the second hit did not queue a report of its own for later.
    EXPECT_FALSE(mTimers->HasTimer("TimerID_TimeScaleResume"));
}

TEST_F(StepTest, TheFactoryMakesTheFirstStepOfEachTypeAndReusesTheOldestFinishedOne) {
    // Pointers are stored because std::type_info cannot be copied. For types made of several
    // stages, the expected class is the first stage.
    const std::pair<const char*, const std::type_info*> types[] = {
        {"Skill_Parabola", &typeid(Common_Skill_Parabola)},
        {"Skill_Remote1", &typeid(Common_Skill_Remote1)},
        {"Skill_Remote2", &typeid(Common_Skill_Remote2)},
        {"Skill_Remote3", &typeid(Common_Skill_Remote3)},
        {"Skill_Remote4", &typeid(Common_Skill_Remote4_Step_1)},
        {"Skill_Remote5", &typeid(Common_Skill_Remote5_Step_1)},
        {"Attack_Dash", &typeid(Common_Attak_Dash)},
        {"Skill_AOE1", &typeid(Common_Skill_AOE1)},
        {"Skill_DynamicAOE", &typeid(Common_Skill_DyanmicAOE)},
        {"Skill_MutiAOE", &typeid(Common_Skill_MutiAOE)},
        {"Skill_TargetAOE1", &typeid(Common_Skill_TargetAOE1)},
        {"Skill_MutiTargetAOE1", &typeid(Common_Skill_MutiTargetAOE1)},
        {"Skill_MutiDirection", &typeid(Common_Skill_MutiDirection)},
        {"Skill_MutiPositionAOE", &typeid(Common_Skill_MutiPositionAOE)},
        {"Skill_MutiPositionFlyAOE", &typeid(Common_Skill_MutiPositionFlyAOE)},
        {"Pallumo_Swordhand", &typeid(Pallumo_Swordhand_Step_1)},
        {"Pallumo_Gyrocore", &typeid(Pallumo_Gyrocore_Step_1)},
        {"Pallumo_DYGyrocore", &typeid(Pallumo_DYGyrocore_Step_1)},
        {"Pallumo_SAvatar", &typeid(Pallumo_SAvatar_Step_1)},
        {"Pallumo_Stunt", &typeid(Pallumo_Stunt_Step_1)},
        {"RoleSkill_Rotate", &typeid(RoleSkill_BrokenWater_Step_1)},
    };
    for (const auto& [type, kind] : types) {
        const Shared<ISkillStep> step = ISkillStep::CreateSkillStep(type, "", 1);
        ASSERT_TRUE(step) << type;
        // Dereferencing the step makes typeid give the dynamic type, and the match is exact: a
        // class derived from the expected one would fail.
        EXPECT_EQ(typeid(*step), *kind) << type;
    }
    // Names are matched whole and with case, so "skill_aoe1" does not find Skill_AOE1. An unknown
    // name gives an empty pointer, which callers must check.
    for (const char* none : {"", "Skill_Dynamic", "Skill_Dash", "skill_aoe1"}) {
        EXPECT_FALSE(ISkillStep::CreateSkillStep(none, "", 1)) << none;
    }

    const Shared<ISkillStep> older = ISkillStep::CreateSkillStep("Skill_AOE1", "", 1);
    const Shared<ISkillStep> newer = ISkillStep::CreateSkillStep("Skill_AOE1", "", 1);
    // The order of removal decides the order of reuse: the step that was freed first is handed out
    // first.
    mEffects->RemoveSkillStep(older);
    mEffects->RemoveSkillStep(newer);
    EXPECT_EQ(ISkillStep::CreateSkillStep("Skill_AOE1", "", 1), older);
    EXPECT_FALSE(older->IsPooled);
    EXPECT_EQ(ISkillStep::CreateSkillStep("Skill_AOE1", "", 1), newer);
    // Both freed steps are in use again by now, so the factory has to build a new object.
    const Shared<ISkillStep> made = ISkillStep::CreateSkillStep("Skill_AOE1", "", 1);
    EXPECT_NE(made, older);
    EXPECT_NE(made, newer);
}

TEST_F(StepTest, AScriptStartsAStepOfAFactoryTypeAsTheRunnerDoes) {
    AreaSkill(15, "Skill_Remote1", 0.1f);
    LuaEnvironment lua;
    lua.Globals().Set("role", Ref<IUnitObject>(mRole));
    lua.Globals().Set("effects", mEffects);
    // The index is set after OnInit and before the step is added, so it is in place by the first
    // tick. The int64 call makes the 64-bit value that the field holds.
    lua.Run(R"(
        local step = ISkillStep.CreateSkillStep("Skill_Remote1", "15", 1)
        step:OnInit(role, 15, 1)
        step.SkillIndex = int64(9)
        effects:AddSkillStep(step))",
            "start");
    ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
    // The conversion gives an empty pointer for any other class, so the assertion below also
    // proves which type the script got.
    const Shared<Common_Skill_Remote1> step = mEffects->SkillSteps()[0].As<Common_Skill_Remote1>();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Sender, mRole);
    EXPECT_EQ(step->SkillIndex, 9);
    EXPECT_TRUE(step->mStepInfo);
    Frame(5);
    EXPECT_FALSE(Running(step)) << "ticked and ended by the runner";
}

}  // namespace
}  // namespace kage
