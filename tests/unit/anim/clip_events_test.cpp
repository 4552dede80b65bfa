// The clip events of a unit's animator, on a world with the real effect manager, pool and timers.
#include <gmock/gmock.h>

#include "combat/buff.h"
#include "combat/buff_component.h"
#include "combat/projectile_step.h"
#include "combat/skill_component.h"
#include "common/timer_manager.h"
#include "config/combat/skill_constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "fx/effects_fixture.h"
#include "game_tools/game_tools.h"
#include "resources/resources_define.h"
#include "scene/dec_data_manager.h"
#include "scene/quality_manager.h"
#include "scene/weather_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/clip_event_rules.h"

namespace kage {
namespace {

// Row ids that the tests pass to the effect calls. The hurt row's name "Hit" has a template under
// both Mid and Low, so a check for it adds up the two paths.
constexpr int kHurtEffect = 11;
constexpr int kExtraEffect = 12;
constexpr int kCueEffect = 13;

// The unit base sets the dead flag from the server's "Dead"; the tests set it directly.
struct DeadFlag : IUnitObject {
    // Naming the member through DeadFlag satisfies protected access, while the pointer's type is
    // still bool IUnitObject::*. It therefore applies to a unit of another class, and no DeadFlag
    // object is ever made.
    static void Set(IUnitObject& unit, bool dead) { unit.*(&DeadFlag::mIsDead) = dead; }
};

// Base of the suites below. It registers effect templates and rows, builds units with a working
// driver and steps frames together with timers.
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
        // The time scale is static, so it is set to 1 both before and after a test. Otherwise a
        // slow motion that one test leaves running would stretch the next one.
        GameTools::SetTimeScale(1);
    }
    ~ClipEvents() override { GameTools::SetTimeScale(1); }

    // A unit whose model carries an animator and its driver.
    template <class T>
    Ref<T> Driven(std::string name, uint32_t ident = 1) {
        // The same number goes into the ObjID and into the text id, so ident 3 gives "3-1". Tests
        // with several units pass different numbers to keep them apart.
        const Ref<T> unit = Unit<T>(std::move(name), ObjID(ident, 1));
        unit->ObjectID = std::to_string(ident) + "-1";
        const Ref<SceneObject> model = GiveModel(unit);
        const auto controller = MakeShared<AnimatorController>();
        controller->name = "Body";
        AnimatorLayer layer;
        // The states all loop, so none of them ends by itself while a test steps frames.
        for (const char* state : {"Idle", "Born_Jump1", "Born_Jump2", "GetHitGroundUp"})
            layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        // The controller is set before the driver joins the model, and the driver knows its unit
        // before Init runs. Reuse keeps the same order of owner first, Init second.
        model->AddComponent<Animator>()->SetController(controller);
        unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
        unit->AnimatorComponent->UnitObject = unit;
        unit->AnimatorComponent->Init();
        return unit;
    }
    // The model's next unit: the driver is cleared and serves `next`.
    static void Reuse(const Ref<AnimatorComponent>& driver, const Ref<IUnitObject>& next) {
        // Clear has to run while the driver still points at the old unit, since this is where that
        // unit's effects and pending work are dropped. After that both links, unit to driver and
        // driver to unit, are set before Init. The old unit's own link to the driver is left as it
        // was.
        driver->Clear();
        next->AnimatorComponent = driver;
        driver->UnitObject = next;
        driver->Init();
    }
    // Instances of the template at `path` that show now.
    static int Showing(std::string_view path) {
        // Instances are matched by object name, which is the full template path. One that is
        // inactive, itself or through a parent, does not count, so the number falls when an effect
        // is hidden without being destroyed.
        int count = 0;
        for (const Ref<ISkillEffect>& effect : SceneObject::FindComponents<ISkillEffect>()) {
            if (effect->Object()->Name() == path && effect->Object()->ActiveInHierarchy()) ++count;
        }
        return count;
    }
    // Timers get their update after each single frame, not once at the end. A timer due in the
    // middle of the run thus fires in its own frame, and the frames after it see the result.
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
    // The folder stays at the origin while the unit moves away, so an effect placed relative to
    // the wrong parent would show up at (0, 0, 0) in the check below.
    npc->Transform()->SetPosition({5, 0, 5});
    // The text lists row ids separated by commas: 12 is the extra effect and 13 the cue, which
    // gives two entries.
    driver->PlayEffect("12,13");
    ASSERT_EQ(driver->mEffectList.Count(), 2);
    EXPECT_EQ(driver->mEffectList[0]->Transform()->Position(), Vector3(5, 0, 5)) << "on the unit, not the world root";
    EXPECT_EQ(Showing("Prefab/Effect/Extra") + Showing("Prefab/Effect/Cue"), 2);

