// The ranged, staged ranged and dash steps, and the projectile step's flight and pooling: their clocks, their reports,
// their ends, and what their effects and hand-overs leave behind.
#include "combat/ranged_steps.h"

#include <cmath>

#include "combat/dash_steps.h"
#include "combat/i_parabola.h"
#include "combat/projectile_step.h"
#include "combat/staged_ranged_steps.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_transform.h"
#include "steps_fixture.h"
#include "unit/anim/animator_component.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts the kept messages whose text begins with `id`. The trailing space in the default "202 "
// matters: without it a message numbered 2020 would count as a 202 as well.
int Reports(const std::vector<std::string>& customs, std::string_view id = "202 ") {
    int count = 0;
    for (const std::string& line : customs) count += line.starts_with(id) ? 1 : 0;
    return count;
}

// The tests build their skill tables here, start steps, run frames and then read three things:
// which steps are still listed, which reports were sent, and how many effects are alive. Row ids
// follow from the skill id, so a test can change a row by number after the skill is built.
class RangedStepTest : public StepTest {
protected:
    RangedStepTest() {
        // The frame counts in these tests are worked out for 30 frames a second, so 0.3 s is 9
        // frames and 2 s is 60.
        Engine::SetTargetFrameRate(30);
        // Other units' effects come from the low-quality folder.
        for (const char* quality : {"Mid", "Low"}) {
            // The same three names exist in both folders, so an effect loads for the local player
            // and for other casters alike. The homing test reads the folder back in
            // "Prefab/Effect/Mid/Bolt".
            for (const char* name : {"Arrow", "Burst", "Bolt"})
                Template(std::string("Prefab/Effect/") + quality + "/" + name);
        }
        // Tests name effects by these row numbers: 70 is what `Ranged` gives every step, while 71
        // and 72 are set by hand where a second effect must be told apart from the first.
        Row(70, "Arrow", true, 5);
        Row(71, "Burst", true, 5);
        Row(72, "Bolt", true, 5);
        GiveModel(mRole);
    }
    // A skill of one step row per entry of `params`, each with a parameter row of the same id and the arrow as its
    // effect.
    Shared<SkillInfo> Ranged(int id, std::string_view type, std::initializer_list<float> exuteTimes) {
        std::vector<int> steps;
        // Skill 50 with three times gets rows 501, 502 and 503, which tests reach as `Param(503)`
        // or `StepOf(502)`. The scheme holds for up to nine steps; a tenth would take row 510, the
        // number just before the first row of skill 51.
        int row = id * 10;
        for (const float time : exuteTimes) {
            ++row;
            StepRow(row, row)->mSkillEffect = 70;
            ParamRow(row, time);
            steps.push_back(row);
        }
        const Shared<SkillInfo> skill = Skill(id, type);
        // The rows go into the slots in the order of the times, which makes the first time the
        // wind-up of a chain, the second its projectile and the third its impact.
        for (size_t slot = 0; slot < steps.size(); ++slot) skill->mSkillSteps[slot] = steps[slot];
        return skill;
    }
    // Hands out the shared row itself, so a value written through it is in the table for the casts
    // that follow.
    static Shared<SkillStepParamInfo> Param(int row) { return SkillData::mSkillStepParamInfoDic[row]; }
    static Shared<SkillStepInfo> StepOf(int row) { return SkillData::mSkillStepInfoDic[row]; }
    // Counts the effect components found in the scene. The tests read 0 as every projectile having
    // gone back to the pool and every timed effect having expired.
    int LiveEffects() const { return SceneObject::FindComponents<ISkillEffect>().Count(); }

    // An animator on the unit's model whose base layer has these looping states.
    static void GiveAnimator(const Ref<IUnitObject>& unit, List<std::string> states) {
        const auto controller = MakeShared<AnimatorController>();
        controller->name = "Body";
        AnimatorLayer layer;
        for (const std::string& state : states) layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        const Ref<SceneObject> model = unit->ModelObject ? unit->ModelObject : GiveModel(unit);
        model->AddComponent<Animator>()->SetController(controller);
        unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
        unit->AnimatorComponent->UnitObject = unit;
        unit->AnimatorComponent->Init();
    }
    // Updating by zero seconds lets the animator take up the state without time passing, so the
    // next frame of the steps already sees it and no clip time is spent.
    static void Enter(const Ref<IUnitObject>& unit, std::string_view state) {
        unit->AnimatorComponent->mAnimator->Play(state, 0);
        unit->AnimatorComponent->mAnimator->Update(0);
    }
};

