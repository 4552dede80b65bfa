// The hero chains: the hit schedule they share, the sword chain in both of its families, the stunt and the
// broken-water spin.
#include <cmath>

#include "combat/hero_steps.h"
#include "combat/i_game_help.h"
#include "combat/skill_component.h"
#include "combat/step_helpers.h"
#include "combat/stunt_steps.h"
#include "combat/swordhand_steps.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/scene_transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "steps_fixture.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/player/role_control_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The show and hide hooks counted.
class HidingRole : public RoleObject {
public:
    // Both hooks replace those of the base without calling them, so the counters show how often a
    // step asked for each.
    void OnVisiable() override { ++shown; }
    void OnInvisiable() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

// Gives the local player a skill component, which the sword throw needs for its key callback, and
// offers ways to build skill rows and start steps directly.
class ChainTest : public StepTest {
protected:
    ChainTest() {
        mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
        mRole->SkillComponent->Init();
        // The enemy pause is global state that outlives a test. It is lowered here and again in
        // the destructor, so a throw that leaves it raised can't change the start of another test.
        IGameHelp::SetEnemyPause(false);
    }
    ~ChainTest() override { IGameHelp::SetEnemyPause(false); }

    // A skill `id` of `type` whose step rows are id*10+1 onwards, each with its parameter row of the same id.
    Shared<SkillInfo> Chain(int id, std::string_view type, int steps, float exuteTime) {
        // The skill starts without steps and the loop fills them in. Chain(71, type, 4, 2) makes
        // the step and parameter rows 711 to 714 and puts them in mSkillSteps[0] to [3], each 2 s
        // long. More than ten steps would run into the rows of skill 72.
        std::initializer_list<int> none{};
        const Shared<SkillInfo> skill = Skill(id, type, none);
        for (int step = 1; step <= steps; ++step) {
            StepRow(id * 10 + step, id * 10 + step);
            ParamRow(id * 10 + step, exuteTime);
            skill->mSkillSteps[step - 1] = id * 10 + step;
        }
        return skill;
    }
    // Hands out the stored row itself, so a test changes a length or effect for later starts by
    // writing through it.
    Shared<SkillStepParamInfo> Param(int id, int step) { return SkillData::mSkillStepParamInfoDic[id * 10 + step]; }
    Shared<SkillStepInfo> StepInfo(int id, int step) { return SkillData::mSkillStepInfoDic[id * 10 + step]; }

    // A sword row `effectId` whose template has the spinning node; the path it is kept under.
    std::string Sword(int effectId) {
        const Shared<SkillEffectInfo> row = Row(effectId, "Sword", true);
        const std::string path = StepEffectPath(*row);
        const Ref<SceneObject> made = SceneObject::CreateDormant(path);
        // The inner call runs first: "High" is made under the root and "GameObject" under "High".
        // The flight finds the node it spins by the path kSwordSpinNode, so the names and the
        // nesting have to match that path.
        SceneObject::Create("GameObject", SceneObject::Create("High", made->Transform())->Transform());
        mShelf->templates[path] = made;
        return path;
    }

    // A script's start of a first step.
    template <class T>
    Shared<T> StartByScript(Ref<IUnitObject> caster, int64_t skillId, int step, Vector3 pos = {}) {
        // The position must be set before OnInit, since a second impact places its effect there
        // while it starts. Step types that don't derive from SwordImpactStep ignore pos. The step
        // is handed to the runner last, when it is already initialised.
        const Shared<T> made = MakeShared<T>();
        if constexpr (std::is_base_of_v<SwordImpactStep, T>) made->mPos = pos;
        made->OnInit(caster, skillId, step);
        mEffects->AddSkillStep(made);
        return made;
    }

