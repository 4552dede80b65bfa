// The runner: the limit on other players' casts, the running list and its pass, the free lists, the server's state
// changes, and uses that end while what they armed is still on its way.
#include "combat/area_steps.h"
#include "combat/buff.h"
#include "combat/step_helpers.h"
#include "common/global_data.h"
#include "script/lua_environment.h"
#include "steps_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;

// A step that counts what is done to it, and does in its update what the test asks.
class CountingStep : public ISkillStep {
public:
    // The count goes up before the callback runs, so an update that throws is counted too.
    void OnUpdate() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void OnStateChange() override { ++stateChanges; }
    // Only a step still in use counts as destroyed, so ending one that is already free leaves the
    // count alone. The flag is read before the base class does its part.
    void OnDestroy() override {
        if (!IsPooled) ++destroyed;
        ISkillStep::OnDestroy();
    }
    int updates = 0;
    int stateChanges = 0;
    int destroyed = 0;
    std::function<void()> onUpdate;
};

// Take may hand out an object that served before, so the caster and uuid are written even when
// they are null and 0. IsPooled is cleared because AddSkillStep refuses a step that is marked
// free.
Shared<CountingStep> Counting(Ref<IUnitObject> sender, int64_t uuid = 0) {
    const Shared<CountingStep> step = ISkillStep::Take<CountingStep>();
    step->IsPooled = false;
    step->Sender = sender;
    step->UUID = uuid;
    return step;
}

class StepRunnerTest : public StepTest {
protected:
    // The limit is a global and outlives the test, so it is put back to 6 for whatever runs next.
    ~StepRunnerTest() override { GlobalData::OtherMaxSkillStep = 6; }
};

TEST_F(StepRunnerTest, DropsOnlyOtherPlayersCastsPastTheLimitWhileTheSceneHidesHitEffects) {
    const Shared<SkillInfo> skill = AreaSkill(20, "Skill_AOE1", 100);
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other", ObjID{3, 1});
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{4, 1});
    GlobalData::OtherMaxSkillStep = 6;
    mScenes->ShowBeHurtEffect = false;
    // No frame runs in this test, so nothing ends and the counts below follow from the casts
    // alone. With a limit of 6, a cast that finds 6 running starts and one that finds 7 is
    // dropped.
    for (int cast = 0; cast < 6; ++cast) mEffects->PlaySkill(other, skill, cast, nullptr, {}, cast);
    mEffects->PlaySkill(other, skill, 6, nullptr, {}, 6);
    EXPECT_EQ(mEffects->SkillSteps().Count(), 7) << "six running still let the seventh start";
    // The three forms of PlaySkill, for a target, a list of ids and a list of positions, each have
    // to apply the limit.
    mEffects->PlaySkill(other, skill, 7, nullptr, {}, 7);
    mEffects->PlaySkill(other, skill, 8, List<ObjID>{}, 8);
    mEffects->PlaySkill(other, skill, 9, List<Vector3>{}, 9);
    EXPECT_EQ(mEffects->SkillSteps().Count(), 7);
    mEffects->PlaySkill(mRole, skill, 10, nullptr, {}, 10);
    mEffects->PlaySkill(npc, skill, 11, nullptr, {}, 11);
    EXPECT_EQ(mEffects->SkillSteps().Count(), 9) << "the player's and the NPCs' casts are never dropped";
    // Once the scene shows hit effects the limit no longer holds: the same player gets a tenth
    // step in, although more than 6 are running. It goes to the end of the list, at index 9.
    mScenes->ShowBeHurtEffect = true;
    mEffects->PlaySkill(other, skill, 12, nullptr, {}, 12);
    EXPECT_EQ(mEffects->SkillSteps().Count(), 10);
    EXPECT_EQ(mEffects->SkillSteps()[9]->UUID, 12);
    EXPECT_EQ(mEffects->SkillSteps()[9]->SkillIndex, 12);

    // A type without a class, and no row at all, start nothing.
    mEffects->PlaySkill(mRole, Skill(21, "Skill_Dash"), 13, nullptr, {}, 13);
    mEffects->PlaySkill(mRole, nullptr, 14, nullptr, {}, 14);
    EXPECT_EQ(mEffects->SkillSteps().Count(), 10);
}