// A projectile flies at its speed at any frame rate; the clock and the end follow scaled time.
TEST_F(RangedStepTest, StraightProjectilesFlyAtTheirSpeedAndReportEveryFrameForTheLocalPlayerOnly) {
    struct Case {
        const char* type;
        double frameSeconds;
        int frames;      // frames until the step has ended
        float distance;  // flown in all
    };
    // The distance is read one frame before the end, so it is speed times frame time times one
    // frame less than the count: 7 frames of 30 / 8 make 26.25, and 63 frames of 30 / 64 make
    // 29.53125.
    const Case cases[] = {
        {"Skill_Remote1", 1.0 / 30, 30, 29},    // 30 fps: FlySpeed 30 a second over one second, less the last frame
        {"Skill_Remote1", 1.0 / 8, 8, 26.25f},  // as far at 8 fps, and at 64, in frames that the clock sums exactly
        {"Skill_Remote1", 1.0 / 64, 64, 29.53125f},
        {"Skill_Remote2", 1.0 / 30, 30, 29},
    };
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    GiveModel(other);
    int id = 10;
    for (const Case& c : cases) {
        const Shared<SkillInfo> skill = Ranged(++id, c.type, {1});
        Param(id * 10 + 1)->mFlySpeed = 30;
        // The same skill is cast by the local player and by another one. The flight must be the
        // same for both; the reports must differ.
        for (const Ref<IUnitObject>& caster : {Ref<IUnitObject>(mRole), Ref<IUnitObject>(other)}) {
            // Drops what earlier casts sent, so the count at the end of the pass belongs to this
            // cast.
            mSent->TakeCustoms();
            const Shared<ISkillStep> step = Start(skill, caster, 9);
            // The two step types share no base with an `mEffect` field used here, so the cast that
            // fits decides where the projectile is read from.
            const Ref<SceneObject> arrow = step.As<Common_Skill_Remote1>() ? step.As<Common_Skill_Remote1>()->mEffect
                                                                           : step.As<Common_Skill_Remote2>()->mEffect;
            ASSERT_TRUE(arrow) << "a template served at once arrives within the start";
            const Vector3 start = arrow->Transform()->Position();
            // Stops one frame short because the projectile goes back to the pool when the step
            // ends, after which its position no longer tells how far it flew.
            for (int frame = 0; frame < c.frames - 1; ++frame) Frame(1, c.frameSeconds);
            EXPECT_TRUE(Running(step)) << c.type;
            const float flown = Vector3::Distance(start, arrow->Transform()->Position());
            Frame(1, c.frameSeconds);
            EXPECT_FALSE(Running(step)) << c.type << " ends at its execute time";
            EXPECT_NEAR(flown, c.distance, 0.01f) << c.type << " at " << c.frameSeconds;
            // One report for each frame up to and including the last, so 30, 8 or 64 for the local
            // player and none for the other caster.
            EXPECT_EQ(Reports(mSent->TakeCustoms()), caster == mRole ? c.frames : 0) << c.type;
        }
    }
    EXPECT_EQ(LiveEffects(), 0) << "every projectile back in the pool";
}

TEST_F(RangedStepTest, AStepWhoseExecuteTimeIsZeroReportsOnceAndOneWithoutItsRowsNotAtAll) {
    // With an execute time of 0 the first frame is also the last, yet it must still send its one
    // report.
    const Shared<ISkillStep> once = Start(Ranged(20, "Skill_Remote1", {0}), mRole, 5);
    Frame();
    EXPECT_FALSE(Running(once));
    EXPECT_EQ(Reports(mSent->TakeCustoms()), 1);

    for (const char* type : {"Skill_Remote1", "Skill_Remote2", "Skill_Remote3", "Skill_Remote4", "Skill_Remote5",
                             "Skill_Parabola", "Attack_Dash"}) {
        // Step row 9999 does not exist yet, so the first start finds no step row. Adding it with
        // parameter row 8888, which is absent too, moves the second start on to the other missing
        // row.
        const Shared<SkillInfo> skill = Skill(21, type, {9999});
        const Shared<ISkillStep> step = Start(skill, mRole, 5);
        Frame();
        EXPECT_FALSE(Running(step)) << type << " without its step row";
        StepRow(9999, 8888);
        const Shared<ISkillStep> again = Start(skill, mRole, 5);
        Frame();
        EXPECT_FALSE(Running(again)) << type << " without its parameter row";
        // The row has to go again, or the next type's first start would find it and the missing
        // step row would be tested for the first type alone.
        SkillData::mSkillStepInfoDic.Remove(9999);
    }
    // None of the fourteen starts, two for each of the seven types, may leave a message, an effect
    // or a listed step behind.
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    EXPECT_EQ(LiveEffects(), 0);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
}

