/*
 * Drives units through the animator driver's verbs and checks which state they end in. Many verbs
 * set a bool that the controller's transitions react to, so a step usually comes between the verb
 * and the check of the state. Where a flag is read without a step, the verb's own effect is being
 * tested. Server properties such as LogicState and TeamFollowRGUID are changed between calls, to
 * show that the same verb or clip event leads somewhere else.
 */
#include <gmock/gmock.h>

#include "engine/core/scene_object.h"
#include "support/game/sample_bundle.h"
#include "unit/anim/anim_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

class VerbTest : public AnimTest {};

TEST_F(VerbTest, TheIdleClipSwitchesToThePeacefulIdleOnItsEleventhLoop) {
    const auto controller = SampleController();
    // Relies on Idle being the first state of SampleController. The time is a fraction of the
    // loop, so 0.5 is half-way.
    controller->layers[0].states[0].events.Add({.time = 0.5f, .method = "OnIdleEvent"});
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(controller);
    // The event falls half-way through each loop: ten have been heard at 10.4 s, the eleventh comes at 10.5 s.
    StepSeconds(10.4);
    EXPECT_EQ(StateOf(player), "Idle");
    EXPECT_EQ(player->AnimatorComponent->mIdleIndex, 10);
    StepSeconds(0.3);
    EXPECT_EQ(StateOf(player), "NormalIdle");
    // The count starts again from zero after the switch, so the next stay in Idle has to last its
    // full number of loops.
    EXPECT_EQ(player->AnimatorComponent->mIdleIndex, 0);
}

// The sample's own ninja, whose idle clips call the events by which the rounds are counted: on guard after a cut, he
// stands at ease once he has stood eleven rounds out of a fight, and takes his guard up again in one.
TEST_F(VerbTest, TheSampleNinjaStandsAtEaseOutOfAFightAndOnGuardInOne) {
    SampleBundle bundle;
    ASSERT_TRUE(bundle.AddFromSample("Prefab/Character/Other/Root.prefab"));
    const Ref<SceneObject> stage = bundle.Instantiate("Prefab/Character/Other/Root.prefab");
    ASSERT_TRUE(stage);
    const Ref<Animator> sample = stage->GetComponentInChildren<Animator>();
    ASSERT_TRUE(sample && sample->Controller());
    // Just the controller is taken from the instantiated prefab. The unit itself is the fixture's,
    // with its own model, driver and state machine.
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(sample->Controller());
    Step();
    ASSERT_EQ(StateOf(player), "Idle");
    // Rounds of 2.4 s on guard, and of 4 s at ease.
    StepSeconds(2.4 * 10);
    EXPECT_EQ(StateOf(player), "Idle");
    // Ten rounds end at 24 s with the guard still up. Two more reach 28.8 s, past the end of the
    // eleventh at 26.4 s.
    StepSeconds(2.4 * 2);
    EXPECT_EQ(StateOf(player), "NormalIdle");

    SetProperty(player, "LogicState", Var(VarType::Int, 1));
    // Twelve rounds at ease last 48 s, which leaves room for the eleventh, complete at 44 s, and
    // for the change of state after it.
    StepSeconds(4.0 * 12);
    EXPECT_EQ(StateOf(player), "Idle");
}

TEST_F(VerbTest, IdleEventsCountOnlyForTheLivingInTheirLogicState) {
    const auto controller = SampleController();
    // The sample controller has no GetHitGround, and the fall at the end of this test needs it.
    controller->layers[0].states.Add({.name = "GetHitGround"});
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(controller);
    const Ref<NpcObject> npc = MakeUnit<NpcObject>(SampleController());
    Step();
    // Out of a fight, an idle event on an NPC leaves its count at zero, unlike on a player.
    npc->AnimatorComponent->OnIdleEvent();
    EXPECT_EQ(npc->AnimatorComponent->mIdleIndex, 0);

    // In a fight the peaceful idle turns back into the fighting one, NPCs included.
    SetProperty(npc, "LogicState", Var(VarType::Int, 1));
    // The events are called directly, eleven times with no step between, so the check reads the
    // bool the driver has set and not a transition.
    for (int i = 0; i < 11; ++i) npc->AnimatorComponent->OnNormalIdleEvent();
    EXPECT_TRUE(AnimatorOf(npc)->GetBool("Idle"));
    SetProperty(player, "LogicState", Var(VarType::Int, 1));
    player->AnimatorComponent->mIdleIndex = 4;
    // A fighting idle heard during a fight clears the rounds counted so far, from 4 to 0, instead
    // of adding one.
    player->AnimatorComponent->OnIdleEvent();
    EXPECT_EQ(player->AnimatorComponent->mIdleIndex, 0);

    // The dead fall instead, and count nothing.
    player->DataObject = nullptr;
    player->AnimatorComponent->mNormalIdleIndex = 3;
    player->AnimatorComponent->OnNormalIdleEvent();
    EXPECT_EQ(player->AnimatorComponent->mNormalIdleIndex, 3);
    Step();
    EXPECT_EQ(StateOf(player), "GetHitGround");
}

TEST_F(VerbTest, RunsChooseTheFightRunAtSpeedSeven) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    Step();
    // The boundary belongs to the faster run: 6.99 gives Run and exactly 7 gives FightRun.
    // SampleController has no direct transition from Run to FightRun, so the second call also
    // covers changing from one run to the other.
    player->MoveSpeed = 6.99f;
    player->AnimatorComponent->PlayerPlayRun();
    Step();
    EXPECT_EQ(StateOf(player), "Run");
    player->MoveSpeed = 7;
    player->AnimatorComponent->PlayerPlayRun();
    Step();
    EXPECT_EQ(StateOf(player), "FightRun");
}

