// The ranged steps against a registry of real units: the projectile's hit box and its point-blank hit, the projectile
// that stops at the first unit and hands its impact the unit, the piercing projectile's checks, and the dash strike's
// run of the local player.
#include "combat/dash_steps.h"
#include "combat/projectile_step.h"
#include "combat/staged_ranged_steps.h"
#include "config/world/npc_data.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "resources/pool_manager.h"
#include "shapes_fixture.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A hit circle of radius 2 as shape 1.
class RangedHitTest : public ShapeTest {
protected:
    // Range rows name this circle by its id, so a test turns it on by setting RangeParam to "1".
    RangedHitTest() { Range(1, SkillRangeType_CircleTarget, "0", "2", ""); }
    // The NPC table is static, and an entry left in it would change the hit radius of units in
    // later tests.
    ~RangedHitTest() override { NpcData::mNpcDic.Clear(); }

    // Skill `id` whose steps are rows id*10+1, +2, ... each with its parameter row, of `exuteTime` seconds.
    static Shared<SkillInfo> Skill(int id, int steps, float exuteTime) {
        const auto skill = MakeShared<SkillInfo>();
        skill->mSkillId = id;
        for (int step = 0; step < steps; ++step) {
            // Skill 42 with three steps gets the rows 421, 422 and 423. Tests use these numbers to
            // reach a row, so the formula must not change without them.
            const int rowId = id * 10 + step + 1;
            skill->mSkillSteps[step] = rowId;
            const auto row = MakeShared<SkillStepInfo>();
            row->mSkillStep = rowId;
            row->mSkillStepParamId = rowId;
            SkillData::mSkillStepInfoDic[rowId] = row;
            const auto param = MakeShared<SkillStepParamInfo>();
            param->Id = rowId;
            param->ExuteTime = exuteTime;
            param->mActionSpeedRatio = -1;
            // The default box is 2 by 2 across and 3 long, centred on the hit point: 1 to each
            // side, 1 up and 1.5 ahead and behind.
            param->mHurtRange = "2,2,3";
            SkillData::mSkillStepParamInfoDic[rowId] = param;
        }
        SkillData::mSkillInfoDic[id] = skill;
        return skill;
    }
    // Hands out the stored row itself, so writing through the result changes what steps read.
    // Skill has to run first to put the row there, and changes belong before Begin.
    static Shared<SkillStepParamInfo> Param(int row) { return SkillData::mSkillStepParamInfoDic[row]; }
    // A projectile instance facing +z with its hit point at its root.
    static Ref<SceneObject> Projectile() {
        const Ref<SceneObject> made = SceneObject::Create("Projectile");
        SceneObject::Create("HurtTrans", made->Transform());
        return made;
    }
    template <class T>
    Shared<T> Begin(int skillId, int step) {
        const Shared<T> made = ISkillStep::Take<T>();
        // Set before OnInit and chosen to be easy to spot: later checks look for this 9 in the
        // impact step and in the message to the server.
        made->SkillIndex = 9;
        made->OnInit(mRole, skillId, step);
        // From here the manager updates the step, and whether SkillSteps still contains it tells
        // the tests if it is running.
        mEffects->AddSkillStep(made);
        return made;
    }
    void Frame(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            mEffects->OnUpdate();
        }
    }
    int Reports() {
        int count = 0;
        // TakeCustoms also empties the recorder, so each call counts only the reports since the
        // last take.
        for (const std::string& line : mSent->TakeCustoms()) count += line.starts_with("202 ") ? 1 : 0;
        return count;
    }

    // These initializers use mLaunch, which the base class must have set up before them.
    Ref<PoolManager> mPool = mLaunch->AddComponent<PoolManager>();
    Ref<EffectManager> mEffects = mLaunch->AddComponent<EffectManager>();
    Shared<RecordingSender> mSent = RecordingSender::Install();
};