TEST_F(StepRunnerTest, ListsAStepOnceDestroysItOnceAndHandsTheOldestFreeStepOut) {
    const Shared<CountingStep> first = Counting(mRole);
    const Shared<CountingStep> second = Counting(mRole);
    mEffects->AddSkillStep(first);
    mEffects->AddSkillStep(first);
    EXPECT_THAT(mEffects->SkillSteps(), ElementsAre(first));
    mEffects->RemoveSkillStep(first);
    mEffects->RemoveSkillStep(first);
    // The second step was not in the running list, yet removing it frees it as well, behind the
    // first.
    mEffects->RemoveSkillStep(second);
    EXPECT_EQ(first->destroyed, 1);
    EXPECT_TRUE(first->IsPooled);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());

    // A step that ended before it was added, as a projectile that hits within its start, stays free.
    mEffects->AddSkillStep(first);
    EXPECT_TRUE(mEffects->SkillSteps().IsEmpty());

    // The free list is a queue: first, then second, then a new object. Had the repeated removal
    // queued first twice, the second Take would have returned it again.
    EXPECT_EQ(ISkillStep::Take<CountingStep>(), first);
    EXPECT_FALSE(first->IsPooled);
    EXPECT_EQ(ISkillStep::Take<CountingStep>(), second);
    EXPECT_FALSE(mEffects->HasSkillStep(ISkillStep::ClassKeyOf<CountingStep>()));
    const Shared<CountingStep> made = ISkillStep::Take<CountingStep>();
    EXPECT_NE(made, first);
    EXPECT_NE(made, second);
    // Free lists are by concrete class.
    EXPECT_FALSE(mEffects->HasSkillStep(ISkillStep::ClassKeyOf<ISkillStep>()));
}

TEST_F(StepRunnerTest, StateChangesReachTheFirstStepOfTheirCastExceptTheLocalPlayers) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{4, 1});
    // Uuid 5 belongs to the local player's step, and 7 is shared by two steps of one NPC, so the
    // order in the running list decides which of those two is told.
    const Shared<CountingStep> own = Counting(mRole, 5);
    const Shared<CountingStep> first = Counting(npc, 7);
    const Shared<CountingStep> twin = Counting(npc, 7);
    for (const auto& step : {own, first, twin}) mEffects->AddSkillStep(step);
    mEffects->ChangeSkillState(5);
    mEffects->ChangeSkillState(7);
    // A uuid that no running step carries changes nothing and leaves only a log line.
    mEffects->ChangeSkillState(99);
    EXPECT_EQ(own->stateChanges, 0);
    EXPECT_EQ(first->stateChanges, 1);
    EXPECT_EQ(twin->stateChanges, 0);
    EXPECT_TRUE(mLog.Contains("ChangeSkillState step null:99"));

    // The player's current step is the one of his that was added last. When it ends, the search
    // falls back to his older step, past the NPC's two that were added in between.
    const Shared<CountingStep> newer = Counting(mRole);
    mEffects->AddSkillStep(newer);
    EXPECT_EQ(mEffects->GetRoleCurrentSkill(), newer);
    mEffects->RemoveSkillStep(newer);
    EXPECT_EQ(mEffects->GetRoleCurrentSkill(), own);
    // Without a local player no step is his, not even one without a caster.
    mEffects->AddSkillStep(Counting(nullptr));
    // With no player, comparing casters alone would match null with null and return the step just
    // added.
    mUnits->mRoleObject = nullptr;
    EXPECT_FALSE(mEffects->GetRoleCurrentSkill());
}

TEST_F(StepRunnerTest, ASuccessorKeepsItsCastsIndexAndAnswersToNoOldUuid) {
    const Shared<SkillInfo> skill = AreaSkill(40, "Skill_AOE1", 5);
    // AreaSkill fills only slot 0. Slot 1 names the same step row, so the skill has a second step
    // to go on to.
    skill->mSkillSteps[1] = 40;
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{4, 1});
    // An object that served another cast as its first step, with that cast's uuid.
    const Shared<CountingStep> served = Counting(npc, 5);
    // This step is taken before the other is freed. The other way round, Take would hand out the
    // served object here and leave none for the successor.
    const Shared<CountingStep> from = Counting(npc, 9);
    mEffects->RemoveSkillStep(served);
    // Counting does not call OnInit, so the skill id that leads to the next step's row is set by
    // hand, as is the index to be passed on.
    from->mSkillId = 40;
    from->SkillIndex = 3;
    mEffects->AddSkillStep(from);

    // The successor is the freed object: its uuid goes from 5 to 0, it takes index 3 from its
    // predecessor, moves on to step 2 and is listed behind it. The predecessor stays in the list
    // and is marked as having played its next step.
    const Shared<CountingStep> next = StartSuccessor<CountingStep>(*from);
    EXPECT_EQ(next, served);
    EXPECT_EQ(next->UUID, 0);
    EXPECT_EQ(next->SkillIndex, 3);
    EXPECT_EQ(next->mStep, 2);
    EXPECT_TRUE(next->mStepInfo);
    EXPECT_TRUE(from->mNextPlayed);
    EXPECT_THAT(mEffects->SkillSteps(), ElementsAre(from, next));
    // If the reused object still had uuid 5, this call would reach it.
    mEffects->ChangeSkillState(5);
    EXPECT_EQ(next->stateChanges, 0) << "the old cast's state change";
}

