// The clip events of a unit's animator, on a world with the real effect manager, pool and timers.
#include <gmock/gmock.h>

#include "app/core/timer_manager.h"
#include "app/tools/game_tools.h"
#include "combat/projectile_step.h"
#include "combat/skill_component.h"
#include "config/combat/skill_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "fx/effects_fixture.h"
#include "scene/quality_manager.h"
#include "unit/anim/animator_component.h"

namespace kage {
namespace {

constexpr int kHurtEffect = 11;
constexpr int kExtraEffect = 12;
constexpr int kCueEffect = 13;

// The unit base sets the dead flag from the server's "Dead"; the tests set it directly.
struct DeadFlag : IUnitObject {
    static void Set(IUnitObject& unit, bool dead) { unit.*(&DeadFlag::mIsDead) = dead; }
};

class ClipEvents : public EffectTest {
protected:
    ClipEvents() {
        mScenes->ShowBeHurtEffect = true;
        Template("Prefab/Effect/Mid/Hit");
        Template("Prefab/Effect/Low/Hit");
        Template("Prefab/Effect/Extra");
        Template("Prefab/Effect/Cue");
        Row(kHurtEffect, "Hit", true);
        Row(kExtraEffect, "Extra");
        Row(kCueEffect, "Cue");
        GameTools::SetTimeScale(1);
    }
    ~ClipEvents() override { GameTools::SetTimeScale(1); }

    // A unit whose model carries an animator and its driver.
    template <class T>
    Ref<T> Driven(std::string name, uint32_t ident = 1) {
        const Ref<T> unit = Unit<T>(std::move(name), ObjID(ident, 1));
        unit->ObjectID = std::to_string(ident) + "-1";
        const Ref<SceneObject> model = GiveModel(unit);
        const auto controller = MakeShared<AnimatorController>();
        controller->name = "Body";
        AnimatorLayer layer;
        for (const char* state : {"Idle", "Born_Jump1", "Born_Jump2", "GetHitGroundUp"})
            layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        model->AddComponent<Animator>()->SetController(controller);
        unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
        unit->AnimatorComponent->UnitObject = unit;
        unit->AnimatorComponent->Init();
        return unit;
    }
    // The model's next unit: the driver is cleared and serves `next`.
    static void Reuse(const Ref<AnimatorComponent>& driver, const Ref<IUnitObject>& next) {
        driver->Clear();
        next->AnimatorComponent = driver;
        driver->UnitObject = next;
        driver->Init();
    }
    // Instances of the template at `path` that show now.
    static int Showing(std::string_view path) {
        int count = 0;
        for (const Ref<ISkillEffect>& effect : SceneObject::FindComponents<ISkillEffect>()) {
            if (effect->Object()->Name() == path && effect->Object()->ActiveInHierarchy()) ++count;
        }
        return count;
    }
    void Frames(int frames, double seconds = kFrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            Tick(1, seconds);
            mTimers->OnUpdate();
        }
    }

    const Ref<TimerManager> mTimers = Spawn<TimerManager>("Timers");
};

TEST_F(ClipEvents, ListedEffectsAreKeptAndGivenBackAndALoopPlaysOncePerInit) {
    const Ref<NpcObject> npc = Driven<NpcObject>("Npc");
    const Ref<AnimatorComponent> driver = npc->AnimatorComponent;
    // The registry keeps its units under folders at the world origin.
    npc->Transform()->SetParent(SceneObject::Create("Units")->Transform());
    npc->Transform()->SetPosition({5, 0, 5});
    driver->PlayEffect("12,13");
    ASSERT_EQ(driver->mEffectList.Count(), 2);
    EXPECT_EQ(driver->mEffectList[0]->Transform()->Position(), Vector3(5, 0, 5)) << "on the unit, not the world root";
    EXPECT_EQ(Showing("Prefab/Effect/Extra") + Showing("Prefab/Effect/Cue"), 2);

    // A text that does not parse plays nothing and leaves the earlier effects alone.
    driver->PlayEffect("12,,13");
    EXPECT_EQ(driver->mEffectList.Count(), 2);

    driver->PlayLoopEffect("13");
    driver->PlayLoopEffect("13");
    EXPECT_EQ(driver->mEffectList.Count(), 1);
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 1);

    driver->DestroyEffect();
    EXPECT_TRUE(driver->mEffectList.IsEmpty());
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 0);
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Cue"));
}

TEST_F(ClipEvents, AnEffectArrivingAfterTheUnitLeftGoesBackToThePool) {
    const Ref<NpcObject> first = Driven<NpcObject>("First");
    const Ref<AnimatorComponent> driver = first->AnimatorComponent;
    mShelf->later = true;
    driver->PlayEffectById(kCueEffect, true);
    driver->OnAnimatorSoicalEffect(kExtraEffect);
    Reuse(driver, Unit<NpcObject>("Second", ObjID(2, 1)));
    mShelf->Deliver();

    EXPECT_TRUE(driver->mEffectList.IsEmpty());
    EXPECT_TRUE(driver->mSocialEffect.IsEmpty());
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 0);
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Cue"));
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Extra"));
}

