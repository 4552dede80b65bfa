// The hero chains over a registry of real units: the local player's charge that finds an enemy, another player's
// charge that finds one and waits, and the strike's hits that turn the fighters they find.
#include <gmock/gmock.h>

#include "combat/avatar_steps.h"
#include "combat/dy_gyrocore_steps.h"
#include "combat/gyrocore_steps.h"
#include "combat/hero_steps.h"
#include "combat/swordhand_steps.h"
#include "config/combat/skill_presentation_rows.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "resources/pool_manager.h"
#include "shapes_fixture.h"
#include "support/game/model_shelf.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fight_component.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kShape = 900;

Shared<AnimatorController> Controller(std::initializer_list<const char*> states) {
    const auto controller = MakeShared<AnimatorController>();
    AnimatorLayer layer;
    for (const char* state : states) layer.states.Add({.name = state, .loop = true});
    controller->layers.Add(std::move(layer));
    return controller;
}

// The local player and another player of its force, both at the origin facing +z and animated.
class HeroTargetTest : public ShapeTest {
protected:
    HeroTargetTest() {
        mOther = ArrivePlayer(5);
        mOther->SetPosition({});
        mOther->SetRotation(Quaternion::Identity());
        mOther->Force = kOwnForce;
        Animate(mRole);
        Animate(mOther);
        Range(kShape, SkillRangeType_CircleTarget, "0", "5");
    }

    static void Animate(const Ref<IUnitObject>& unit) {
        const Ref<SceneObject> model = SceneObject::Create("Model", unit->Transform());
        unit->ModelObject = model;
        model->AddComponent<Animator>()->SetController(
            Controller({"Idle", "Skill2_2", "Skill2_3", "Skill3_2", "Skill3_3"}));
        unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
        unit->AnimatorComponent->UnitObject = unit;
        unit->AnimatorComponent->Init();
    }
    // A skill `id` whose charge searches the shape and whose strike hits it at once.
    void Chain(int id, std::string_view type) {
        const auto skill = MakeShared<SkillInfo>();
        skill->mSkillId = id;
        skill->mSkillStepType = std::string(type);
        for (int step = 1; step <= 3; ++step) {
            const int row = id * 10 + step;
            skill->mSkillSteps[step - 1] = row;
            const auto stepRow = MakeShared<SkillStepInfo>();
            stepRow->mSkillStepParamId = row;
            SkillData::mSkillStepInfoDic[row] = stepRow;
            const auto param = MakeShared<SkillStepParamInfo>();
            param->ExuteTime = 1;
            param->mActionSpeedRatio = -1;
            param->mSendTime = "5";
            param->RangeParam = std::to_string(kShape);
            param->HurtParams = "0,1,100," + std::to_string(kShape) + ",0,0";
            SkillData::mSkillStepParamInfoDic[row] = param;
        }
        SkillData::mSkillInfoDic[id] = skill;
    }
    // The charge of the skill for the caster, as the wind-up starts it.
    Shared<ISkillStep> Charge(std::string_view type, Ref<IUnitObject> caster, int id) {
        Chain(id, type);
        const Shared<ISkillStep> windUp = ISkillStep::CreateSkillStep(type, "", 1);
        windUp->OnInit(caster, id, 1);
        mEffects->AddSkillStep(windUp);
        caster->AnimatorComponent->ForcePlayAction(type == "Pallumo_SAvatar" ? "Skill2_2" : "Skill3_2");
        Frames();
        return mEffects->SkillSteps().Count() == 1 ? mEffects->SkillSteps()[0] : nullptr;
    }
    void Frames(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mEffects->OnUpdate();
        }
    }
    std::vector<std::string> Sent() {
        std::vector<std::string> ids;
        for (const std::string& custom : mSent->TakeCustoms()) ids.push_back(custom.substr(0, custom.find(' ')));
        return ids;
    }

    const Ref<EffectManager> mEffects = mLaunch->AddComponent<EffectManager>();
    const Shared<RecordingSender> mSent = RecordingSender::Install();
    Ref<IUnitObject> mOther;
};