    // A text that does not parse plays nothing and leaves the earlier effects alone.
    driver->PlayEffect("12,,13");
    EXPECT_EQ(driver->mEffectList.Count(), 2);

    // The count goes from 2 to 1. The pair played before leaves the list in favour of the loop's
    // effect, and the repeated call adds no second cue.
    driver->PlayLoopEffect("13");
    driver->PlayLoopEffect("13");
    EXPECT_EQ(driver->mEffectList.Count(), 1);
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 1);

    // Giving back means three things here: the list is emptied, the instance no longer shows, and
    // the pool holds it for the next request.
    driver->DestroyEffect();
    EXPECT_TRUE(driver->mEffectList.IsEmpty());
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 0);
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Cue"));
}

TEST_F(ClipEvents, AnEffectArrivingAfterTheUnitLeftGoesBackToThePool) {
    const Ref<NpcObject> first = Driven<NpcObject>("First");
    const Ref<AnimatorComponent> driver = first->AnimatorComponent;
    // With this flag the shelf holds its loads until Deliver. Both effects are requested for the
    // first unit but arrive when the driver already serves the second.
    mShelf->later = true;
    driver->PlayEffectById(kCueEffect, true);
    driver->OnAnimatorSoicalEffect(kExtraEffect);
    // The second unit comes from Unit and not from Driven, because it must take over the existing
    // driver instead of getting its own.
    Reuse(driver, Unit<NpcObject>("Second", ObjID(2, 1)));
    mShelf->Deliver();

    // A late effect must neither join the lists of the new unit nor stay in the scene. Checking
    // the pool as well catches an instance that was merely hidden and then lost.
    EXPECT_TRUE(driver->mEffectList.IsEmpty());
    EXPECT_TRUE(driver->mSocialEffect.IsEmpty());
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 0);
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Cue"));
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Extra"));
}

TEST_F(ClipEvents, ASocialEffectCutShortByTheUnitsGoingLeavesWithIt) {
    const Ref<NpcObject> first = Driven<NpcObject>("First");
    const Ref<AnimatorComponent> driver = first->AnimatorComponent;
    // Here the load completes at once, unlike in the test before. The effect is already in the
    // list when the unit goes, so the change of unit itself has to give it back.
    driver->OnAnimatorSoicalEffect(kExtraEffect);
    ASSERT_EQ(driver->mSocialEffect.Count(), 1);
    Reuse(driver, Unit<NpcObject>("Second", ObjID(2, 1)));

    EXPECT_TRUE(driver->mSocialEffect.IsEmpty()) << "the next unit's clip has none of the first's to give back";
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 0);
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Extra"));
}

// The parameter is the hit index that the skill component reports for the blow.
class HitEffects : public ClipEvents, public ::testing::WithParamInterface<int> {};

TEST_P(HitEffects, TheHitIndexPicksTheEffectAndOnlyValidIndexesShowOne) {
    const Ref<NpcObject> npc = Driven<NpcObject>("Npc");
    npc->SkillComponent = npc->ModelObject->AddComponent<SkillComponent>();
    const Shared<SkillInfo> skill = MakeShared<SkillInfo>();
    skill->mSkillId = 500;
    // The list of hurt effects is the single entry "11", so index 0 is the one valid position.
    skill->mSkillBeHurtEffectStr = std::to_string(kHurtEffect);
    // The skill table is static and outlives the test, which is why the row is removed again at
    // the end.
    SkillData::mSkillInfoDic[500] = skill;
    npc->SkillComponent->BeSkillId = 500;
    npc->SkillComponent->BeSkillIndex = GetParam();
    npc->SkillComponent->BeEffectAddId = kExtraEffect;
    // Clear of the gap that the first hit since start-up would fall into.
    Frames(3);

    npc->AnimatorComponent->PlayHurtEffectStartIndexEvent(0, nullptr, 0);
    // Either the Mid or the Low template may serve the hit, so their sum is checked: 1 for index
    // 0, and 0 for 1 and -1. The additional effect does not depend on the index and shows in each
    // of the three runs.
    EXPECT_EQ(Showing("Prefab/Effect/Mid/Hit") + Showing("Prefab/Effect/Low/Hit"), GetParam() == 0 ? 1 : 0);
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 1);

    // A second hit 0.03 s later is within the gap.
    Frames(1, 0.03);
    npc->AnimatorComponent->PlayHurtEffectStartIndexEvent(0, nullptr, 0);
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 1);
    // The third hit comes 0.06 s after the first and 0.03 s after the refused one, and it shows.
    // The gap is thus counted from the last hit that was shown; if a refused hit restarted it,
    // steady quick blows would never show again.
    Frames(1, 0.03);
    npc->AnimatorComponent->PlayHurtEffectStartIndexEvent(0, nullptr, 0);
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 2);
    SkillData::mSkillInfoDic.Remove(500);
}