TEST_F(VerbTest, FlagVerbsNeedWhatTheyName) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(
        StatesOnly("Flags", {"Idle", "JumpBeHitGround", "GetHitGroundUp", "fishingLoop", "fishingEnd", "fail"}));
    const Ref<AnimatorComponent> driver = player->AnimatorComponent;
    const Ref<Animator> animator = AnimatorOf(player);
    Step();
    // The controller has both JumpBeHitGround and GetHitGroundUp, and this verb ends in the
    // former.
    driver->PlayGetHitGroundUp();
    Step();
    EXPECT_TRUE(driver->CheckActionStatus("JumpBeHitGround"));

    // The unit's controller lacks the TalkIdle parameter, so this call must pass without effect.
    // The same call sets the bool once a controller that declares it is in place.
    driver->SetTalkIdleState(true);
    EXPECT_FALSE(driver->IsHaveParam("TalkIdle"));
    const auto talking = StatesOnly("Talking", {"Idle"});
    talking->parameters.Add({"TalkIdle"});
    animator->SetController(talking);
    driver->SetTalkIdleState(true);
    EXPECT_TRUE(animator->GetBool("TalkIdle"));

    // The first two calls have nothing checked after them and just have to return. The last pair
    // shows SetQteOver clearing the bool that SetQteWalk set.
    driver->PlayJumpDown(true);
    driver->PlayBossReadyIdle(true);
    driver->SetQteWalk(true);
    driver->SetQteOver();
    EXPECT_FALSE(animator->GetBool("QTEWalk"));
}

// A stop animation closes only the local player's own long run; a QTE walk returns to the peaceful idle instead.
TEST_F(VerbTest, TheLocalPlayersStopsFollowItsRun) {
    const auto controller = SampleController();
    // The extra state leaves for NormalIdle on the bool of that name, which is the way out the
    // last part of this test expects.
    controller->layers[0].states.Add(Looping("QTEWalk", {{"NormalIdle", "NormalIdle"}}));
    const Ref<RoleObject> role = MakeUnit<RoleObject>(controller);
    const Ref<AnimatorComponent> driver = role->AnimatorComponent;
    const Ref<Animator> animator = AnimatorOf(role);
    Step();

    // Following a team member, a long run just stops.
    SetProperty(role, "TeamFollowRGUID", Var(VarType::Int64, int64_t{42}));
    driver->PlayRun();
    StepSeconds(3.2);
    driver->MoveStateIdle();
    Step();
    // RunStop would last a second before it reached NormalIdle, so being there after one step
    // shows that no stop animation was played.
    EXPECT_EQ(StateOf(role), "NormalIdle");
    SetProperty(role, "TeamFollowRGUID", Var(VarType::Int64, int64_t{0}));

    role->MoveSpeed = 7;
    driver->PlayerPlayRun();
    StepSeconds(3.2);
    EXPECT_EQ(StateOf(role), "FightRun");
    driver->MoveStateIdle();
    Step();
    EXPECT_EQ(StateOf(role), "FightRunStop");
    // FightRunStop is a one-second state that moves on to Idle by itself, so 1.1 s is enough to
    // see it through.
    StepSeconds(1.1);
    EXPECT_EQ(StateOf(role), "Idle");

    driver->PlayRun();
    Step();
    animator->Play("QTEWalk", 0);
    Step();
    driver->GetStateInfo();
    StepSeconds(3.2);
    // The bool is raised first so that its clearing can be seen, and it is read before the step
    // because the verb itself must clear it.
    animator->SetBool("QTEWalk", true);
    driver->MoveStateIdle();
    EXPECT_FALSE(animator->GetBool("QTEWalk"));
    Step();
    EXPECT_EQ(StateOf(role), "NormalIdle");
}

TEST_F(VerbTest, GatheringEndsByTheStateItIsInAndCarriesStopInPlace) {
    const Ref<NpcObject> npc = MakeUnit<NpcObject>(
        StatesOnly("Gather", {"Idle", "CommonCollect", "CommonCollectEnd", "fishingLoop", "fishingEnd", "collect4",
                              "Smash", "LiftWalk", "LiftIdle", "CarryWalk", "CarryIdle", "NormalIdle"}));
    const Ref<AnimatorComponent> driver = npc->AnimatorComponent;
    // Each pair is the state the unit is in and the one that ends it. Fishing has its own end and
    // collect4 goes straight to Idle. Smash, which has no end of its own here, falls back to
    // CommonCollectEnd.
    const List<std::pair<std::string, std::string>> ends{{"CommonCollect", "CommonCollectEnd"},
                                                         {"fishingLoop", "fishingEnd"},
                                                         {"collect4", "Idle"},
                                                         {"Smash", "CommonCollectEnd"}};
    for (const auto& [current, end] : ends) {
        AnimatorOf(npc)->Play(current, 0);
        Step();
        driver->PlayEndGather();
        Step();
        EXPECT_TRUE(driver->CheckActionStatus(end)) << current;
    }

    for (const auto& [walk, idle] :
         List<std::pair<std::string, std::string>>{{"LiftWalk", "LiftIdle"}, {"CarryWalk", "CarryIdle"}}) {
        AnimatorOf(npc)->Play(walk, 0);
        Step();
        // The controller also has Idle and NormalIdle, so reaching LiftIdle or CarryIdle shows
        // that the verb chose by the walk it interrupted.
        driver->PlayerPlayIdle();
        Step();
        EXPECT_TRUE(driver->CheckActionStatus(idle)) << walk;
    }
}

}  // namespace
}  // namespace kage