TEST_F(HeroTargetTest, TheLocalChargeStrikesAtAnEnemyInItsShapeAndAnotherPlayersWaitsForItsAnimation) {
    struct Case {
        const char* type;
        const char* strike;
        // What the local player's charge sends as it finds the enemy: the avatar also reports the hit.
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"Pallumo_SAvatar", "Skill2_3", {"203", "202"}},
        {"Pallumo_Gyrocore", "Skill3_3", {"203"}},
        {"Pallumo_DYGyrocore", "Skill3_3", {"203"}},
    };
    Monster(40, {0, 0, 3});
    int id = 10;
    for (const Case& c : cases) {
        // Another player's charge finds the monster and waits; back in idle, it ends.
        const Shared<ISkillStep> waiting = Charge(c.type, mOther, ++id);
        ASSERT_TRUE(waiting) << c.type;
        Frames(3);
        EXPECT_EQ(mEffects->SkillSteps().Count(), 1) << c.type;
        EXPECT_FALSE(mOther->AnimatorComponent->IsCurrentState(c.strike));
        mOther->AnimatorComponent->ForcePlayAction("Idle");
        Frames(2);
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << c.type << ": a charge near an enemy ends in idle too";
        EXPECT_THAT(Sent(), IsEmpty());

        // The local player's charge: the strike at once.
        const Shared<ISkillStep> charge = Charge(c.type, mRole, ++id);
        ASSERT_TRUE(charge) << c.type;
        EXPECT_THAT(Sent(), ElementsAreArray(c.sent)) << c.type;
        ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
        EXPECT_EQ(mEffects->SkillSteps()[0]->mStep, 3) << c.type;
        Frames();
        EXPECT_TRUE(mRole->AnimatorComponent->IsCurrentState(c.strike)) << c.type;
        Frames(40);
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
        mRole->AnimatorComponent->ForcePlayAction("Idle");
        Frames();
    }
}

TEST_F(HeroTargetTest, TheDYCloneFigurePlaysItsStrikeWhenTheLocalChargeFindsAnEnemy) {
    Monster(40, {0, 0, 3});
    Chain(20, "Pallumo_DYGyrocore");
    const Ref<SceneObject> clone = SceneObject::Create("Clone");
    const Ref<SceneObject> figure =
        SceneObject::Create("avatar1", SceneObject::Create("3a", clone->Transform())->Transform());
    const Ref<Animator> animator = figure->AddComponent<Animator>();
    animator->SetController(Controller({"Idle", "Skill_2_3_avatar"}));
    // The charge as a script starts it, with the clone handed in.
    const auto charge = MakeShared<Pallumo_DYGyrocore_Step_2>();
    charge->OnInit(mRole, 20, 2);
    charge->mClone = clone;
    mEffects->AddSkillStep(charge);
    mRole->AnimatorComponent->ForcePlayAction("Skill3_2");
    Frames(2);
    EXPECT_TRUE(animator->CurrentState(0).IsName("Skill_2_3_avatar"));
    EXPECT_THAT(Sent(), ElementsAre("203"));
}

TEST_F(HeroTargetTest, AStrikesHitTurnsTheFightersItFindsToFaceItsLine) {
    const Ref<IUnitObject> fighter = Monster(41, {3, 0, 0});
    fighter->FightComponent = fighter->Object()->AddComponent<FightComponent>();
    const Ref<IUnitObject> bystander = Monster(42, {0, 0, 3});
    int id = 30;
    const Shared<ISkillStep> strikes[] = {MakeShared<Pallumo_SAvatar_Step_3>(), MakeShared<Pallumo_Gyrocore_Step_3>(),
                                          MakeShared<Pallumo_DYGyrocore_Step_3>()};
    const char* types[] = {"Pallumo_SAvatar", "Pallumo_Gyrocore", "Pallumo_DYGyrocore"};
    for (int kind = 0; kind < 3; ++kind) {
        Chain(++id, types[kind]);
        fighter->SetRotation(Quaternion::Identity());
        mRole->AnimatorComponent->ForcePlayAction("Skill3_3");
        strikes[kind]->OnInit(mRole, id, 3);
        mEffects->AddSkillStep(strikes[kind]);
        Frames();
        EXPECT_LT(Vector3::Distance(fighter->Transform()->Forward(), Vector3{0, 0, -1}), 1e-3f) << types[kind];
        EXPECT_TRUE(bystander->Transform()->Rotation() == Quaternion::Identity()) << types[kind];
        mEffects->RemoveSkillStep(strikes[kind]);
    }
}