// 1 is past the list's end, and -1 before its start.
INSTANTIATE_TEST_SUITE_P(Indexes, HitEffects, ::testing::Values(0, 1, -1));

TEST_F(ClipEvents, TheSkillStepEffectSuitsTheModelAndMissingRowsAreLogged) {
    const Ref<PlayerObject> unit = Driven<PlayerObject>("Player", 3);
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;
    unit->SkillComponent = unit->ModelObject->AddComponent<SkillComponent>();
    const Shared<SkillInfo> skill = MakeShared<SkillInfo>();
    skill->mSkillId = 600;
    // Position 0 is the step that the events below use. It leads to row 601, whose two effects are
    // told apart by the templates Cue and Extra.
    skill->mSkillSteps[0] = 601;
    SkillData::mSkillInfoDic[600] = skill;
    const Shared<SkillStepInfo> step = MakeShared<SkillStepInfo>();
    step->mSkillEffect = kCueEffect;
    step->mSkillEffect1 = kExtraEffect;
    SkillData::mSkillStepInfoDic[601] = step;
    unit->SkillComponent->SkillId = 600;

    // The archer's own model has an effect of its own; the argument never picks another step.
    driver->OnAttackEffectStartIndexEvent(3);
    // Three calls cover three cases. A unit that is no archer plays mSkillEffect, an archer on its
    // own model plays mSkillEffect1, and an archer with ChangeResource set plays mSkillEffect
    // again. That makes two cues and one extra.
    unit->mIsArrow = true;
    driver->OnAttackEffectStartIndexEvent(0);
    unit->ChangeResource = true;
    driver->OnAttackEffectStartIndexEvent(0);
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 2);
    EXPECT_EQ(Showing("Prefab/Effect/Extra"), 1);
    EXPECT_THAT(mLog.Errors(), ::testing::IsEmpty());

    // A row without steps is a step without a row.
    skill->mSkillSteps = {};
    driver->OnAttackEffectStartIndexEvent(0);
    driver->OnAttackSoundStartIndexEvent(0);
    // Skill 700 has no row at all, so the lookup stops one stage earlier than with the emptied
    // steps and the message names the skill instead of the step.
    unit->SkillComponent->SkillId = 700;
    driver->OnAttackEffectStartIndexEvent(0);
    driver->OnAttackSoundStartIndexEvent(0);
    // ElementsAre demands exactly these four messages in this order. Each of the four calls logs
    // once, the effect event before the sound event in both pairs.
    EXPECT_THAT(mLog.Errors(), ::testing::ElementsAre(::testing::HasSubstr("skill_step info null:0"),
                                                      ::testing::HasSubstr("SkillStepInfo null:0"),
                                                      ::testing::HasSubstr("SkillInfo null:700"),
                                                      ::testing::HasSubstr("SkillInfo null:700")));
    EXPECT_EQ(Showing("Prefab/Effect/Cue"), 2);
    SkillData::mSkillInfoDic.Remove(600);
    SkillData::mSkillStepInfoDic.Remove(601);
}