// A projectile that arrives after its step ended, and the step object was taken again in the same frame, goes back
// to the pool; the new cast keeps only its own.
TEST_F(RangedStepTest, ALateProjectileOfAnEndedUseGoesBackToThePool) {
    // The shelf now holds loaded projectiles back until `Deliver`, which lets a step end while its
    // own is still on the way.
    mShelf->later = true;
    // (The wind-ups of the chains play effects that expire by their own time.)
    for (const char* type : {"Skill_Remote1", "Skill_Remote2", "Skill_Remote3"}) {
        // The last digit of the type name picks the skill id, giving 31, 32 and 33, so the three
        // passes do not share rows.
        const int id = 30 + static_cast<int>(std::string_view(type).back() - '0');
        const Shared<SkillInfo> skill = Ranged(id, type, {0.01f, 0.01f});
        const Shared<ISkillStep> first = Start(skill, mRole);
        // Two frames are about 0.067 s, well past the execute time of 0.01 s.
        Frame(2);
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << type << " ends at its time while its projectile loads";
        const Shared<ISkillStep> second = Start(skill, mRole);
        // The pool hands the ended object straight back. The pointer is therefore the same for
        // both uses and cannot tell which of them asked for a late projectile.
        EXPECT_EQ(first, second) << type;
        // Both requests are answered here, the one of the ended use and the one of the running
        // use. At most the latter may stay in the scene.
        mShelf->Deliver();
        EXPECT_LE(LiveEffects(), 1) << type << ": the late one is back";
        Frame(3);
        EXPECT_EQ(LiveEffects(), 0) << type;
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << type;
    }
}

// The first stage's projectile that arrives once the second has been asked for is not adopted.
TEST_F(RangedStepTest, TheHomingStepGivesBackAFirstStageProjectileThatComesAfterTheSwitch) {
    const Shared<SkillInfo> skill = Ranged(45, "Skill_Remote3", {2});
    // A switch time of 0 makes the step ask for its second stage in the first frame, while the
    // arrow of the first stage is still loading.
    Param(451)->NextStepTime = 0;
    StepOf(451)->mSkillEffect1 = 72;
    mShelf->later = true;
    const Shared<Common_Skill_Remote3> step = Start<Common_Skill_Remote3>(skill, mRole);
    Frame();
    ASSERT_EQ(mShelf->pending.Count(), 2) << "both stages requested before either came";
    // The second stage's comes first.
    std::swap(mShelf->pending[0], mShelf->pending[1]);
    mShelf->Deliver();
    EXPECT_EQ(LiveEffects(), 1);
    // The Bolt of row 72 arrived first and must stay the step's projectile when the Arrow of row
    // 70 comes after it; one live effect shows that the Arrow was given back.
    ASSERT_TRUE(step->mEffect);
    EXPECT_EQ(step->mEffect->Name(), "Prefab/Effect/Mid/Bolt");
    mEffects->RemoveSkillStep(step);
    EXPECT_EQ(LiveEffects(), 0);
}