TEST_F(RangedHitTest, TheProjectilesBoxHasStrictBoundsAndAnNpcsHitRadiusWinsOverIt) {
    const auto wide = MakeShared<NpcItem>();
    wide->HitRadius = 2;
    // Only units created with config id 77 get this radius of 2; the others, with id 0, are
    // measured by the box.
    NpcData::mNpcDic.Set(77, wide);
    struct Case {
        Vector3 monster;  // the projectile's hit point stands at (0, 0, 5), flying along +z
        int64_t configId;
        bool hit;
    };
    // The hit point is at z = 5, so the box spans 3.5 to 6.5 along the flight and -1 to 1 across.
    // A unit exactly on a bound is outside. With the NPC radius the distance alone decides: 1.8 is
    // within 2, while the unit at z = -1 is 6 away.
    const Case cases[] = {
        {{0.9f, 0, 3.6f}, 0, true},   // 0.9 aside, 1.4 behind
        {{1.0f, 0, 3.6f}, 0, false},  // on the side bound
        {{0, 0, 3.5f}, 0, false},     // on the end bound
        {{0, 1.0f, 5}, 0, false},     // on the upper bound
        {{0, 0, -1}, 77, false},      // behind the caster, far from the projectile
        {{1.8f, 0, 5}, 77, true},     // outside the box, within the NPC's hit radius
        {{0.5f, 0, 25}, 0, false},    // inside the box but beyond the caster's reach of 20
    };
    Skill(40, 1, 5);
    uint32_t n = 10;
    for (const Case& c : cases) {
        const Ref<IUnitObject> monster = Monster(++n, c.monster, c.configId);
        const Shared<Common_Skill_Parabola> step = Begin<Common_Skill_Parabola>(40, 1);
        const Ref<SceneObject> projectile = Projectile();
        // Completing the load also makes the point-blank check, which could end the step before
        // the box is tested. The assertion after it rules that out.
        step->LoadEffectComplete(projectile);
        ASSERT_TRUE(mEffects->SkillSteps().Contains(step)) << "nothing at the spawn point";
        // The projectile is placed by hand and CheckHurt is called directly, so neither speed nor
        // frame time has a part in the result.
        projectile->Transform()->SetPosition({0, 0, 5});
        projectile->Transform()->SetRotation(Quaternion::Identity());
        // Moves the projectile along with the far monster, so that the box does contain it and
        // only the caster's reach can turn it down.
        if (c.monster.z > 20) projectile->Transform()->SetPosition({0, 0, 25});
        EXPECT_EQ(step->CheckHurt(), c.hit ? monster : nullptr) << c.monster.x << "," << c.monster.z;
        mEffects->RemoveSkillStep(step);
        // The monster leaves and a tick passes before the next case, so that CheckHurt never has
        // two units to choose from.
        Leave(Id(n));
        Tick();
    }
}

TEST_F(RangedHitTest, AHomingLaunchAtATargetCloseInFrontHitsAtOnceAndOneBehindFlies) {
    Skill(41, 1, 5);
    const Ref<IUnitObject> ahead = Monster(20, {0, 0, 1.2f});
    const Shared<Common_Skill_Parabola> step = Begin<Common_Skill_Parabola>(41, 1);
    // The target must be set before the load completes, because the close hit is decided inside
    // that call, without any frame passing.
    step->mFollowTarget = ahead;
    step->LoadEffectComplete(Projectile());
    EXPECT_FALSE(mEffects->SkillSteps().Contains(step));
    const std::vector<std::string> sent = mSent->TakeCustoms();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], StartsWith("202 41L")) << sent[0];

    // The same distance of 1.2, now behind the caster, so only the direction differs from the
    // launch that hit.
    ahead->SetPosition({0, 0, -1.2f});
    const Shared<Common_Skill_Parabola> behind = Begin<Common_Skill_Parabola>(41, 1);
    behind->mFollowTarget = ahead;
    behind->LoadEffectComplete(Projectile());
    EXPECT_TRUE(mEffects->SkillSteps().Contains(behind));
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());
}

// A straight projectile at 30 a second, its box 1.2 long, launched 1 ahead of the caster at a monster 10 ahead.
class ProjectileAtAnyFrameRate : public RangedHitTest, public testing::WithParamInterface<int> {
protected:
    double FrameSeconds() const { return 1.0 / GetParam(); }
    // The registry is updated before the steps, so that a step tests its hits against the units as
    // they stand in this frame.
    void FrameOf(double seconds) {
        Step(1, seconds);
        mUnits->OnUpdate();
        mEffects->OnUpdate();
    }
};