TEST_F(ClipEvents, AfterTheClipAPlayerInvisibleByABuffStaysHiddenToOthersButNotToItself) {
    const Ref<RoleObject> role = Driven<RoleObject>("Role", 1);
    mUnits->mRoleObject = role;
    const Ref<PlayerObject> other = Driven<PlayerObject>("Other", 2);
    const Ref<NpcObject> npc = Driven<NpcObject>("Npc", 3);
    // The explicit conversions give the braces a single element type; three different Ref types
    // could not form one initializer list.
    for (const Ref<IUnitObject>& unit : {Ref<IUnitObject>(role), Ref<IUnitObject>(other), Ref<IUnitObject>(npc)}) {
        unit->BuffComponent = unit->Object()->AddComponent<BuffComponent>();
        unit->BuffComponent->UnitObject = unit;
        unit->BuffComponent->Init();
        const Shared<IBuff> cloak = MakeShared<IBuff>();
        cloak->mBuffId = 9;
        // Every unit carries the same buff, so the differences checked below come from the kind of
        // unit alone.
        cloak->mBuffType = BuffType_16;
        unit->BuffComponent->AddBuff(cloak);
        unit->AnimatorComponent->OnAnimatorModelInvisiableStartEvent();
        // The start event hides both players, the local one included, and leaves the npc visible.
        EXPECT_EQ(unit->SelfVisible, unit == npc) << unit->Object()->Name();
        unit->AnimatorComponent->OnAnimatorModelInvisiableEndEvent();
    }
    // The end event weighs the buff differently for the two players: the local one sees itself
    // again, while the other stays hidden as long as the buff is on.
    EXPECT_TRUE(role->SelfVisible);
    EXPECT_FALSE(other->SelfVisible);
    // Hidden by other means first, the npc must stay hidden after the end event, which would
    // reveal it if the event showed every unit.
    npc->ShowModel(false);
    npc->AnimatorComponent->OnAnimatorModelInvisiableEndEvent();
    EXPECT_FALSE(npc->SelfVisible) << "the clips show players only";
}

TEST_F(ClipEvents, AnotherPlayersThreeArrowSkillLoosesThreeArcsFannedOut) {
    const Ref<PlayerObject> archer = Driven<PlayerObject>("Archer", 4);
    archer->SkillComponent = archer->ModelObject->AddComponent<SkillComponent>();
    const Shared<SkillInfo> skill = MakeShared<SkillInfo>();
    skill->mSkillId = 20110204;
    skill->mSkillStepType = std::string(SkillStepType::Skill_Parabola);
    skill->mSkillSteps[0] = 901;
    SkillData::mSkillInfoDic[20110204] = skill;
    // An empty step row is enough: it has to exist for the lookup but carries no values that this
    // test checks.
    SkillData::mSkillStepInfoDic[901] = MakeShared<SkillStepInfo>();
    archer->SkillComponent->SkillId = 20110204;
    // The archer stands at the origin, so the target is sqrt(9 + 16) = 5 away. This is the 5
    // expected for each arc below.
    archer->SkillComponent->RemotePosition = {3, 0, 4};

    archer->AnimatorComponent->OnParabolaEffectStartIndexEvent();
    const List<Shared<ISkillStep>>& steps = mEffects->SkillSteps();
    ASSERT_EQ(steps.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const Shared<Common_Skill_Parabola> arc = steps[i].As<Common_Skill_Parabola>();
        ASSERT_TRUE(arc);
        // The order of the steps is part of the check: first the middle arc with neither flag,
        // then the left one, then the right one.
        EXPECT_EQ(arc->mLeft, i == 1) << i;
        EXPECT_EQ(arc->mRight, i == 2) << i;
        // The archer's parabola range is unset: the share is the distance itself, not infinite.
        EXPECT_FLOAT_EQ(arc->mDiatancePer, 5) << i;
    }
    SkillData::mSkillInfoDic.Remove(20110204);
    SkillData::mSkillStepInfoDic.Remove(901);
}

// ---- Ground effects