    // Stands in for the throw action reaching its key: the skill component calls whatever callback
    // is registered under that name, and does nothing visible once the callback is gone.
    void RaiseThrowKey(const Ref<IUnitObject>& unit) {
        unit->SkillComponent->OnSkillExptendCallBackEvent(std::string(kSwordThrowKey));
    }
};

// A bare step that runs the shared hit schedule on a clock the test sets.
class ScheduledStep : public ISkillStep {
public:
    // The schedule works on the step's own fields and hands each due entry to the callback. The
    // callback notes the range id, the fourth number of an entry, so the order of firing can be
    // compared.
    void Run() {
        RunHitSchedule(*this, entries, current, shake, shakePlayed,
                       [this](const HurtEntry& entry) { fired.push_back(entry.rangeId); });
    }
    List<std::string> entries;
    std::string current;
    std::optional<TimedShake> shake;
    bool shakePlayed = false;
    std::vector<int> fired;
};

TEST_F(ChainTest, TheHitScheduleFiresOneDueEntryAnUpdateAndTestsTheTimedShakeOnlyWhileOneWaits) {
    struct Case {
        const char* hurtParams;
        const char* shakeCamera;
        // Shapes fired by the end of each update at 0.1 s steps, and whether the timed shake had played by then.
        std::vector<std::vector<int>> fired;
        std::vector<bool> shaken;
    };
    const Case cases[] = {
        {"0.2,1,100,501,0,7;0.5,2,100,502,0,0",
         "0",
         {{}, {501}, {501}, {501}, {501, 502}, {501, 502}},
         {false, false, false, false, false, false}},
        // Due together: on successive updates. Empty entries drop out; short ones read missing pieces as 0.
        {";0.2,1,1,601;;0.2,1,1,602,0,0;", "", {{}, {601}, {601, 602}}, {false, false, false}},
        // The last entry goes before the shake's time, so the shake never comes.
        {"0.1,0,0,1;0.2,0,0,2", "0.3,5", {{1}, {1, 2}, {1, 2}, {1, 2}}, {false, false, false, false}},
        {"0.1,0,0,1;0.5,0,0,2", "0.3,5", {{1}, {1}, {1}, {1}, {1, 2}}, {false, false, true, true, true}},
        {"", "0.1,5", {{}, {}}, {false, false}},
    };
    // In the fourth case the shake is due at 0.3 s while the entry for 0.5 s still waits, so it
    // plays at the third update. In the third case the last entry fires at 0.2 s, and with nothing
    // waiting the shake is no longer looked at.
    for (const Case& c : cases) {
        ScheduledStep step;
        StartHitSchedule(c.hurtParams, step.entries, step.current);
        step.shake = ParseShakeCamera(c.shakeCamera);
        for (size_t update = 0; update < c.fired.size(); ++update) {
            // The small extra keeps the clock just past each tenth. Without it, rounding could
            // leave 0.1f * 2 or 0.1f * 3 below the due time and move a hit to the next update.
            step.mTime = 0.1f * static_cast<float>(update + 1) + 1e-4f;
            step.Run();
            EXPECT_EQ(step.fired, c.fired[update]) << c.hurtParams << " at update " << update;
            EXPECT_EQ(step.shakePlayed, c.shaken[update]) << c.hurtParams << " at update " << update;
        }
    }
}

class SwordChainTest : public ChainTest {
protected:
    // The caster stands at (1, 0, 2) and looks along +z, so a sword that flies twelve units ahead
    // comes down at (1, 0, 14), the point that the tests below expect.
    SwordChainTest() {
        Animate(mRole, {"Idle", "Skill"});
        mRole->Transform()->SetPosition({1, 0, 2});
        mRole->Transform()->SetRotation(Quaternion::Identity());
    }
    // The swordhand skill as the runner starts it, or the hero's skill two as a script does.
    Shared<SwordThrowStep> Throw(bool swordhand, int id, int64_t skillIndex = 0) {
        // The two families start differently. The runner's start takes the cast index along, while
        // a script's start has no place for it, so it is written afterwards. That is early enough
        // because the flight gets its index when the key is raised.
        if (swordhand) return Start<SwordThrowStep>(SkillData::GetSkillInfo(id), mRole, skillIndex);
        const Shared<SwordThrowStep> made = StartByScript<Pallumo_Skill2_Step_1>(mRole, id, 1);
        made->SkillIndex = skillIndex;
        return made;
    }
    // Steps 3 and 4 keep the chain's 2 s, the throw gets 1.5 s and the flight the length asked
    // for. The sword belongs to the row of step 2, and mPath remembers where its instance is
    // pooled.
    void SwordSkill(int id, float flight = 1) {
        Chain(id, swordhandType, 4, 2);
        Param(id, 1)->ExuteTime = 1.5f;
        Param(id, 2)->ExuteTime = flight;
        StepInfo(id, 2)->mSkillEffect = 70;
        mPath = Sword(70);
    }
    static constexpr std::string_view swordhandType = "Pallumo_Swordhand";
    std::string mPath;
};

TEST_F(SwordChainTest, TheSwordFliesTwelveAheadAndLandsInAnImpactWithTheCastIndexInBothFamilies) {
    for (const bool swordhand : {true, false}) {
        SCOPED_TRACE(swordhand ? "swordhand" : "skill two");
        // Each family gets its own skill id and so its own rows. Both passes share one caster,
        // runner and pool, which is why a pass has to end with no step running.
        const int id = swordhand ? 71 : 72;
        SwordSkill(id);
        const Shared<SwordThrowStep> thrown = Throw(swordhand, id, 44);
        EXPECT_TRUE(IGameHelp::GetEnemyPause());
        Frame();
        RaiseThrowKey(mRole);
        // The first raise uses the callback up, starts the flight and lowers the enemy pause. The
        // second has to find nothing, or a second sword would fly.
        RaiseThrowKey(mRole);
        EXPECT_FALSE(IGameHelp::GetEnemyPause());
        const List<Shared<SwordFlightStep>> flights = RunningOf<SwordFlightStep>();
        ASSERT_EQ(flights.Count(), 1) << "the key raised twice starts one flight";
        const Shared<SwordFlightStep> flight = flights[0];
        EXPECT_EQ(flight->mStep, 2);
        EXPECT_EQ(flight->SkillIndex, 44);
        EXPECT_EQ(flight->UUID, 0);
        ASSERT_TRUE(flight->mEffect);
        const Ref<SceneObject> sword = flight->mEffect;
        const Ref<SceneTransform> spin = sword->Transform()->Find(kSwordSpinNode);
        EXPECT_TRUE(Running(thrown)) << "the throw runs on to its own end";

        Frame();
        // The runner and the tween each tick the flight: its clock runs double and the spin twice.
        EXPECT_NEAR(flight->mTime, 2 * kFrameSeconds, 1e-4);
        // The two ticks turn the node by 0.4 degrees in all, 0.2 for each. Euler angles are read
        // back between 0 and 360, so -0.4 appears as 359.6.
        EXPECT_NEAR(spin->LocalEulerAngles().z, 360 - 0.4f, 1e-2);
        // Forty frames are more than the flight's one second but too few for the 2 s of the impact
        // that follows it, so the impact is still there to be looked at.
        Frame(40);
        EXPECT_FALSE(Running(flight));
        const List<Shared<SwordImpactStep>> impacts = RunningOf<SwordImpactStep>();
        ASSERT_EQ(impacts.Count(), 1);
        EXPECT_EQ(impacts[0]->mStep, 3);
        EXPECT_EQ(impacts[0]->SkillIndex, 44);
        EXPECT_TRUE((impacts[0]->mPos - Vector3{1, 0, 14}).Magnitude() < 1e-3f)
            << testing::PrintToString(impacts[0]->mPos.x) << "," << impacts[0]->mPos.z;
        EXPECT_TRUE(spin->LocalRotation() == Quaternion::Identity()) << "upright again when it lands";
        EXPECT_TRUE(mPool->InPool(mPath)) << "the sword goes back to the pool";
        // Lets the impact run out, so the other family starts with an empty runner.
        Frame(100);
        EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    }
}

TEST_F(SwordChainTest, ACancelledOrLostFlightNeverCallsIntoItsReusedObject) {
    SwordSkill(73, 1);
    Throw(true, 73);
    RaiseThrowKey(mRole);
    const Shared<SwordFlightStep> flight = RunningOf<SwordFlightStep>()[0];
    Frame(3);
    // Ended mid-flight, and taken again within the same frame by a new cast of another caster.
    mEffects->RemoveSkillStep(flight);
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    const Shared<Pallumo_Swordhand_Step_2> again = ISkillStep::Take<Pallumo_Swordhand_Step_2>();
    // The rest of the test depends on the free list handing back the very same object; a new one
    // would hide a callback left over from the old use.
    ASSERT_EQ(again.Get(), flight.Get());
    // With loads held back and the pool emptied, the new flight can't get its sword at once and
    // has a load waiting when it is ended below.
    mShelf->later = true;
    mPool->Clear();
    again->OnInit(other, 73, 2);
    mEffects->AddSkillStep(again);
    // One frame must move the clock by one frame's time. If the tween of the cancelled flight were
    // still calling this object, the clock would show two.
    Frame();
    EXPECT_NEAR(again->mTime, kFrameSeconds, 1e-4) << "the old tween no longer ticks it";
    EXPECT_TRUE(RunningOf<SwordImpactStep>().IsEmpty());
    mEffects->RemoveSkillStep(again);
    // Its sword arrives after the end: nothing is made and nothing flies.
    mShelf->Deliver();
    EXPECT_FALSE(again->mEffect);
    // Sixty frames outlast the one-second flight, so a tween started by the late sword would have
    // landed by now and left an impact in the runner.
    Frame(60);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << "a late sword starts no impact";
}

TEST_F(SwordChainTest, AFlightWithoutASwordLandsAtItsTime) {
    SwordSkill(74, 0.5f);
    // Effect id 0 means that no sword is made. The landing can't hang on a tween then, and the
    // flight has to end by its own clock.
    StepInfo(74, 2)->mSkillEffect = 0;
    Throw(true, 74);
    RaiseThrowKey(mRole);
    const Shared<SwordFlightStep> flight = RunningOf<SwordFlightStep>()[0];
    // Fourteen frames fall just short of the half second and two more pass it. The clock runs at
    // the plain rate here, not double as it does with a sword.
    Frame(14);
    EXPECT_TRUE(Running(flight));
    Frame(2);
    EXPECT_FALSE(Running(flight));
    const List<Shared<SwordImpactStep>> impacts = RunningOf<SwordImpactStep>();
    ASSERT_EQ(impacts.Count(), 1);
    EXPECT_TRUE((impacts[0]->mPos - Vector3{1, 0, 14}).Magnitude() < 1e-3f)
        << testing::PrintToString(impacts[0]->mPos.x) << "," << impacts[0]->mPos.z;
}

TEST_F(SwordChainTest, AThrowThatEndsWithoutItsKeyLowersThePauseAndLeavesAnotherCastsKey) {
    SwordSkill(75);
    // Two casts overlap: the key holds the first one's callback.
    const Shared<SwordThrowStep> first = Throw(true, 75, 1);
    const Shared<SwordThrowStep> second = Throw(true, 75, 2);
    // Ending a throw takes away the callback under the shared key just when it is that throw's
    // own. The flight found below carries index 1, so the first cast's callback was left alone.
    mEffects->RemoveSkillStep(second);
    EXPECT_FALSE(IGameHelp::GetEnemyPause()) << "no throw left waiting for its key";
    IGameHelp::SetEnemyPause(true);
    RaiseThrowKey(mRole);
    const List<Shared<SwordFlightStep>> flights = RunningOf<SwordFlightStep>();
    ASSERT_EQ(flights.Count(), 1) << "the second cast's end left the first one's key";
    EXPECT_EQ(flights[0]->SkillIndex, 1);

    // A throw whose time runs out before its key.
    mEffects->RemoveSkillStep(flights[0]);
    mEffects->RemoveSkillStep(first);
    // This throw lasts 1.5 s and its key never comes in that time. Running out must lower the
    // pause and remove the callback, or raising the key afterwards would start a flight for a
    // throw that is over.
    const Shared<SwordThrowStep> late = Throw(true, 75, 3);
    Frame(100);
    EXPECT_FALSE(Running(late));
    EXPECT_FALSE(IGameHelp::GetEnemyPause());
    RaiseThrowKey(mRole);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty()) << "its key went with it";
}