// A pooled projectile arrives within the start; a hit at the launch ends the step before its starter lists it.
TEST_F(RangedStepTest, APointBlankHitWithinTheStartLeavesTheStepOnlyInItsFreeList) {
    const Shared<SkillInfo> skill = Ranged(46, "Skill_Parabola", {5});
    // The target stands 1.2 in front of the caster, close enough for the projectile to hit as soon
    // as it is launched.
    const Ref<NpcObject> target = Unit<NpcObject>("Target", ObjID{5, 1}, {0, 0, 1.2f});
    // The step is taken by hand instead of through `Start`, because its target and greatest
    // distance have to be set before `OnInit` launches the projectile.
    const Shared<Common_Skill_Parabola> step = ISkillStep::Take<Common_Skill_Parabola>();
    step->mFollowTarget = target;
    step->mMaxDistance = 10;
    step->SkillIndex = 3;
    step->OnInit(mRole, skill->mSkillId, 1);
    // The step has already ended inside `OnInit`. Listing it now would leave a pooled object among
    // the running steps, so the call must not add it.
    mEffects->AddSkillStep(step);
    EXPECT_TRUE(step->IsPooled);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    EXPECT_EQ(Reports(mSent->TakeCustoms()), 1);
    // The first take gets the ended step back and the second must get a different one. Had it been
    // filed twice, two later casts would share a single object.
    EXPECT_EQ(ISkillStep::Take<Common_Skill_Parabola>(), step);
    EXPECT_EQ(ISkillStep::Take<Common_Skill_Parabola>() == step, false) << "filed once";
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(RangedStepTest, TheHomingStepSwitchesStagesHitsWithinItsRangeAndReportsOnce) {
    const Shared<SkillInfo> skill = Ranged(40, "Skill_Remote3", {2});
    const Shared<SkillStepParamInfo> param = Param(401);
    // The target is 6 away and is hit within 1, so about ten frames at half a unit each bring the
    // projectile there. That is far below the 60 frames of the execute time and leaves room under
    // the limit of 20.
    param->mFlySpeed = 15;  // half a unit a frame
    param->NextStepTime = 0.1f;
    param->RangeParam = "1";
    param->ShakeCamera = "0.5,3";
    StepOf(401)->mSkillEffect1 = 72;
    StepOf(401)->mSkillEffect2 = 71;
    const Ref<NpcObject> target = Unit<NpcObject>("Target", ObjID{5, 1}, {0, 0, 6});

    mEffects->PlaySkill(mRole, skill, 77, target, {}, 4);
    const Shared<Common_Skill_Remote3> step = mEffects->SkillSteps()[0].As<Common_Skill_Remote3>();
    ASSERT_TRUE(step);
    EXPECT_EQ(step->mShakeId, 3) << "the local player's cast shakes";
    const Ref<SceneObject> stageOne = step->mEffect;
    ASSERT_TRUE(stageOne);
    // The switch time of 0.1 s is three frames, so the fourth is past it whichever way the clock
    // rounds.
    Frame(4);
    EXPECT_NE(step->mEffect, stageOne) << "the second stage flies from past its time";
    EXPECT_EQ(LiveEffects(), 1) << "the first stage's projectile went back";
    int frames = 0;
    // The cap of 60 frames, the whole execute time, keeps a step that fails to end from hanging
    // the test.
    while (Running(step) && frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(Running(step));
    EXPECT_LT(frames, 20) << "it met the target before its execute time";
    EXPECT_EQ(Reports(mSent->TakeCustoms()), 1);

    // Another caster, whose target vanishes: it flies on, ends at its time, and reports nothing.
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    mEffects->PlaySkill(other, skill, 78, target, {}, 4);
    const Shared<Common_Skill_Remote3> others = mEffects->SkillSteps()[0].As<Common_Skill_Remote3>();
    EXPECT_EQ(others->mShakeId, 0);
    // Without a transform the target has no position left to home in on, though the object itself
    // is still held by the test.
    target->SetTransform(nullptr);
    // Two seconds are 60 frames: after 59 the step still runs, and after two more it must be over.
    // The extra frame covers rounding in the summed clock.
    Frame(59);
    EXPECT_TRUE(Running(others));
    Frame(2);
    EXPECT_FALSE(Running(others));
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
    Frame(200);
    EXPECT_EQ(LiveEffects(), 0) << "end effects expire, projectiles go back";
}

TEST_F(RangedStepTest, StagedChainsHandOverInOneFrameAndAProjectileThatNeverComesStillEnds) {
    // Wind-up 0.5 s handing over at once, projectile 0.3 s, impact 0.4 s reporting at 0.1 and 0.1 (two frames).
    const Shared<SkillInfo> four = Ranged(50, "Skill_Remote4", {0.5f, 0.3f, 0.4f});
    Param(503)->mSendTime = "0.1,0.1";
    // The cast index 6 is given to the wind-up and checked on the projectile step, which shows
    // that the hand-over carries it along.
    const Shared<ISkillStep> windUp = Start(four, mRole, 6);
    Frame();
    ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
    const Shared<ISkillStep> flight = mEffects->SkillSteps()[0];
    EXPECT_TRUE(flight.As<Common_Skill_Remote4_Step_2>()) << "the wind-up handed over and ended in its first frame";
    EXPECT_EQ(flight->SkillIndex, 6);
    EXPECT_EQ(flight->UUID, 0);
    // The flight takes 0.3 s, or 9 frames, so ten frames reach the impact without running through
    // its 12.
    Frame(10);
    ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
    const Shared<Common_Skill_Remote4_Step_3> impact = mEffects->SkillSteps()[0].As<Common_Skill_Remote4_Step_3>();
    ASSERT_TRUE(impact) << "the projectile reached its time and the impact began";
    EXPECT_EQ(impact->mTarget, ObjID::zero);
    Frame(12);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    // The two send times are equal, but one frame sends one report, so the second goes out a frame
    // later and neither is lost.
    EXPECT_EQ(Reports(mSent->TakeCustoms()), 2) << "both send times, on two frames";

    // A wind-up whose end comes before its hand-over plays only itself.
    Param(501)->NextStepTime = 0.6f;
    Start(four, mRole);
    // Twenty frames outlast the wind-up of 15. Had the projectile started as well, its step would
    // show up in the list or its impact in the reports.
    Frame(20);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());

    // A projectile without an effect row ends at its time and hands nothing on.
    Param(501)->NextStepTime = 0;
    const Shared<SkillInfo> five = Ranged(51, "Skill_Remote5", {0.5f, 0.3f});
    // Row 512 is the projectile step of skill 51, and row 502 that of skill 50. Both lose their
    // effect, so no projectile can arrive for either chain.
    StepOf(512)->mSkillEffect = 0;
    StepOf(502)->mSkillEffect = 0;
    Start(four, mRole);
    Start(five, mRole);
    Frame(12);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());

    // A caster that dies during the wind-up ends the chain before its projectile.
    Param(501)->NextStepTime = 0.2f;
    // The projectile gets its effect back, so that the caster's death is the one thing left that
    // can stop the chain.
    StepOf(502)->mSkillEffect = 70;
    Start(four, mRole);
    Frame();
    // A unit without its server object counts as dead. The hand-over is due after 0.2 s, about six
    // frames, so death comes first.
    mRole->DataObject = nullptr;
    Frame(10);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    Frame(200);
    EXPECT_EQ(LiveEffects(), 0) << "the wind-up and impact effects expire by their own time";
}