// The sword chain's impacts and the hero's first skill turn the fighters around their point to face that point, not
// the caster; a unit that cannot fight is left as it stands.
TEST_F(HeroTargetTest, AnImpactTurnsTheFightersAroundItsPointToFaceIt) {
    const Ref<IUnitObject> fighter = Monster(41, {3, 0, 4});
    fighter->FightComponent = fighter->Object()->AddComponent<FightComponent>();
    const Ref<IUnitObject> bystander = Monster(42, {0, 0, 3});
    const Vector3 point{3, 0, 3};
    Chain(50, "Pallumo_Swordhand");
    const Shared<ISkillStep> steps[] = {MakeShared<Pallumo_Swordhand_Step_3>(), MakeShared<Pallumo_Skill2_Step_3>(),
                                        MakeShared<Pallumo_Skill1_Step_1>()};
    for (const Shared<ISkillStep>& step : steps) {
        fighter->SetRotation(Quaternion::Identity());
        bystander->SetRotation(Quaternion::Identity());
        if (const Shared<SwordImpactStep> impact = step.As<SwordImpactStep>()) impact->mPos = point;
        // The first skill's point is where its caster stood as it began.
        mRole->SetPosition(point);
        step->OnInit(mRole, 50, 3);
        mRole->SetPosition({});
        mEffects->AddSkillStep(step);
        Frames();
        EXPECT_LT(Vector3::Distance(fighter->Transform()->Forward(), Vector3{0, 0, -1}), 1e-3f);
        EXPECT_TRUE(bystander->Transform()->Rotation() == Quaternion::Identity());
        mEffects->RemoveSkillStep(step);
    }
}

// A sword that meets a unit on its way stops there: the flight ends, from the runner's update or the path's, the
// impact starts where the sword is, and the sword goes back to the pool.
TEST_F(HeroTargetTest, AFlyingSwordStopsAtTheFirstUnitOnItsWay) {
    const Ref<IUnitObject> target = Monster(43, {0, 0, 8});
    const Ref<PoolManager> pool = mLaunch->AddComponent<PoolManager>();
    const Ref<ModelShelf> shelf = mLaunch->AddComponent<ModelShelf>();
    shelf->model = SceneObject::CreateDormant("Sword");
    IResManager::SetInstance(shelf);
    Chain(60, "Pallumo_Swordhand");
    const auto sword = MakeShared<SkillEffectInfo>();
    sword->mSkillEffectPath = "Sword";
    SkillData::mSkillEffectInfoDic[61] = sword;
    SkillData::mSkillStepInfoDic[602]->mSkillEffect = 61;
    const Shared<Pallumo_Swordhand_Step_2> flight = ISkillStep::Take<Pallumo_Swordhand_Step_2>();
    flight->OnInit(mRole, 60, 2);
    mEffects->AddSkillStep(flight);
    ASSERT_TRUE(flight->mEffect);
    const Ref<SceneObject> instance = flight->mEffect;
    for (int frame = 0; frame < 40 && mEffects->SkillSteps().Contains(flight); ++frame) Frames();
    ASSERT_FALSE(mEffects->SkillSteps().Contains(flight));
    ASSERT_EQ(mEffects->SkillSteps().Count(), 1);
    const Shared<Pallumo_Swordhand_Step_3> impact = mEffects->SkillSteps()[0].As<Pallumo_Swordhand_Step_3>();
    ASSERT_TRUE(impact);
    EXPECT_LE(Vector3::Distance(impact->mPos, target->Position()), 5.001f) << "where the sword met the unit";
    EXPECT_LT(impact->mPos.z, 11.0f) << "short of the end of the path";
    EXPECT_TRUE(pool->InPool(instance->Name()));
    mEffects->RemoveSkillStep(impact);
    SkillData::mSkillEffectInfoDic.Clear();
    IResManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace kage