TEST_F(SwordChainTest, AThrowWhoseCasterDiesEndsAtItsNextUpdate) {
    for (const bool swordhand : {true, false}) {
        SCOPED_TRACE(swordhand ? "swordhand" : "skill two");
        const int id = swordhand ? 83 : 84;
        SwordSkill(id);
        const Shared<SwordThrowStep> thrown = Throw(swordhand, id);
        Frame();
        // The throw still has most of its 1.5 s ahead, so when it is gone one frame later its time
        // can't be the reason.
        ASSERT_TRUE(Running(thrown));
        // A unit without its server object counts as dead.
        const Shared<GameSceneObj> alive = std::exchange(mRole->DataObject, nullptr);
        ASSERT_TRUE(mRole->IsDead());
        Frame();
        EXPECT_FALSE(Running(thrown));
        // The server object goes back on the unit, as the second family throws with the same
        // caster and needs it alive.
        mRole->DataObject = alive;
    }
}

TEST_F(SwordChainTest, TheSecondImpactEndsInAnImpactOnThePreviousRow) {
    for (const bool swordhand : {true, false}) {
        SCOPED_TRACE(swordhand ? "swordhand" : "skill two");
        const int id = swordhand ? 76 : 77;
        SwordSkill(id);
        Param(id, 4)->ExuteTime = 0.5f;
        StepInfo(id, 4)->mSkillEffect = 78;
        const std::string path = Sword(78);
        Row(78, "Sword", true);
        // A finished impact waits in the free list.
        const Shared<ISkillStep> spare = swordhand ? Shared<ISkillStep>(ISkillStep::Take<Pallumo_Swordhand_Step_3>())
                                                   : Shared<ISkillStep>(ISkillStep::Take<Pallumo_Skill2_Step_3>());
        // Adding the step and removing it at once sends it through the runner's normal end, which
        // is how it comes to lie in the free list.
        mEffects->AddSkillStep(spare);
        mEffects->RemoveSkillStep(spare);
        const Vector3 at{5, 0, 5};
        const Shared<SwordSecondImpactStep> second =
            swordhand ? Shared<SwordSecondImpactStep>(StartByScript<Pallumo_Swordhand_Step_4>(mRole, id, 4, at))
                      : Shared<SwordSecondImpactStep>(StartByScript<Pallumo_Skill2_Step_4>(mRole, id, 4, at));
        ASSERT_TRUE(second->mEffect);
        EXPECT_TRUE(second->mEffect->Transform()->Position() == at);
        // The effect has a life of ten seconds of its own, while the step ends after 0.5 s. The
        // step therefore has to give it back early, as the pool check further down confirms.
        EXPECT_FLOAT_EQ(EffectOf(second->mEffect)->DestroyTime(), 10);
        Frame(16);
        EXPECT_FALSE(Running(second));
        const List<Shared<SwordImpactStep>> impacts = RunningOf<SwordImpactStep>();
        ASSERT_EQ(impacts.Count(), 1);
        // The second impact runs as step 4 and starts its follow-up as step 4 - 1 = 3 at the same
        // place, so the rows of step 3 decide how long that one lasts.
        EXPECT_EQ(impacts[0]->mStep, 3) << "reads the row before its own";
        EXPECT_TRUE(impacts[0]->mPos == at);
        // The object in the free list comes back for the swordhand family. The other family has a
        // spare waiting as well but makes a new impact, so the two pointers differ.
        EXPECT_EQ(impacts[0].Get() == spare.Get(), swordhand) << "only the swordhand family reuses the impact";
        EXPECT_TRUE(mPool->InPool(path));
        // The impact of step 3 lasts 2 s; a hundred frames let it finish before the next family
        // starts.
        Frame(100);
    }
}