TEST_F(RangedStepTest, AReusedImpactStartsWithNoSendTimesOfItsLastUse) {
    // The impact lasts 0.1 s. Of its send times 0.05 falls inside that, while 0.2 and 0.3 are
    // still waiting when it ends and would stay in the pooled object if nothing cleared them.
    const Shared<SkillInfo> four = Ranged(52, "Skill_Remote4", {0.5f, 0.05f, 0.1f});
    Param(523)->mSendTime = "0.05,0.2,0.3";
    Start(four, mRole);
    Frame(8);
    EXPECT_EQ(Reports(mSent->TakeCustoms()), 1) << "the impact ended before its later send times";
    Param(523)->mSendTime = "0.05";
    Start(four, mRole);
    Shared<Common_Skill_Remote4_Step_3> impact;
    // Runs frame by frame and stops at the first one that lists the impact, before the step has
    // used up the send time that is to be read.
    for (int frame = 0; frame < 10 && !impact; ++frame) {
        Frame();
        if (!mEffects->SkillSteps().IsEmpty()) impact = mEffects->SkillSteps()[0].As<Common_Skill_Remote4_Step_3>();
    }
    ASSERT_TRUE(impact);
    EXPECT_THAT(impact->mSendTime, ElementsAre(0.05f));
    EXPECT_EQ(impact->mRangeIndex, 0);
}

