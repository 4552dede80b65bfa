// Hit shapes over a registry of real units: the edges of each shape, whose list a search fills, and the steps that
// test several shapes before they report.
#include <cmath>

#include "combat/area_steps.h"
#include "combat/hero_steps.h"
#include "combat/swordhand_steps.h"
#include "fx/effect_manager.h"
#include "fx/effects_fixture.h"
#include "resources/pool_manager.h"
#include "shapes_fixture.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fight_component.h"

namespace kage {
namespace {

using testing::ElementsAre;

// Gives each test bare steps or fully configured ones on top of the registry the base fixture sets
// up. The rows go into the static SkillData tables, so each test picks its own ids.
class HitShapeTest : public ShapeTest {
protected:
    // Only the sender is set and OnInit is not called, so CheckTarget has nothing to work with but
    // the caster and the range row. It returns the interface type, through which the tests read
    // Receiver and mTargets.
    Shared<ISkillStep> StepOf(Ref<IUnitObject> caster) {
        const auto step = MakeShared<Common_Skill_AOE1>();
        step->Sender = caster;
        return step;
    }
    // A step of the skill `id`, whose one step row has `rangeParam` and a send time at once, started for the player.
    template <class T>
    Shared<T> Testing(int id, std::string rangeParam, std::string subParam = "") {
        // The lookup is a chain: skill row, then mSkillSteps[0], then the step row, then its
        // parameter row. One id serves at each link, so Testing(40, ...) writes key 40 into three
        // tables.
        const auto skill = MakeShared<SkillInfo>();
        skill->mSkillId = id;
        skill->mSubParam = std::move(subParam);
        skill->mSkillSteps[0] = id;
        SkillData::mSkillInfoDic[id] = skill;
        const auto stepRow = MakeShared<SkillStepInfo>();
        stepRow->mSkillStepParamId = id;
        SkillData::mSkillStepInfoDic[id] = stepRow;
        const auto param = MakeShared<SkillStepParamInfo>();
        param->ExuteTime = 1;
        // Two send times, at once and after half a second. The run time of 1 second is longer than
        // both, so the second one can still come due.
        param->mSendTime = "0,0.5";
        param->RangeParam = std::move(rangeParam);
        SkillData::mSkillStepParamInfoDic[id] = param;
        const auto step = MakeShared<T>();
        // The rows must be in the tables by now. Step 1 is the entry at index 0 of mSkillSteps,
        // since steps count from 1 here.
        step->OnInit(mRole, id, 1);
        return step;
    }
};

TEST_F(HitShapeTest, EachShapeHoldsItsEdges) {
    const float deg = 3.14159265f / 180;
    struct Case {
        SkillRangeType type;
        const char *p1, *p2, *p3;
        Vector3 at;
        Vector3 point;
        bool found;
    };
    // The unit at (4, 4, 0) separates disc from ball: it is 4 away on the ground but about 5.66 in
    // space, so radius 5 finds it only when height is ignored. (4, 2, 0) is about 4.47 away in
    // space and is inside. A sector of 90 reaches 45 degrees to either side, so 40 is in and 50 is
    // out. A rectangle 2 wide reaches 1 to either side, so 0.9 is in and 1.1 is out.
    const Case cases[] = {
        {SkillRangeType_CircleTarget, "2", "5", "", {3, 0, 0}, {}, true},  // a ring
        {SkillRangeType_CircleTarget, "2", "5", "", {1, 0, 0}, {}, false},
        {SkillRangeType_CircleTarget, "2", "5", "", {6, 0, 0}, {}, false},
        {SkillRangeType_CircleTarget, "0", "5", "", {1, 0, 0}, {}, true},  // a disc, on the ground
        {SkillRangeType_CircleTarget, "0", "5", "", {4, 4, 0}, {}, true},
        {SkillRangeType_CircleBall, "", "5", "", {4, 4, 0}, {}, false},  // a ball
        {SkillRangeType_CircleHit, "", "5", "", {4, 2, 0}, {}, true},
        {SkillRangeType_CircleTarget, "0", "5", "", {8, 0, 0}, {6, 0, 0}, true},  // around the point
        {SkillRangeType_Sector, "", "6", "90", {5 * std::sin(40 * deg), 0, 5 * std::cos(40 * deg)}, {}, true},
        {SkillRangeType_Sector, "", "6", "90", {5 * std::sin(50 * deg), 0, 5 * std::cos(50 * deg)}, {}, false},
        {SkillRangeType_Rect, "", "6", "2", {0.9f, 0, 5}, {50, 0, 50}, true},  // the point does not count
        {SkillRangeType_Rect, "", "6", "2", {1.1f, 0, 5}, {}, false},
        {SkillRangeType_CircleTarget, "0", "-1", "", {0, 0, 0}, {}, false},  // a negative radius
        {SkillRangeType_Sector, "", "6", "-1", {0, 0, 1}, {}, false},
    };
    // One monster is moved from case to case, so there is never a second unit that could be found
    // in its place.
    const Ref<IUnitObject> monster = Monster(2, {});
    int id = 0;
    for (const Case& c : cases) {
        // Each case gets a range row of its own, and the same id names the case in a failure
        // message, counted from 1.
        Range(++id, c.type, c.p1, c.p2, c.p3);
        monster->SetPosition(c.at);
        // A fresh step for each case keeps a Receiver found earlier from hiding a miss.
        const Shared<ISkillStep> step = StepOf(mRole);
        EXPECT_EQ(step->CheckTarget(c.point, id), c.found) << "case " << id;
        EXPECT_EQ(step->Receiver, c.found ? monster : nullptr) << "case " << id;
    }
}

// Guards against steps sharing one result list. If the single shape read a shared list, a hit of
// one step would land on the units another step found.
TEST_F(HitShapeTest, ASearchFillsItsOwnStepsListAndTheSingleShapeKeepsIt) {
    const Ref<IUnitObject> near = Monster(2, {1, 0, 0});
    const Ref<IUnitObject> far = Monster(3, {20, 0, 0});
    Range(1, SkillRangeType_CircleTarget, "0", "3", "");
    // The single shape has no sizes of its own. It answers from the targets the step already
    // holds, so its result depends on an earlier search by the same step.
    Range(2, SkillRangeType_Single, "", "", "");
    const Shared<ISkillStep> a = StepOf(mRole);
    const Shared<ISkillStep> b = StepOf(mRole);
    EXPECT_FALSE(a->CheckTarget({}, 2)) << "a fresh step has no targets";
    ASSERT_TRUE(a->CheckTarget({}, 1));
    // The registry's list is set to the wrong unit on purpose: if step A read it, the later check
    // of A's targets would show the far monster.
    mUnits->temp = {far};
    // Another step's search, and the registry's own list, touch nothing of A's.
    EXPECT_TRUE(b->CheckTarget({20, 0, 0}, 1));
    // A direct search of the registry around the far monster, made with no step at all, must leave
    // A's list alone as well.
    mUnits->GetEnemysInCircle(mRole, {20, 0, 0}, {0, 0, 1}, 3, 0, true);
    EXPECT_TRUE(a->CheckTarget({}, 2));
    EXPECT_THAT(a->mTargets, ElementsAre(near));
    EXPECT_THAT(b->mTargets, ElementsAre(far));

    // No row 77 exists. The check fails and logs the id, but it does not clear the targets found
    // before.
    EXPECT_FALSE(a->CheckTarget({}, 77));
    EXPECT_TRUE(mLog.Contains("skill range null:77"));
    EXPECT_THAT(a->mTargets, ElementsAre(near));
}

// The monster at (1, 0, 2) is about 2.24 from the caster, so the disc of 3 and the ball of 4 both
// find it. It must still appear once. Range 13 is left out of the table to test the missing row.
TEST_F(HitShapeTest, TheMultiRangeStepCountsAnEnemyOnceAndReportsOnlyWithOne) {
    Range(11, SkillRangeType_CircleTarget, "0", "3", "");
    Range(12, SkillRangeType_CircleBall, "", "4", "");
    const Ref<IUnitObject> monster = Monster(2, {1, 0, 2});
    const Shared<Common_Skill_MutiAOE> step = Testing<Common_Skill_MutiAOE>(40, "11,12,13");
    // Time has to move on before the update, which then uses the send time at 0 and raises
    // mSendIndex to 1.
    Tick();
    step->OnUpdate();
    EXPECT_THAT(step->mMutiTargets, ElementsAre(monster));
    EXPECT_TRUE(mLog.Contains("skill range null:13")) << "a missing range is logged and the others still count";
    EXPECT_EQ(step->mSendIndex, 1);

    // Outside both shapes, so the second send time finds nobody.
    monster->SetPosition({30, 0, 0});
    for (int frame = 0; frame < 16; ++frame) {
        Tick();
        step->OnUpdate();
    }
    // The index moves on even though nobody was found: a send time is used up by its check, not by
    // a hit.
    EXPECT_EQ(step->mSendIndex, 2);
    // The list held the monster after the first send time, so an empty list here also shows that
    // old targets are not carried over.
    EXPECT_TRUE(step->mMutiTargets.IsEmpty()) << "nobody at the second send time: no report";
}

TEST_F(HitShapeTest, TheMultiDirectionStepTestsEachAngleAndOnlyRectanglesAndSectors) {
    const float deg = 3.14159265f / 180;
    Range(21, SkillRangeType_Sector, "", "6", "20");
    Range(22, SkillRangeType_CircleTarget, "0", "50", "");
    // The monster stands 5 away at 30 degrees. A sector of 20 covers 10 degrees to either side of
    // its direction, so aimed at 30 it spans 20 to 40 and finds the monster, while aimed at 0 it
    // stops at 10.
    Monster(2, {5 * std::sin(30 * deg), 0, 5 * std::cos(30 * deg)});
    struct Case {
        int range;
        const char* angles;
        bool found;
    };
    // With no angles there is no direction to test, so nothing is found. The last case uses a
    // circle of 50 that does contain the monster, so the empty result comes from the kind of shape
    // and not from its size.
    const Case cases[] = {{21, "-30,0,30", true}, {21, "0", false}, {21, "", false}, {22, "-30,0,30", false}};
    int id = 50;
    for (const Case& c : cases) {
        const Shared<Common_Skill_MutiDirection> step =
            Testing<Common_Skill_MutiDirection>(++id, std::to_string(c.range), c.angles);
        Tick();
        step->OnUpdate();
        EXPECT_EQ(step->mMutiTargets.Count(), c.found ? 1 : 0) << c.range << " " << c.angles;
    }
}

// The impacts of the hero chains turn the fighters their hits find towards the impact point, not the caster; a unit
// that cannot fight stays as it was.
TEST_F(HitShapeTest, TheHeroImpactsTurnTheFightersTheyHitTowardsTheirPoint) {
    Range(901, SkillRangeType_CircleTarget, "0", "5", "");
    const auto skill = MakeShared<SkillInfo>();
    skill->mSkillId = 902;
    skill->mSkillSteps[0] = 903;
    SkillData::mSkillInfoDic[902] = skill;
    const auto stepRow = MakeShared<SkillStepInfo>();
    stepRow->mSkillStepParamId = 903;
    SkillData::mSkillStepInfoDic[903] = stepRow;
    const auto param = MakeShared<SkillStepParamInfo>();
    param->ExuteTime = 1;
    param->mActionSpeedRatio = -1;
    // The 901 in this list is the id of the circle registered above. The hit looks its shape up
    // there, so the two must stay the same.
    param->HurtParams = "0,1,100,901,0,0";
    SkillData::mSkillStepParamInfoDic[903] = param;

    // Away from the origin on purpose. From (8, 0, 5) the way to this point is (-1, 0, 0), while
    // the way to the origin is about (-0.85, 0, -0.53), so turning towards the wrong place would
    // show.
    const Vector3 at{5, 0, 5};
    // The first skill's step ends at once without its caster's animator.
    mRole->AnimatorComponent = mRole->Object()->AddComponent<AnimatorComponent>();
    // Each round adds two units and removes none, so the counter runs on to give each a new id, 41
    // to 46.
    uint32_t n = 40;
    const Shared<ISkillStep> impacts[] = {MakeShared<Pallumo_Swordhand_Step_3>(), MakeShared<Pallumo_Skill2_Step_4>(),
                                          MakeShared<Pallumo_Skill1_Step_1>()};
    for (const Shared<ISkillStep>& impact : impacts) {
        const Ref<IUnitObject> fighter = Monster(++n, {8, 0, 5});
        fighter->FightComponent = fighter->Object()->AddComponent<FightComponent>();
        // Also 3 from the impact point and so inside the circle of 5. It lacks only the
        // FightComponent, which makes that the reason it does not turn.
        const Ref<IUnitObject> bystander = Monster(++n, {5, 0, 8});
        // Sword impacts carry their point in mPos, which has to be set before OnInit. For the
        // other kind the caster is moved to the point instead.
        if (const Shared<SwordImpactStep> sword = impact.As<SwordImpactStep>()) {
            sword->mPos = at;
        } else {
            mRole->SetPosition(at);
        }
        impact->OnInit(mRole, 902, 1);
        impact->OnUpdate();
        EXPECT_TRUE((fighter->Transform()->Forward() - Vector3{-1, 0, 0}).Magnitude() < 1e-3f)
            << typeid(*impact).name();
        EXPECT_TRUE(bystander->Transform()->Rotation() == Quaternion::Identity()) << typeid(*impact).name();
        impact->OnDestroy();
        // Back to the origin, so that the next round again has caster and impact point apart if it
        // is a sword impact.
        mRole->SetPosition({});
    }
}

// The flying sword stops at the first unit its hit shape finds around it, and the impact starts where it stopped.
TEST_F(HitShapeTest, TheSwordStopsAtTheFirstUnitItsShapeFinds) {
    const Ref<TemplateShelf> shelf = mLaunch->AddComponent<TemplateShelf>();
    // The instance is global, so the end of the test sets it back to null.
    IResManager::SetInstance(shelf);
    const Ref<PoolManager> pool = mLaunch->AddComponent<PoolManager>();
    const Ref<EffectManager> effects = mLaunch->AddComponent<EffectManager>();
    mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
    mRole->SkillComponent->Init();
    const auto sword = MakeShared<SkillEffectInfo>();
    sword->mSkillEffectId = 915;
    sword->mSkillEffectPath = "Sword";
    SkillData::mSkillEffectInfoDic[915] = sword;
    const Ref<SceneObject> made = SceneObject::CreateDormant(StepEffectPath(*sword));
    // The inner call runs first: it puts High under the sword, and the outer call then puts
    // GameObject under High.
    SceneObject::Create("GameObject", SceneObject::Create("High", made->Transform())->Transform());
    shelf->templates[StepEffectPath(*sword)] = made;

    const auto skill = MakeShared<SkillInfo>();
    skill->mSkillId = 910;
    skill->mSkillStepType = "Pallumo_Swordhand";
    SkillData::mSkillInfoDic[910] = skill;
    for (int step = 1; step <= 3; ++step) {
        skill->mSkillSteps[step - 1] = 910 + step;
        const auto row = MakeShared<SkillStepInfo>();
        row->mSkillStepParamId = 910 + step;
        SkillData::mSkillStepInfoDic[910 + step] = row;
        const auto param = MakeShared<SkillStepParamInfo>();
        // The flight, step 2, lasts 1 second and the other two steps 3.
        param->ExuteTime = step == 2 ? 1 : 3;
        param->mActionSpeedRatio = -1;
        param->RangeParam = "901";
        SkillData::mSkillStepParamInfoDic[910 + step] = param;
    }
    // Only the second step, the flight, names the sword effect.
    SkillData::mSkillStepInfoDic[912]->mSkillEffect = 915;

    struct Case {
        float radius;
        Vector3 monster;
        // Where the impact may start along the path, and by which frame; the path swings up to 2 units sideways.
        float nearZ, farZ;
        int byFrame;
    };
    // In the second case a straight path would meet the circle at 6 - 2.5 = 3.5, and the lower
    // bound leaves a little room below that. In the last case the monster is 30 aside, so the
    // flight uses its full second, about 30 frames, and ends at 12.
    const Case cases[] = {
        {2, {0, 0, 1}, 0, 1, 1},                 // in the shape next to the caster: the first update stops it
        {2.5f, {0, 0, 6}, 3.4f, 6.1f, 20},       // half way
        {0.5f, {30, 0, 6}, 11.99f, 12.01f, 32},  // nobody: the end of the path
    };
    uint32_t n = 60;
    for (const Case& c : cases) {
        // Writes row 901 again with this case's radius, and the skill's steps keep referring to it
        // by the same id.
        Range(901, SkillRangeType_CircleTarget, "0", std::to_string(c.radius), "");
        const Ref<IUnitObject> monster = Monster(++n, c.monster);
        const Shared<ISkillStep> thrown = ISkillStep::CreateSkillStep("Pallumo_Swordhand", "", 1);
        thrown->OnInit(mRole, 910, 1);
        effects->AddSkillStep(thrown);
        mRole->SkillComponent->OnSkillExptendCallBackEvent("Pallumo_Skill2_1");
        Shared<SwordImpactStep> impact;
        int frame = 0;
        // The counter goes up once more after the round that finds the impact, so it ends as the
        // number of frames run: 1 if the first update stops the sword.
        for (; frame < 40 && !impact; ++frame) {
            Step(1, 1.0 / 30);
            effects->OnUpdate();
            for (const Shared<ISkillStep>& running : effects->SkillSteps()) {
                if (!impact) impact = running.As<SwordImpactStep>();
            }
        }
        ASSERT_TRUE(impact) << c.monster.x;
        EXPECT_LE(frame, c.byFrame) << c.monster.z;
        // Only the case with nobody in the way has a monster off the middle line. A sword stopped
        // half way may still be swung to the side, so its x is not checked.
        if (c.monster.x != 0) {
            EXPECT_NEAR(impact->mPos.x, 0, 1e-3) << "the path ends straight ahead";
        }
        EXPECT_GE(impact->mPos.z, c.nearZ) << c.monster.z;
        EXPECT_LE(impact->mPos.z, c.farZ) << c.monster.z;
        // Ends the running steps before the next throw, and the monster, which stays registered,
        // is moved out of reach of the later shapes.
        effects->UnLoad();
        monster->SetPosition({100, 0, 100});
    }
    EXPECT_TRUE(pool->InPool(StepEffectPath(*sword)));
    SkillData::mSkillEffectInfoDic.Remove(915);
    IResManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace kage