TEST_F(SwordChainTest, ASecondImpactOutlivedByItsEffectLeavesTheEffectToItsNextPlay) {
    SwordSkill(79);
    // Twelve seconds are longer than the effect's ten, so the step still holds its reference when
    // the instance has already gone back to the pool.
    Param(79, 4)->ExuteTime = 12;
    StepInfo(79, 4)->mSkillEffect = 78;
    const std::string path = Sword(78);
    const Shared<SwordSecondImpactStep> second = StartByScript<Pallumo_Swordhand_Step_4>(mRole, 79, 4, {5, 0, 5});
    const Ref<SceneObject> instance = second->mEffect;
    ASSERT_TRUE(instance);
    Frame(310);
    ASSERT_TRUE(Running(second));
    ASSERT_TRUE(mPool->InPool(path)) << "its ten seconds are up, so it went back by itself";
    // Taken by another play; the step's end must not take it back from there.
    const Ref<SceneObject> reused = mPool->GetPool(path);
    // The play that follows must get the same instance, or the checks after the step's end would
    // look at an object the step never held.
    ASSERT_EQ(reused.Get(), instance.Get());
    reused->Transform()->SetParent(nullptr);
    // At this point the step's reference leads to an object that someone else uses. Putting it
    // back now would switch it off, pool it and move it under another parent, which are the three
    // things checked next.
    mEffects->RemoveSkillStep(second);
    EXPECT_TRUE(reused->ActiveSelf());
    EXPECT_FALSE(mPool->InPool(path));
    EXPECT_FALSE(reused->Transform()->Parent());
}