TEST_F(RangedStepTest, TheAttackDashPlaysItsActionForOtherPlayersAndEndsPastItsTime) {
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    GiveAnimator(other, {"Idle", "Dash"});
    GiveAnimator(mRole, {"Idle", "Dash"});
    const Shared<SkillInfo> dash = Ranged(60, "Attack_Dash", {0});
    const Shared<ISkillStep> mine = Start(dash, mRole);
    const Shared<ISkillStep> theirs = Start(dash, other);
    // `Step` advances the engine and the animators but not the skill steps, so both dashes are
    // still there with their effects. The `OnUpdate` below is the one that ends them.
    Step(1);
    EXPECT_TRUE(other->AnimatorComponent->IsCurrentState("Dash"));
    EXPECT_FALSE(mRole->AnimatorComponent->IsCurrentState("Dash")) << "the local player's dash plays elsewhere";
    EXPECT_EQ(LiveEffects(), 2);
    mEffects->OnUpdate();
    EXPECT_FALSE(Running(mine));
    EXPECT_FALSE(Running(theirs));

    // Effect row 99 does not exist. The step must log this and go on instead of failing on the
    // missing row.
    StepOf(601)->mSkillEffect = 99;
    mLog.Clear();
    Start(dash, other);
    EXPECT_TRUE(mLog.Contains("PlayEffect null:99"));
}

TEST_F(RangedStepTest, TheDashStrikeFollowsItsAnimatorAndAStaleWindUpNeverHandsOver) {
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    GiveAnimator(other, {"Idle", "Skill2_1", "Skill2_2", "Skill2_3"});
    // The type is left empty because this test takes the first step by hand. Rows 611, 612 and 613
    // belong to the wind-up, the run and the strike.
    const Shared<SkillInfo> strike = Ranged(61, "", {0, 0, 2});
    StepOf(611)->mSkillAction = "Skill2_1";
    // The empty pieces around the semicolons must be dropped. Of the two real entries the first
    // becomes the current one at once and the second waits in the list.
    Param(613)->HurtParams = ";0.2,1,2,0,0,0;;0.5,1,2,0,0,0;";
    const auto startWindUp = [&] {
        const Shared<Common_Skill_Dash_Step_1> step = ISkillStep::Take<Common_Skill_Dash_Step_1>();
        step->OnInit(other, strike->mSkillId, 1);
        mEffects->AddSkillStep(step);
        return step;
    };

    const Shared<Common_Skill_Dash_Step_1> windUp = startWindUp();
    // The wind-up's execute time is 0, so 30 frames would have ended it long ago if it kept to a
    // clock.
    Frame(30);
    EXPECT_TRUE(Running(windUp)) << "no time limit: it waits for the run";
    Enter(other, "Skill2_2");
    Frame();
    ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
    const Shared<ISkillStep> run = mEffects->SkillSteps()[0];
    EXPECT_TRUE(run.As<Common_Skill_Dash_Step_2>());
    Frame(5);
    EXPECT_TRUE(Running(run)) << "another caster's run never strikes by itself";
    Enter(other, "Skill2_3");
    Frame();
    const Shared<Common_Skill_Dash_Step_3> hit = mEffects->SkillSteps()[0].As<Common_Skill_Dash_Step_3>();
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->mParamsList, ElementsAre("0.5,1,2,0,0,0"));
    EXPECT_EQ(hit->mCurrentParam, "0.2,1,2,0,0,0");
    // Six frames are 0.2 s, when the first entry is due; nine are 0.3 s and change nothing;
    // sixteen are 0.53 s, past the 0.5 s of the second, which leaves no current entry.
    Frame(6);
    EXPECT_EQ(hit->mCurrentParam, "0.5,1,2,0,0,0") << "the first entry ran at 0.2 s";
    Frame(3);
    EXPECT_EQ(hit->mCurrentParam, "0.5,1,2,0,0,0");
    Frame(7);
    EXPECT_EQ(hit->mCurrentParam, "");
    // The strike's execute time is 2 s, but its caster is back in "Idle" after little more than
    // half a second, and that alone ends it.
    Enter(other, "Idle");
    Frame();
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());

    // A cast cut off during its wind-up: back in "Idle" it ends; and a newer wind-up of the caster ends an older one.
    const Shared<Common_Skill_Dash_Step_1> cut = startWindUp();
    // The caster is in "Idle" when the cast begins. The wind-up's action gets time to start first,
    // so that the "Idle" entered below is a return and not the state it set out from.
    Step(1);
    Frame();
    Enter(other, "Idle");
    Frame();
    EXPECT_FALSE(Running(cut));
    const Shared<Common_Skill_Dash_Step_1> older = startWindUp();
    const Shared<Common_Skill_Dash_Step_1> newer = startWindUp();
    EXPECT_FALSE(Running(older));
    EXPECT_TRUE(Running(newer));
    Enter(other, "Skill2_2");
    Frame();
    EXPECT_EQ(mEffects->SkillSteps().Count(), 1) << "one run, not two";
    // A run that reaches "Idle" ends without a strike.
    Enter(other, "Idle");
    Frame();
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
}