class GroundEffects : public ClipEvents {
protected:
    // The body can use the weather, the ground and the excluded box because their member
    // initializers have already run. The role and the grid are filled in here.
    GroundEffects() {
        mRole = Driven<RoleObject>("Role", 1);
        mUnits->mRoleObject = mRole;
        for (const char* path : {kMove, kRing, kRipple}) Template(path);
        Template("Prefab/Effect/JumpWater");
        Template("Prefab/Effect/JumpRain");
        Row(ResourcesDefine::mJumpStartEffectPathWater, "JumpWater");
        Row(ResourcesDefine::mJumpStartEffectPathRain, "JumpRain");
        // The box reaches 2 units to each side of the origin, where the role stands, so its grid
        // decides the ground kind. The second box waits far away at (100, 0, 100).
        mGround->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
        mGrid = mGround->AddComponent<DecDataGrid>();
        mOff->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
        mOff->AddComponent<DecDataNone>();
        mOff->Transform()->SetPosition({100, 0, 100});
        Frames(3);
    }
    // What the local player's step, rest and take-off show there, by the template's name: "step rest jump".
    std::string Shown(int ground, bool rain, bool indoors) {
        // All conditions are set anew on each call, so cases do not depend on their order. For
        // excluded ground the second box is also moved onto the role, and any other kind sends it
        // away again.
        mGrid->mGridType = ground;
        mOff->Transform()->SetPosition(ground == GroundKind::Excluded ? Vector3() : Vector3(100, 0, 100));
        mWeather->WeatherType = rain ? WEATHER_TYPE_RAIN : WEATHER_TYPE_NONE;
        mRole->SetInDoor(indoors);
        std::string shown;
        // Effects from earlier calls may still be showing, so each action is judged by the rise in
        // the counts and not by the counts themselves. No rise gives "-"; if several paths rise,
        // the last in the list is reported.
        const auto watch = [&](auto play) {
            const List<std::string> paths{
                kMove, kRing, kRipple, "Prefab/Effect/JumpWater", "Prefab/Effect/JumpRain", "Prefab/Effect/Cue"};
            List<int> before;
            for (const std::string& path : paths) before.Add(Showing(path));
            play();
            std::string added = "-";
            for (int i = 0; i < paths.Count(); ++i)
                if (Showing(paths[i]) > before[i]) added = paths[i].substr(paths[i].rfind('/') + 1);
            shown += (shown.empty() ? "" : " ") + added;
        };
        const Ref<AnimatorComponent> driver = mRole->AnimatorComponent;
        watch([&] { driver->OnRunEventIndex(); });
        watch([&] { driver->OnIdleEventIndex(); });
        // The cue is the effect that the clip itself asks for. It shows on dry floor, and the
        // water or rain jump replaces it.
        watch([&] { driver->OnJumpStartEffect(kCueEffect); });
        return shown;
    }

    static constexpr const char* kMove = "Prefab/Effect/Common/move";
    static constexpr const char* kRing = "Prefab/Effect/Common/water_ring_1";
    static constexpr const char* kRipple = "Prefab/Effect/Common/water_ring_2";
    Ref<RoleObject> mRole;
    const Ref<WeatherManager> mWeather = Spawn<WeatherManager>("Weather");
    const Ref<SceneObject> mGround = SceneObject::Create("Ground");
    const Ref<SceneObject> mOff = SceneObject::Create("NoSteps");
    Ref<DecDataGrid> mGrid;
};

TEST_F(GroundEffects, TheLocalPlayersStepsRestAndJumpsFollowTheGroundAndTheRainOutdoors) {
    struct Case {
        int ground;
        bool rain;
        bool indoors;
        const char* shown;
    };
    // Rain outdoors turns a floor step into a ring, and indoors it changes nothing. On excluded
    // ground the step and the jump show nothing, yet resting in the rain still makes a ripple.
    for (const Case& c : {
             Case{GroundKind::Floor, false, false, "move - Cue"},
             Case{GroundKind::Floor, true, false, "water_ring_1 water_ring_2 JumpRain"},
             Case{GroundKind::Floor, true, true, "move - Cue"},
             Case{GroundKind::Water, false, false, "water_ring_1 water_ring_2 JumpWater"},
             Case{GroundKind::Excluded, true, false, "- water_ring_2 -"},
         }) {
        EXPECT_EQ(Shown(c.ground, c.rain, c.indoors), c.shown) << c.ground << " rain " << c.rain << " in " << c.indoors;
    }
    // The quality manager is spawned after the loop, so the cases above run without one. Water
    // with rain, which would otherwise show something for each action, then shows nothing.
    Spawn<QualityManager>("Quality");
    mPrefs->SetGameOptions_Quality("Low");
    EXPECT_EQ(Shown(GroundKind::Water, true, false), "- - -") << "never at the lowest quality";
}

// ---- Slow motion

class SlowMotion : public ClipEvents {
protected:
    // The boss starts out dead because its death event has no effect on a living boss. Tests that
    // need it alive clear the flag themselves.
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
    // The first field is the scale and the third the length in seconds. A length of 1 is over
    // within 45 frames, whereas the boss's 3 is still running then.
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
    // By now 45 + 30 + 60 = 135 frames have passed since the boss's event. Its timer kept running
    // beside the player's and has ended too, so none of that weight is left.
    Frames(60);
    EXPECT_FALSE(mTimers->HasHighWeightTimer(TimerWeight0));
}