TEST_F(ChainTest, EveryChainStepWithAMissingRowEndsAtItsFirstTick) {
    // Three kinds of broken skill are tried: step 8001 has no row at all, step 8101 has a row that
    // points to parameter row 9999, which isn't there, and step 8201 has a length that is NaN. A
    // comparison such as time >= NaN is false, so that length can't be reached by waiting.
    const Shared<SkillInfo> noRows = Skill(80, "Pallumo_Swordhand", {8001});
    const Shared<SkillInfo> noParams = Skill(81, "Pallumo_Swordhand", {8101});
    StepRow(8101, 9999);
    // A length that is no number would never come.
    const Shared<SkillInfo> endless = Skill(82, "Pallumo_Swordhand", {8201});
    StepRow(8201, 8201);
    ParamRow(8201, std::nanf(""));
    // Each entry makes a fresh step of one kind. The place in the list is the kind's number, and
    // the stunt's exception below relies on its two steps standing at 9 and 10, so an entry added
    // above them has to move that number.
    const std::vector<Shared<ISkillStep> (*)()> kinds = {
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Swordhand_Step_1>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Swordhand_Step_2>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Swordhand_Step_3>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Swordhand_Step_4>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Skill1_Step_1>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Skill2_Step_1>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Skill2_Step_2>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Skill2_Step_3>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Skill2_Step_4>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Stunt_Step_1>()); },
        [] { return Shared<ISkillStep>(MakeShared<Pallumo_Stunt_Step_2>()); },
        [] { return Shared<ISkillStep>(MakeShared<RoleSkill_BrokenWater_Step_1>()); },
    };
    Animate(mRole, {"Skill"});
    // The stunt reads no parameter row: without one it still waits for its flash, or for Idle.
    const int stunts = 9;
    int kind = 0;
    for (const auto make : kinds) {
        for (const Shared<SkillInfo>& skill : {noRows, noParams, endless}) {
            // The two stunt steps are tried with the missing step row alone, because the other two
            // skills differ just in parameter rows that a stunt doesn't read.
            if (skill != noRows && (kind == stunts || kind == stunts + 1)) continue;
            // Step 0 lies before the first step and 9 beyond the single one each skill has. Both
            // must end as quietly as step 1 does with its row missing.
            for (const int step : skill == endless ? std::vector<int>{1} : std::vector<int>{1, 0, 9}) {
                const Shared<ISkillStep> made = make();
                made->OnInit(mRole, skill->mSkillId, step);
                mEffects->AddSkillStep(made);
                Frame();
                EXPECT_FALSE(Running(made)) << "kind " << kind << " of skill " << skill->mSkillId << " step " << step;
            }
        }
        ++kind;
    }
    Frame(10);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());
    // Throws raise the enemy pause and spins hold the joystick. A step that ends at its first tick
    // must not leave either of them set.
    EXPECT_FALSE(IGameHelp::GetEnemyPause());
    EXPECT_FALSE(RoleControlManager::Instance() && RoleControlManager::Instance()->mJoystickPress);
}