class HitEffects : public ClipEvents, public ::testing::WithParamInterface<int> {};

TEST_P(HitEffects, TheHitIndexPicksTheEffectAndOnlyValidIndexesShowOne) {
    const Ref<NpcObject> npc = Driven<NpcObject>("Npc");
    npc->SkillComponent = npc->ModelObject->AddComponent<SkillComponent>();
    const Shared<SkillInfo> skill = MakeShared<SkillInfo>();
    skill->mSkillId = 500;
    skill->mSkillBeHurtEffectStr = std::to_string(kHurtEffect);
    SkillData::mSkillInfoDic[500] = skill;
    npc->SkillComponent->BeSkillId = 500;
    npc->SkillComponent->BeSkillIndex = GetParam();
    npc->SkillComponent->BeEffectAddId = kExtraEffect;
    // Clear of the gap that the first hit since start-up would fall into.
    Frames(3);

    npc->AnimatorComponent->PlayHurtEffectStartIndexEvent(0, nullptr, 0);
    EXPECT_EQ(Showing("Prefab/Effect/Mid/Hit") + Showing("Prefab/Effect/Low/Hit"), GetParam() == 0 ? 1 : 0);
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 1);

    // A second hit 0.03 s later is within the gap.
    Frames(1, 0.03);
    npc->AnimatorComponent->PlayHurtEffectStartIndexEvent(0, nullptr, 0);
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 1);
    Frames(1, 0.03);
    npc->AnimatorComponent->PlayHurtEffectStartIndexEvent(0, nullptr, 0);
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 2);
    SkillData::mSkillInfoDic.Remove(500);
}

// 1 is past the list's end, and -1 before its start.
INSTANTIATE_TEST_SUITE_P(Indexes, HitEffects, ::testing::Values(0, 1, -1));

TEST_F(ClipEvents, AnotherPlayersThreeArrowSkillLoosesThreeArcsFannedOut) {
    const Ref<PlayerObject> archer = Driven<PlayerObject>("Archer", 4);
    archer->SkillComponent = archer->ModelObject->AddComponent<SkillComponent>();
    const Shared<SkillInfo> skill = MakeShared<SkillInfo>();
    skill->mSkillId = 20110204;
    skill->mSkillStepType = std::string(SkillStepType::Skill_Parabola);
    skill->mSkillSteps[0] = 901;
    SkillData::mSkillInfoDic[20110204] = skill;
    SkillData::mSkillStepInfoDic[901] = MakeShared<SkillStepInfo>();
    archer->SkillComponent->SkillId = 20110204;
    archer->SkillComponent->RemotePosition = {3, 0, 4};

    archer->AnimatorComponent->OnParabolaEffectStartIndexEvent();
    const List<Shared<ISkillStep>>& steps = mEffects->SkillSteps();
    ASSERT_EQ(steps.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const Shared<Common_Skill_Parabola> arc = steps[i].As<Common_Skill_Parabola>();
        ASSERT_TRUE(arc);
        EXPECT_EQ(arc->mLeft, i == 1) << i;
        EXPECT_EQ(arc->mRight, i == 2) << i;
        // The archer's parabola range is unset: the share is the distance itself, not infinite.
        EXPECT_FLOAT_EQ(arc->mDiatancePer, 5) << i;
    }
    SkillData::mSkillInfoDic.Remove(20110204);
    SkillData::mSkillStepInfoDic.Remove(901);
}

// ---- Slow motion

class SlowMotion : public ClipEvents {
protected:
    SlowMotion() {
        mRole = Driven<RoleObject>("Role", 1);
        mUnits->mRoleObject = mRole;
        mBoss = Driven<NpcObject>("Boss", 2);
        mBoss->NpcType = GameDefine::NPC_TYPE_BOSS;
        DeadFlag::Set(*mBoss, true);
    }
    Ref<RoleObject> mRole;
    Ref<NpcObject> mBoss;
};

TEST_F(SlowMotion, ABossDeathTakesOverThePlayersAndThePlayersRunsBesideIt) {
    mRole->AnimatorComponent->OnAnimatorScaleStartEvent("0.5,2,1");
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 0.5f);
    mBoss->AnimatorComponent->OnBossDieAnimatorScaleStartEvent("0.2,2,3");
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 0.2f);
    // The player's timer is gone: the boss's slow motion outlasts the second in which it would have ended.
    Frames(45);
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 0.2f);

    // A player's slow motion meanwhile sets its scale, and its end sets the scale back to 1.
    mRole->AnimatorComponent->OnAnimatorScaleStartEvent("0.7,2,0.5");
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 0.7f);
    Frames(30);
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 1);
    Frames(60);
    EXPECT_FALSE(mTimers->HasHighWeightTimer(TimerWeight0));
}