// At 8 frames a second one frame covers 3.75 units, three times the length of the box. Tested only
// at the frame ends, from z = 1 the projectile would stand at 4.75, 8.5 and 12.25, and the box
// around the monster, 9.4 to 10.6, would never contain it.
TEST_P(ProjectileAtAnyFrameRate, FliesAtItsSpeedAndHitsTheMonsterInItsWay) {
    Skill(42, 1, 5);
    Param(421)->mFlySpeed = 30;
    Param(421)->mIsFollow = true;
    Param(421)->mHurtRange = "2,4,1.2";
    Monster(30, {0, 0, 10});
    const Shared<Common_Skill_Parabola> step = Begin<Common_Skill_Parabola>(42, 1);
    // Well past the monster, so the flight cannot run out before the hit.
    step->mMaxDistance = 40;
    const Ref<SceneObject> projectile = Projectile();
    step->LoadEffectComplete(projectile);
    // Read after the load, which puts the projectile at its launch place.
    const float from = projectile->Transform()->Position().z;
    FrameOf(FrameSeconds());
    EXPECT_NEAR(projectile->Transform()->Position().z - from, 30 * FrameSeconds(), 1e-3f) << "30 a second";
    // The monster's box meets it 8.4 to 9.6 on, in 0.28 to 0.32 seconds: a slow frame's long step is flown in
    // pieces, each tested, and does not pass over it.
    int frames = 1;
    // The limit is two seconds of frames at the given rate, so a projectile that never ends fails
    // the test instead of hanging it.
    while (mEffects->SkillSteps().Contains(step) && frames < 2 * GetParam()) {
        FrameOf(FrameSeconds());
        ++frames;
    }
    EXPECT_FALSE(mEffects->SkillSteps().Contains(step));
    const std::vector<std::string> sent = mSent->TakeCustoms();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], StartsWith("202 42L")) << sent[0];
    // The hit falls due by 0.32 seconds but is only seen once its frame has run, so one frame is
    // added. At 8 frames a second that gives 0.445, and the third frame ends at 0.375.
    EXPECT_LT(frames * FrameSeconds(), 0.32 + FrameSeconds());
}

INSTANTIATE_TEST_SUITE_P(RangedHitTest, ProjectileAtAnyFrameRate, testing::Values(8, 30, 60),
                         [](const testing::TestParamInfo<int>& rate) { return std::to_string(rate.param) + "Fps"; });

TEST_F(RangedHitTest, TheStoppingProjectileHandsItsImpactTheUnitAndThePlaceItStopped) {
    // The test starts at step 2, the flight on row 422, and step 3, the impact on row 423, is
    // created by the flight itself.
    Skill(42, 3, 1);
    Param(422)->RangeParam = "1";
    Param(423)->mSendTime = "0,0.1";
    const Ref<IUnitObject> monster = Monster(30, {0, 0, 6});
    const Shared<Common_Skill_Remote4_Step_2> flight = Begin<Common_Skill_Remote4_Step_2>(42, 2);
    flight->mEffect = Projectile();
    // 5 away from the monster with a circle of 2, so the first frame must find nobody. At z = 5
    // the distance is 1.
    flight->mEffect->Transform()->SetPosition({0, 0, 1});
    Frame();
    EXPECT_TRUE(mEffects->SkillSteps().Contains(flight)) << "nobody within 2 of the projectile";
    flight->mEffect->Transform()->SetPosition({0, 0, 5});
    Frame();
    ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
    const Shared<Common_Skill_Remote4_Step_3> impact = mEffects->SkillSteps()[0].As<Common_Skill_Remote4_Step_3>();
    ASSERT_TRUE(impact);
    // The impact keeps the unit's identifier, not a reference to the unit.
    EXPECT_EQ(impact->mTarget, monster->Ident);
    EXPECT_EQ(impact->mPos, Vector3(0, 0, 5));
    EXPECT_EQ(impact->SkillIndex, 9);
    Frame(5);
    const std::vector<std::string> sent = mSent->TakeCustoms();
    // One report for each of the impact's send times, 0 and 0.1, which the five frames cover.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], sent[1]) << "each send time reports the unit hit at the same place";
}