TEST_F(ChainTest, TheFirstSkillRunsWithoutItsCastersAgentAndDestroysTheEffectMadeForIt) {
    Chain(85, "Pallumo_Skill_1", 1, 0.5f);
    Row(86, "Slash", true);
    StepInfo(85, 1)->mSkillEffect = 86;
    const std::string path = StepEffectPath(*SkillData::GetSkillEffectInfo(86));
    Template(path);
    Animate(mRole, {"Idle"});
    // The agent is on when the step starts. The step switches it off while it runs and has to
    // switch it on again at its end, or the caster would stay without navigation.
    const Ref<NavMeshAgent> agent = mRole->Object()->AddComponent<NavMeshAgent>();
    mRole->Transform()->SetPosition({2, 0, 3});
    mRole->Transform()->SetRotation(Quaternion::Euler({0, 90, 0}));
    const Shared<Pallumo_Skill1_Step_1> step = StartByScript<Pallumo_Skill1_Step_1>(mRole, 85, 1);
    EXPECT_FALSE(agent->Enabled());
    const Ref<SceneObject> effect = step->mEffect;
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->Transform()->Position() == Vector3(2, 0, 3));
    EXPECT_EQ(effect->Name(), path);
    Frame(20);
    EXPECT_FALSE(Running(step));
    EXPECT_TRUE(agent->Enabled());
    // The effect is looked at one frame after the step's end, to give the destruction time to take
    // effect. A reference to a destroyed object then tests as false.
    Frame();
    EXPECT_FALSE(effect) << "destroyed, not pooled";
    EXPECT_FALSE(mPool->InPool(path));

    // A load that completes after the step's use: nothing is made.
    mShelf->later = true;
    const Shared<Pallumo_Skill1_Step_1> late = StartByScript<Pallumo_Skill1_Step_1>(mRole, 85, 1);
    // The step ends while its load still waits. The completed load must notice that the use is
    // over and create no object, since no step would be left to destroy it.
    mEffects->RemoveSkillStep(late);
    mShelf->Deliver();
    EXPECT_FALSE(late->mEffect);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
}

TEST_F(ChainTest, AModelPointEffectLivesTenSecondsAndALateOneIsLeftToItsLife) {
    const Shared<SkillEffectInfo> row = Row(87, "Orb", true);
    row->mBandPosition = true;
    const std::string path = StepEffectPath(*row);
    Template(path);
    GiveModel(mRole);
    const auto step = MakeShared<Pallumo_Swordhand_Step_3>();
    List<Ref<SceneObject>> placed;
    // The callback is the way a step gets hold of its instance, so the number of entries shows how
    // often one was handed over.
    const auto keep = [&placed](Ref<SceneObject> instance) { placed.Add(instance); };
    PlayModelPointEffect(*row, mRole, step->Use(), keep);
    ASSERT_EQ(placed.Count(), 1);
    const Ref<ISkillEffect> effect = EffectOf(placed[0]);
    ASSERT_TRUE(effect);
    EXPECT_FLOAT_EQ(effect->DestroyTime(), kModelPointEffectSeconds);
    EXPECT_TRUE(effect->BandP());
    EXPECT_EQ(effect->BandTransform().Get(), mRole->ModelObject->Transform().Get());

    mShelf->later = true;
    // The load is asked for with the use that is current now, and EndUse ends that use before the
    // load completes. Unlike the first skill's effect, this one is still created: it ends itself
    // after its own ten seconds and needs no step to remove it.
    PlayModelPointEffect(*row, mRole, step->Use(), keep);
    step->EndUse();
    mShelf->Deliver();
    EXPECT_EQ(placed.Count(), 1) << "the ended use is handed nothing";
    EXPECT_EQ(SceneObject::FindComponents<ISkillEffect>().Count(), 2) << "the late one still plays out its life";
}

class StuntTest : public ChainTest {
protected:
    // Both casters are members and so exist before this body runs. Each gets its own skill
    // component and an Idle state, since a stunt ends by its caster's return to Idle.
    StuntTest() {
        Chain(90, "Pallumo_Stunt", 2, 1);
        for (const Ref<HidingRole>& unit : {mFirst, mSecond}) {
            unit->SkillComponent = unit->Object()->AddComponent<SkillComponent>();
            unit->SkillComponent->Init();
            Animate(unit, {"Idle", "Skill_Stunt"});
        }
        StepInfo(90, 2)->mSkillAction = "Skill_Stunt";
    }
    // The event goes to all listeners and carries just the caster's ident, so each waiting stunt
    // has to compare it with its own caster.
    void Flash(ObjID who) { mEvents->DispatchEvent(ClientEventDefine::Role_Stunt, Any::Of(who)); }

    const Ref<HidingRole> mFirst = Unit<HidingRole>("First", ObjID{5, 1});
    const Ref<HidingRole> mSecond = Unit<HidingRole>("Second", ObjID{6, 1});
};