TEST_F(SlowMotion, ARefusedTextChangesNothingAndLeavesTheRunningSlowMotionToEnd) {
    mRole->AnimatorComponent->OnAnimatorScaleStartEvent("0.5,2,1");
    // Each text departs from the accepted "0.2,2,3" in one point: a middle field of 1, a negative
    // scale, a missing field, a field that is no number, and an infinite length.
    for (const char* refused : {"0.2,1,3", "-1,2,3", "0.2,2", "0.2,x,3", "0.2,2,Infinity"}) {
        mBoss->AnimatorComponent->OnBossDieAnimatorScaleStartEvent(refused);
        mBoss->AnimatorComponent->OnBossWillAnimatorScaleStartEvent(refused);
        EXPECT_FLOAT_EQ(GameTools::TimeScale(), 0.5f) << refused;
    }
    // A refused text must be rejected before the running timer is touched. If that timer were
    // stopped first, nothing would bring the scale back from 0.5.
    Frames(45);
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 1) << "the player's timer still ran out";
}

TEST_F(SlowMotion, NoneStartsDuringACameraAnimationNorForOrdinaryOrLivingNpcs) {
    mCameras->SetIsCameraAnimation(true);
    // The text is the one that gives 0.5 in the tests above, so the camera animation is the sole
    // reason for the scale to stay at 1.
    mRole->AnimatorComponent->OnAnimatorScaleStartEvent("0.5,2,1");
    EXPECT_FLOAT_EQ(GameTools::TimeScale(), 1);
    mCameras->SetIsCameraAnimation(false);

    const Ref<NpcObject> monster = Driven<NpcObject>("Monster", 3);
    // The two npcs fail one condition each: the monster is dead but no boss, and the boss is
    // alive.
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
    // The second change arrives while the first is still in force. Were the current distance saved
    // again, 50 would be restored at the end instead of 300.
    mRole->AnimatorComponent->OnChangeCameraClip("80,1");
    EXPECT_FLOAT_EQ(camera->farClipPlane, 80);
    // A text with one field is refused and must leave the running change and its way back to 300
    // intact.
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
    // The next unit gets the same id as the jumper, so comparing ids could not tell them apart.
    // The pending jump has to end with the change of unit.
    next->ObjectID = jumper->ObjectID;
    next->Transform()->SetPosition({1, 0, 1});
    Reuse(jumper->AnimatorComponent, next);
    Frames(20);
    EXPECT_EQ(next->Position(), Vector3(1, 0, 1)) << "the model's next unit stays where it is";
}

TEST_F(SlowMotion, ADeadUnitThatLandsWaitsForItsRevival) {
    DeadFlag::Set(*mRole, true);
    // The driver notes that a revival is awaited and stays in Idle. Once the unit lives, the same
    // event no longer sets the note, which the test clears by hand in between.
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
    // After exactly 1.5 s the window is still open, and 0.01 s later it is closed: the end point
    // itself belongs to the window.
    StepSeconds(1.5);
    EXPECT_TRUE(mRole->AnimatorComponent->IsRollBackTime());
    Step(1, 0.01);
    EXPECT_FALSE(mRole->AnimatorComponent->IsRollBackTime());
}

TEST_F(SlowMotion, TheAutoBattleTriggersReachTheCombatScreen) {
    // The listeners capture the shared lists by value, so a list lives as long as its listener
    // does, even beyond the test body.
    const auto checks = MakeShared<List<Any>>();
    const auto hurts = MakeShared<List<Any>>();
    mEvents->AddEventListener(ClientEventDefine::AutoFight_AttackCheck, [checks](const Any& a) { checks->Add(a); });
    mEvents->AddEventListener(ClientEventDefine::Role_BeHurt, [hurts](const Any& a) { hurts->Add(a); });
    mRole->AnimatorComponent->OnAutoFightAttackCheck();
    mRole->AnimatorComponent->OnHurtCompleteEvent();
    mBoss->AnimatorComponent->OnHurtCompleteEvent();
    mRole->mIsArrow = true;
    mRole->AnimatorComponent->OnAutoFightAttackCheck();
    // Of the two attack checks only the one made before the role became an archer gets through. Of
    // the two hurt events only the role's does, not the boss's.
    EXPECT_EQ(checks->Count(), 1);
    ASSERT_EQ(hurts->Count(), 1);
    EXPECT_EQ((*hurts)[0], Any(false));
}

}  // namespace
}  // namespace kage