TEST_F(StepRunnerTest, APassUpdatesEveryLiveStepOnceWhateverTheStepsRemoveOrAdd) {
    const Shared<CountingStep> a = Counting(mRole), b = Counting(mRole), c = Counting(mRole), d = Counting(mRole);
    const Shared<CountingStep> e = Counting(mRole);
    for (const auto& step : {a, b, c, d}) mEffects->AddSkillStep(step);
    // A leaves the list during its own turn, which must not make the pass skip B, the step that
    // moves up into its place.
    a->onUpdate = [&] { a->RemoveSelf(); };
    // B ends the next step and starts a successor, which runs in this pass too.
    b->onUpdate = [&] {
        // C is removed before its turn, so it gets no update, while E joins at the end and still
        // has its turn in this pass.
        mEffects->RemoveSkillStep(c);
        mEffects->AddSkillStep(e);
    };
    // D ends one that has had its turn.
    d->onUpdate = [&] { mEffects->RemoveSkillStep(b); };
    Frame();
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
    EXPECT_EQ(c->updates, 0);
    EXPECT_EQ(d->updates, 1);
    EXPECT_EQ(e->updates, 1);
    // A, B and C are gone, which leaves D and the added E in their order.
    EXPECT_THAT(mEffects->SkillSteps(), ElementsAre(d, e));
}

TEST_F(StepRunnerTest, AStepThatThrowsIsLoggedAndEndedAndTheOthersRunOn) {
    const Shared<CountingStep> before = Counting(mRole), thrower = Counting(mRole), after = Counting(mRole);
    for (const auto& step : {before, thrower, after}) mEffects->AddSkillStep(step);
    // The exception leaves through OnUpdate, so the runner has to catch it for the rest of the
    // pass to go on.
    thrower->onUpdate = [] { throw NullReference("a unit that is gone"); };
    EXPECT_NO_THROW(Frame());
    EXPECT_TRUE(mLog.Contains("OnUpdate: a unit that is gone"));
    // The step that threw is ended as by a normal removal: destroyed once and taken off the list.
    EXPECT_EQ(thrower->destroyed, 1);
    EXPECT_THAT(mEffects->SkillSteps(), ElementsAre(before, after));
    Frame(2);
    // Three frames have run in all. A count of 3 for the step behind the thrower shows that it had
    // its turn even in the pass with the throw.
    EXPECT_EQ(before->updates, 3);
    EXPECT_EQ(thrower->updates, 1);
    EXPECT_EQ(after->updates, 3) << "the runner runs on after the throw";
}

// An effect that arrives after its step has ended, and the step was taken again in the same frame, is not the new
// cast's: it goes back to the pool, and the new cast keeps only its own.
TEST_F(StepRunnerTest, ALateEffectOfAnEndedUseGoesBackAndNeverLandsOnTheNextCast) {
    Template("Prefab/Effect/Mid/Area");
    Row(30, "Area", true, 10)->mBandPosition = true;
    // The execute time is short enough to be over within one frame, so the step ends while its
    // effect is still loading.
    const Shared<SkillInfo> skill = AreaSkill(30, "Skill_AOE1", 0.01f);
    SkillData::mSkillStepInfoDic[30]->mSkillEffect = 30;
    GiveModel(mRole);
    // Loads now wait on the shelf until Deliver, which lets the test choose when they arrive.
    mShelf->later = true;

    const Shared<Common_Skill_AOE1> old = Start<Common_Skill_AOE1>(skill, mRole);
    Frame();
    ASSERT_FALSE(Running(old)) << "ended at its execute time";
    // The second start takes the object that has just been freed and asks for an effect of its
    // own. Two loads now wait for one object, so the object's identity alone cannot tell which use
    // a load belongs to.
    const Shared<Common_Skill_AOE1> next = Start<Common_Skill_AOE1>(skill, mRole);
    ASSERT_EQ(next, old) << "the same object, taken again in the same frame";
    ASSERT_EQ(mShelf->pending.Count(), 2);

    // Both loads arrive at once, the ended use's and the running one's, and only one instance may
    // stay out of the pool.
    mShelf->Deliver();
    const List<Ref<ISkillEffect>> live = SceneObject::FindComponents<ISkillEffect>();
    ASSERT_EQ(live.Count(), 1) << "the late instance is back in the pool";
    EXPECT_EQ(next->mBandEffect, live[0]->Object());
    EXPECT_FALSE(live[0]->AutoPool()) << "held by its step";

    // This frame takes the second cast past its execute time as well, and its effect goes back
    // with it.
    Frame();
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty()) << "given back as its step ends";
}