TEST_F(StuntTest, EachStuntReappearsOnlyAtItsOwnCastersFlashAndEndsInIdle) {
    const Shared<ISkillStep> first = Start(SkillData::GetSkillInfo(90), mFirst, 8);
    const Shared<ISkillStep> second = Start(SkillData::GetSkillInfo(90), mSecond, 9);
    EXPECT_EQ(mFirst->hidden, 1);
    Frame();
    // Two stunts are waiting and the flash names the second caster. The first must stay hidden and
    // running, while the second ends and starts step 2 with its own cast index, 9.
    Flash(ObjID{6, 1});
    EXPECT_TRUE(Running(first));
    EXPECT_FALSE(Running(second));
    const List<Shared<Pallumo_Stunt_Step_2>> shown = RunningOf<Pallumo_Stunt_Step_2>();
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(shown[0]->Sender.Get(), mSecond.Get());
    EXPECT_EQ(shown[0]->SkillIndex, 9);
    EXPECT_EQ(mSecond->shown, 1);
    EXPECT_EQ(mFirst->shown, 0);
    // Its action plays; once the caster is back in Idle the step ends.
    Frame();
    EXPECT_TRUE(Running(shown[0]));
    // The reappearance step lasts as long as its action. Forcing Idle stands in for the end of the
    // action, and the step sees the change at one of the next updates.
    mSecond->AnimatorComponent->ForcePlayAction("Idle");
    Frame(2);
    EXPECT_FALSE(Running(shown[0]));
    Flash(ObjID{6, 1});
    EXPECT_TRUE(RunningOf<Pallumo_Stunt_Step_2>().IsEmpty()) << "an ended stunt hears no flash";
}

TEST_F(StuntTest, TheStuntStopsDrawingTheCastersModelUntilItReappears) {
    Animate(mRole, {"Idle", "Skill_Stunt"});
    mRole->ModelObject->SetLayer(mRole->Layer);
    const Shared<ISkillStep> stunt = Start(SkillData::GetSkillInfo(90), mRole, 1);
    // Hiding moves the model to a layer that isn't drawn instead of switching the object off,
    // because an inactive model would stop animating.
    EXPECT_EQ(mRole->ModelObject->Layer(), Layers::kInvisible);
    EXPECT_TRUE(mRole->ModelObject->ActiveSelf()) << "it still animates";
    Flash(mRole->Ident);
    EXPECT_EQ(mRole->ModelObject->Layer(), mRole->Layer);
    // A unit hidden for its own reasons stays hidden when a stunt ends.
    Frame(3);
    mRole->ShowModel(false);
    // The model is already hidden when this stunt starts. Its end must not set the unit's normal
    // layer, or a unit hidden by ShowModel(false) would appear.
    const Shared<ISkillStep> again = Start(SkillData::GetSkillInfo(90), mRole, 2);
    mEffects->RemoveSkillStep(again);
    EXPECT_EQ(mRole->ModelObject->Layer(), Layers::kInvisible);
}

TEST_F(StuntTest, AStuntLeftWithoutItsFlashEndsAndShowsItsCaster) {
    // A newer stunt of the same caster ends the one an interruption left waiting.
    const Shared<ISkillStep> stale = Start(SkillData::GetSkillInfo(90), mFirst, 1);
    // Starting a stunt ends an older one of the same caster. With both left waiting, a single
    // flash would bring the caster back twice.
    const Shared<ISkillStep> fresh = Start(SkillData::GetSkillInfo(90), mFirst, 2);
    EXPECT_FALSE(Running(stale));
    EXPECT_EQ(mFirst->shown, 1) << "the ended stunt shows its caster again";
    Flash(ObjID{5, 1});
    const List<Shared<Pallumo_Stunt_Step_2>> shown = RunningOf<Pallumo_Stunt_Step_2>();
    ASSERT_EQ(shown.Count(), 1) << "one reappearance, for the newer cast";
    EXPECT_EQ(shown[0]->SkillIndex, 2);
    // One show comes from the end of the older stunt and the other from the reappearance after the
    // flash.
    EXPECT_EQ(mFirst->shown, 2);
    Frame(3);

    // A caster that left Idle and came back to it without a flash.
    mSecond->AnimatorComponent->ForcePlayAction("Skill_Stunt");
    Frame();
    const Shared<ISkillStep> cut = Start(SkillData::GetSkillInfo(90), mSecond, 3);
    // The caster is in its action during these frames, so the stunt waits. Being in Idle isn't
    // enough to end it: the caster has to be seen outside Idle first and then back in it, as
    // otherwise a stunt started from Idle would end at once.
    Frame(3);
    EXPECT_TRUE(Running(cut));
    mSecond->AnimatorComponent->ForcePlayAction("Idle");
    Frame(2);
    EXPECT_FALSE(Running(cut));
    EXPECT_EQ(mSecond->shown, 1);
}

class SpinTest : public ChainTest {
protected:
    // The spin lasts 0.5 s and its send times 0.1 and 0.3 both fall inside it, so two hit reports
    // are due. Messages from building the world are taken out last, which leaves the tests with
    // those of the spin.
    SpinTest() {
        Chain(95, "RoleSkill_Rotate", 1, 0.5f);
        Param(95, 1)->mSendTime = "0.1,0.3";
        mRole->Transform()->SetPosition({1, 0.5f, -2});
        mRole->Transform()->SetRotation(Quaternion::Euler({0, 180, 0}));
        mSent->TakeCustoms();
    }
    const Ref<RoleControlManager> mControl = Spawn<RoleControlManager>("Control");
};