TEST_F(RangedHitTest, ThePiercingProjectileUsesUpASendTimeWithNobodyAndFliesOn) {
    Skill(43, 2, 1);
    Param(432)->RangeParam = "1";
    Param(432)->mSendTime = "0,0.2";
    const Ref<IUnitObject> monster = Monster(31, {0, 0, 20});
    const Shared<Common_Skill_Remote5_Step_2> flight = Begin<Common_Skill_Remote5_Step_2>(43, 2);
    flight->mEffect = Projectile();
    Frame();
    // The first send time is spent although the monster is 20 away, and no empty report goes out.
    EXPECT_EQ(flight->mRangeIndex, 1);
    EXPECT_EQ(Reports(), 0);
    // Now within the circle of 2, but the first send time does not come back. Only the one at 0.2
    // can still report, hence exactly one.
    monster->SetPosition({0, 0, 0.5f});
    Frame(6);
    EXPECT_EQ(flight->mRangeIndex, 2);
    EXPECT_EQ(Reports(), 1);
    EXPECT_TRUE(mEffects->SkillSteps().Contains(flight)) << "it does not stop at a hit";
}

TEST_F(RangedHitTest, TheLocalRunStrikesTellsTheServerOnceAndKeepsEachUnitOnce) {
    const auto controller = MakeShared<AnimatorController>();
    controller->name = "Body";
    AnimatorLayer layer;
    // The states loop, so none of them runs out while the test steps through its frames.
    for (const char* state : {"Idle", "Skill2_2", "Skill2_3"}) layer.states.Add({.name = state, .loop = true});
    controller->layers.Add(std::move(layer));
    const Ref<SceneObject> model = SceneObject::Create("Model", mRole->Transform());
    const Ref<Animator> animator = model->AddComponent<Animator>();
    animator->SetController(controller);
    mRole->AnimatorComponent = model->AddComponent<AnimatorComponent>();
    // The owner and the controller are both in place before Init is called.
    mRole->AnimatorComponent->UnitObject = mRole;
    mRole->AnimatorComponent->Init();
    animator->Play("Skill2_2", 0);
    // An update of zero seconds makes the state current without moving it on.
    animator->Update(0);

    Skill(44, 3, 2);
    Param(442)->RangeParam = "1";
    const Ref<IUnitObject> first = Monster(32, {0, 0, 1});
    const Shared<Common_Skill_Dash_Step_2> run = Begin<Common_Skill_Dash_Step_2>(44, 2);
    Frame();
    // Two lists with two jobs: mSendedTargets remembers the units already struck during the run,
    // and mNeedSendTargets holds those the latest check added.
    EXPECT_THAT(run->mSendedTargets, ElementsAre(first));
    EXPECT_THAT(run->mNeedSendTargets, ElementsAre(first));
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty()) << "nothing before the animator reports the strike";
    // A check in which the animator has not moved on yet finds the first unit again and a new one.
    const Ref<IUnitObject> second = Monster(33, {1, 0, 0});
    animator->Play("Skill2_2", 0);
    animator->Update(0);
    // Called directly and without a tick, so the animator stays in the state just set and the run
    // makes one more check.
    run->OnUpdate();
    EXPECT_THAT(run->mSendedTargets, ElementsAre(first, second));
    // The first unit is still in the circle but is already remembered, so only the new one is
    // listed.
    EXPECT_THAT(run->mNeedSendTargets, ElementsAre(second));
    Frame(3);
    const std::vector<std::string> sent = mSent->TakeCustoms();
    // Two checks found units, yet a single message goes out. It carries the skill id 44 and the
    // SkillIndex 9 given in Begin.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], StartsWith("203 44L 9L")) << sent[0];
    ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
    EXPECT_TRUE(mEffects->SkillSteps()[0].As<Common_Skill_Dash_Step_3>());
}

}  // namespace
}  // namespace kage