TEST_F(RangedStepTest, TheProjectileEndsAtItsDistanceAndItsArcStopsWithIt) {
    const Shared<SkillInfo> skill = Ranged(80, "Skill_Parabola", {5});
    const Shared<SkillStepParamInfo> param = Param(801);
    param->mFlySpeed = 30;
    param->mFlyHeight = 5;
    param->mRotateX = 30;
    param->mHurtRange = "2,2,3";
    param->mIsFollow = true;
    // Follow picks the straight flight and no follow the arc. The flag is set on the row before
    // `OnInit`, and the distances are set on the step by then too.
    const auto start = [&](bool follow, float maxDistance) {
        param->mIsFollow = follow;
        const Shared<Common_Skill_Parabola> step = ISkillStep::Take<Common_Skill_Parabola>();
        step->mEndPos = {0, 0, 20};
        step->mDiatancePer = std::nanf("");  // a caster without a greatest distance
        step->mMaxDistance = maxDistance;
        step->OnInit(mRole, skill->mSkillId, 1);
        mEffects->AddSkillStep(step);
        return step;
    };
    // Straight flight: a unit a frame, so ten units take ten frames.
    const Shared<Common_Skill_Parabola> straight = start(true, 10);
    // The sizes are halved: 2 gives 1 for the width and the 3 at the end of "2,2,3" gives 1.5 for
    // the height.
    EXPECT_EQ(straight->mHurtRangeW, 1);
    EXPECT_EQ(straight->mHurtRangeH, 1.5f);
    EXPECT_EQ(straight->mFlyHeight, 0) << "a share that is no number counts as 0";
    // Nine frames cover 9 of the 10 units. Two more go past the distance even if the summed steps
    // fall slightly short of 10.
    Frame(9);
    EXPECT_TRUE(Running(straight));
    Frame(2);
    EXPECT_FALSE(Running(straight));

    // On the arc a unit a second; the step ends first, and the arc must not fly on with the pooled instance.
    const Shared<Common_Skill_Parabola> arc = start(false, 100);
    const Ref<SceneObject> effect = arc->mEffect;
    ASSERT_TRUE(effect);
    const Ref<IParabola> flight = effect->GetComponent<IParabola>();
    ASSERT_TRUE(flight);
    EXPECT_TRUE(flight->mFlying);
    Frame(30);
    // After a second the arc has covered about 1, where the straight flight covers that in one
    // frame with the same fly speed. The greatest distance of 100 is therefore far off when the
    // step is removed.
    EXPECT_NEAR(flight->mCurDistance, 1, 0.1f);
    param->ExuteTime = 0;
    mEffects->RemoveSkillStep(arc);
    EXPECT_FALSE(flight->mFlying);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(RangedStepTest, TheBallisticMoverFliesItsCurveAndLandsAtOnceWithoutTime) {
    const Ref<SceneObject> ball = SceneObject::Create("Ball");
    const Ref<Parabola> mover = ball->AddComponent<Parabola>();
    mover->pointA = {0, 10, 0};
    mover->pointB = {6, 0, 0};
    Step(1);
    // Six units across at 2 a second make a flight of three seconds. The vertical speed starts
    // upwards although the end lies 10 lower, because the fall during those seconds has to be made
    // up for.
    EXPECT_NEAR(mover->speed.x, 2, 1e-4f);
    EXPECT_NEAR(mover->speed.y, 4.1667f, 1e-3f);
    // The mover switches itself off on landing, which ends the loop. The cap keeps a mover that
    // misses its end from running for ever.
    for (int frame = 0; frame < 600 && mover->Enabled(); ++frame) Step(1);
    EXPECT_FALSE(mover->Enabled());
    EXPECT_LT(ball->Transform()->Position().y, 0.5f);

    const Ref<Parabola> still = SceneObject::Create("Still")->AddComponent<Parabola>();
    still->pointB = {3, 1, 0};
    // No speed can be worked out from a flight time of 0, so the mover must put the object on
    // `pointB` and switch off in its first step.
    still->time = 0;
    Step(1);
    EXPECT_FALSE(still->Enabled());
    EXPECT_EQ(still->Object()->Transform()->Position(), Vector3(3, 1, 0));
}

}  // namespace
}  // namespace kage