TEST_F(SpinTest, TheLocalSpinReportsItsPlaceEveryUpdateAndItsHitsAtTheSendTimes) {
    const Shared<ISkillStep> spin = Start(SkillData::GetSkillInfo(95), mRole, 12);
    EXPECT_TRUE(mControl->mJoystickPress);
    std::vector<std::string> sent;
    int updates = 0;
    // The bound of 100 updates stops the loop if the spin never ends; the count of stop reports
    // would then show how far it came.
    while (Running(spin) && updates < 100) {
        Frame();
        ++updates;
        for (const std::string& message : mSent->TakeCustoms()) sent.push_back(message);
    }
    EXPECT_FALSE(mControl->mJoystickPress);
    int stops = 0;
    std::vector<std::string> hits;
    for (const std::string& message : sent) {
        // rfind with position 0 can match at the start alone, so this asks whether the message
        // begins with the number and the space after it.
        if (message.rfind("301 ", 0) == 0) ++stops;
        if (message.rfind("202 ", 0) == 0) hits.push_back(message);
    }
    EXPECT_EQ(stops, updates) << "one stop report an update, the last one included";
    EXPECT_EQ(hits.size(), 2u);
    ASSERT_FALSE(sent.empty());
    // The first update lies before the first send time of 0.1 s, so the spin opens with a stop
    // report and not with a hit.
    EXPECT_EQ(sent[0].substr(0, 4), "301 ");
}

// The bytes of the spin's messages for the local player at (1, 0.5, -2) facing 180 degrees, cast index 12 of
// skill 95: the stop report 301 (0, x, y, z, facing in radians, 1) and the hit report 202 (skill, no unit, cast
// index, facing, zero point).
TEST_F(SpinTest, TheSpinsMessagesCarryItsPlaceFacingAndCastIndex) {
    // The expected bytes are written in groups to keep them readable; the spaces are removed
    // because the sent text has none.
    const auto packed = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    const std::string stop =
        packed("07 0700 04 2d010000 04 00000000 06 0000803f 06 0000003f 06 000000c0 06 db0f4940 04 01000000");
    const std::string hit = packed(
        "07 0800 04 ca000000 05 5f00000000000000 0a 00000000 00000000 05 0c00000000000000 06 db0f4940 06 00000000 "
        "06 00000000 06 00000000");
    const Shared<ISkillStep> spin = Start(SkillData::GetSkillInfo(95), mRole, 12);
    // Drops what was sent up to and including the start, so the next frame is looked at alone.
    mSent->TakeHex();
    Frame();
    EXPECT_THAT(mSent->TakeHex(), ElementsAre(stop)) << "the first update is before the first send time";
    std::vector<std::string> sent;
    // TakeHex empties the list, so sent holds the messages of one update at a time. The loop stops
    // at the first update with two of them, which is the one that passes 0.1 s, and there the hit
    // goes out before the stop report.
    for (int frame = 0; frame < 10 && sent.size() < 2; ++frame) {
        Frame();
        sent = mSent->TakeHex();
    }
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent.front(), hit);
    EXPECT_EQ(sent.back(), stop);
    mEffects->RemoveSkillStep(spin);
}

TEST_F(SpinTest, OtherPlayersSpinSendsNothingAndOverlappingSpinsHoldTheJoystickUntilTheLast) {
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    const Shared<ISkillStep> theirs = Start(SkillData::GetSkillInfo(95), other, 1);
    EXPECT_FALSE(mControl->mJoystickPress);
    // Thirty frames are well past the 0.5 s of the spin, so an update that wrongly sent something
    // for another player would have shown by now.
    Frame(30);
    EXPECT_FALSE(Running(theirs));
    EXPECT_THAT(mSent->TakeCustoms(), IsEmpty());

    const Shared<ISkillStep> first = Start(SkillData::GetSkillInfo(95), mRole, 1);
    Frame(5);
    // The first spin read its 0.5 s when it started, so the new length applies to the second
    // alone. After 5 and 20 more frames the first is over and the second, at 2 s, still turns.
    Param(95, 1)->ExuteTime = 2;
    const Shared<ISkillStep> second = Start(SkillData::GetSkillInfo(95), mRole, 2);
    Frame(20);
    EXPECT_FALSE(Running(first));
    EXPECT_TRUE(Running(second));
    EXPECT_TRUE(mControl->mJoystickPress) << "the first spin to end leaves the second one's turning";
    mEffects->RemoveSkillStep(second);
    // The joystick is let go by the last spin to end, even when that spin is removed early instead
    // of running out.
    EXPECT_FALSE(mControl->mJoystickPress);

    // Without its parameter row: one stop report, and the end.
    SkillData::mSkillStepParamInfoDic.Remove(951);
    mSent->TakeCustoms();
    const Shared<ISkillStep> bare = Start(SkillData::GetSkillInfo(95), mRole, 3);
    // A spin that has no length must not take the joystick at all, as it ends at its first update.
    // Its one stop report still goes out.
    EXPECT_FALSE(mControl->mJoystickPress);
    Frame(3);
    EXPECT_FALSE(Running(bare));
    const std::vector<std::string> sent = mSent->TakeCustoms();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 4), "301 ");
}

}  // namespace
}  // namespace kage