// Scripts start casts, find the player's current step and reuse free steps and buffs as the client does, naming a
// class as they name it.
TEST_F(StepRunnerTest, AScriptPlaysCastsAndReusesFreeStepsAndBuffsByTheirClassNames) {
    // No frame runs here, so a step leaves the running list only when the script removes it.
    AreaSkill(50, "Skill_AOE1", 100);
    AreaSkill(51, "Skill_MutiTargetAOE1", 100);
    AreaSkill(52, "Skill_MutiPositionAOE", 100);
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID{4, 1});
    const Shared<IBuff> buff = MakeShared<IBuff>();
    LuaEnvironment lua;
    lua.Globals().Set("role", Ref<IUnitObject>(mRole));
    lua.Globals().Set("npc", Ref<IUnitObject>(npc));
    lua.Globals().Set("effects", mEffects);
    lua.Globals().Set("buff", buff);
    lua.Run(R"(
        effects:PlaySkill(role, SkillData.GetSkillInfo(50), int64(1), npc, Vector3(1, 0, 2), int64(11))
        effects:PlaySkill(npc, SkillData.GetSkillInfo(51), int64(2), { ObjID(1, 1), ObjID(4, 1) }, int64(12))
        effects:PlaySkill(npc, SkillData.GetSkillInfo(52), int64(3), { Vector3(5, 0, 5) }, int64(13))
        current = effects:GetRoleCurrentSkill()
        effects:RemoveSkillStep(current)
        freeBefore = effects:HasSkillStep("Common_Skill_AOE1")
        again = effects:GetSkillStep("Common_Skill_AOE1")
        freeAfter = effects:HasSkillStep("Common_Skill_AOE1")
        effects:PoolIBuff(buff)
        buffFree = effects:HasIBuff("IBuff")
        buffAgain = effects:GetIBuff("IBuff"))",
            "casts");
    // The script started three casts and removed the player's, so the NPC's two remain in the
    // order they were played.
    const List<Shared<ISkillStep>>& running = mEffects->SkillSteps();
    ASSERT_EQ(running.Count(), 2);
    const Shared<Common_Skill_MutiTargetAOE1> listed = running[0].As<Common_Skill_MutiTargetAOE1>();
    ASSERT_TRUE(listed);
    // The script's plain tables must arrive as typed lists, in their order.
    EXPECT_THAT(listed->mTargetIDs, ElementsAre(ObjID{1, 1}, ObjID{4, 1}));
    EXPECT_EQ(listed->UUID, 2);
    EXPECT_EQ(listed->SkillIndex, 12);
    const Shared<Common_Skill_MutiPositionAOE> placed = running[1].As<Common_Skill_MutiPositionAOE>();
    ASSERT_TRUE(placed);
    EXPECT_THAT(placed->mPositions, ElementsAre(Vector3{5, 0, 5}));

    const Shared<ISkillStep> current = lua.Globals().Get<Shared<ISkillStep>>("current");
    ASSERT_TRUE(current.As<Common_Skill_AOE1>()) << "the player's cast";
    // Freeing a step and taking it again does not clear its cast: the object still has the uuid
    // and index that the script passed in.
    EXPECT_EQ(current->UUID, 1);
    EXPECT_EQ(current->SkillIndex, 11);
    EXPECT_TRUE(lua.Globals().Get<bool>("freeBefore"));
    EXPECT_EQ(lua.Globals().Get<Shared<ISkillStep>>("again"), current);
    EXPECT_FALSE(current->IsPooled);
    // The only free step of that class was the one the script took, so its free list is empty
    // again.
    EXPECT_FALSE(lua.Globals().Get<bool>("freeAfter"));
    // Buffs go the same way round: PoolIBuff frees one, its class name finds it, and GetIBuff
    // returns that same object, no longer marked as free.
    EXPECT_TRUE(lua.Globals().Get<bool>("buffFree"));
    EXPECT_EQ(lua.Globals().Get<Shared<IBuff>>("buffAgain"), buff);
    EXPECT_FALSE(buff->IsPooled());
}

}  // namespace
}  // namespace kage