TEST_F(SlowMotion, ARefusedTextChangesNothingAndLeavesTheRunningSlowMotionToEnd) {
    mRole->AnimatorComponent->OnAnimatorScaleStartEvent("0.5,2,1");
    for (const char* refused : {"0.2,1,3", "-1,2,3", "0.2,2", "0.2,x,3"}) {
        mBoss->AnimatorComponent->OnBossDieAnimatorScaleStartEvent(refused);
        mBoss->AnimatorComponent->OnBossWillAnimatorScaleStartEvent(refused);
        EXPECT_FLOAT_EQ(GameTools::TimeScale(), 0.5f) << refused;
    }
    Frames(45);
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 1) << "the player's timer still ran out";
}

TEST_F(SlowMotion, NoneStartsDuringACameraAnimationNorForOrdinaryOrLivingNpcs) {
    mCameras->SetIsCameraAnimation(true);
    mRole->AnimatorComponent->OnAnimatorScaleStartEvent("0.5,2,1");
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 1);
    mCameras->SetIsCameraAnimation(false);

    const Ref<NpcObject> monster = Driven<NpcObject>("Monster", 3);
    DeadFlag::Set(*monster, true);
    monster->AnimatorComponent->OnBossDieAnimatorScaleStartEvent("0.2,2,3");
    DeadFlag::Set(*mBoss, false);
    mBoss->AnimatorComponent->OnBossDieAnimatorScaleStartEvent("0.2,2,3");
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 1);
}

// ---- Camera cues and the born jump

TEST_F(SlowMotion, ASecondFarClipChangeKeepsTheDistanceFromBeforeTheFirst) {
    Spawn<QualityManager>("Quality");
    mPrefs->SetGameOptions_Quality("High");
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->farClipPlane = 300;
    mCameras->mCurrentCamera = camera;

    mRole->AnimatorComponent->OnChangeCameraClip("50,1");
    EXPECT_FLOAT_EQ(camera->farClipPlane, 50);
    Frames(10);
    mRole->AnimatorComponent->OnChangeCameraClip("80,1");
    EXPECT_FLOAT_EQ(camera->farClipPlane, 80);
    mRole->AnimatorComponent->OnChangeCameraClip("80");
    Frames(40);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 300);
    mCameras->mCurrentCamera = nullptr;
}

TEST_F(SlowMotion, ABornJumpEndsOnlyForTheUnitThatJumped) {
    const Ref<NpcObject> jumper = Driven<NpcObject>("Jumper", 5);
    jumper->AnimatorComponent->BornJump(4, 0, 6, 0);
    Frames(20);
    EXPECT_EQ(jumper->Position(), Vector3(4, 0, 6));

    jumper->AnimatorComponent->BornJump(9, 0, 9, 0);
    const Ref<NpcObject> next = Unit<NpcObject>("Next", ObjID(5, 1));
    next->ObjectID = jumper->ObjectID;
    next->Transform()->SetPosition({1, 0, 1});
    Reuse(jumper->AnimatorComponent, next);
    Frames(20);
    EXPECT_EQ(next->Position(), Vector3(1, 0, 1)) << "the model's next unit stays where it is";
}

TEST_F(SlowMotion, ADeadUnitThatLandsWaitsForItsRevival) {
    DeadFlag::Set(*mRole, true);
    mRole->AnimatorComponent->OnGetHitGroundEndEvent();
    EXPECT_TRUE(mRole->AnimatorComponent->mCheckRelive);
    EXPECT_TRUE(mRole->AnimatorComponent->IsCurrentState("Idle")) << "no stand-up while dead";

    DeadFlag::Set(*mRole, false);
    mRole->AnimatorComponent->mCheckRelive = false;
    mRole->AnimatorComponent->OnGetHitGroundEndEvent();
    EXPECT_FALSE(mRole->AnimatorComponent->mCheckRelive);
}

TEST_F(SlowMotion, TheRollBackWindowLastsItsLength) {
    Frames(60);
    mRole->AnimatorComponent->OnRollBackSkillStartEvent(1.5f);
    StepSeconds(1.5);
    EXPECT_TRUE(mRole->AnimatorComponent->IsRollBackTime());
    Step(1, 0.01);
    EXPECT_FALSE(mRole->AnimatorComponent->IsRollBackTime());
}

TEST_F(SlowMotion, TheAutoBattleTriggersReachTheCombatScreen) {
    const auto checks = MakeShared<List<Any>>();
    const auto hurts = MakeShared<List<Any>>();
    mEvents->AddEventListener(ClientEventDefine::AutoFight_AttackCheck, [checks](const Any& a) { checks->Add(a); });
    mEvents->AddEventListener(ClientEventDefine::Role_BeHurt, [hurts](const Any& a) { hurts->Add(a); });
    mRole->AnimatorComponent->OnAutoFightAttackCheck();
    mRole->AnimatorComponent->OnHurtCompleteEvent();
    mBoss->AnimatorComponent->OnHurtCompleteEvent();
    mRole->mIsArrow = true;
    mRole->AnimatorComponent->OnAutoFightAttackCheck();
    EXPECT_EQ(checks->Count(), 1);
    ASSERT_EQ(hurts->Count(), 1);
    EXPECT_EQ((*hurts)[0], Any(false));
}

}  // namespace
}  // namespace kage
