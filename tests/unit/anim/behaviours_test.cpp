/*
 * Plays animator states on units and checks what the behaviours attached to those states leave
 * behind: the logical state, animator flags and speed factors, messages to the server, client
 * events and the place of the head point. A test enters a state through the unit's
 * AnimatorComponent or by playing it on the Animator directly. Nothing is read until a step has
 * passed, because the behaviours run as the animator advances.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "combat/skill_component.h"
#include "engine/core/scene_transform.h"
#include "unit/anim/anim_fixture.h"
#include "unit/anim/fsm_define.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BehaviourTest : public AnimTest {};

TEST_F(BehaviourTest, TheLocalPlayersIdleTellsTheServerAndEveryEntryDoes) {
    const Shared<List<Any>> beHurt = RecordEvents(ClientEventDefine::Role_BeHurt);
    const Ref<RoleObject> role = MakeUnit<RoleObject>(SampleController());
    Step();
    EXPECT_EQ(StateOf(role), "Idle");
    EXPECT_EQ(LogicalState(role), "FSMSTATE_IDLE");
    // TakeCustoms also empties what it hands over: the second check, after the run, sees just the
    // message of the new entry.
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("11 'Idle' 0"));
    ASSERT_EQ(beHurt->Count(), 1);
    EXPECT_EQ((*beHurt)[0].As<bool>(), false);

    role->AnimatorComponent->ForcePlayAction("Run", true, false, 0);
    Step();
    EXPECT_EQ(LogicalState(role), "FSMSTATE_RUN");
    role->AnimatorComponent->ForcePlayAction("Idle", true, false, 0);
    Step();
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("11 'Idle' 0"));
    EXPECT_EQ(LogicalState(role), "FSMSTATE_IDLE");
}

TEST_F(BehaviourTest, AnNpcsIdleMovesItsLogicalStateAndNoFlag) {
    const Ref<NpcObject> npc = MakeUnit<NpcObject>(SampleController());
    Step();
    // Entering the state leaves CS set, where a jump's start clears it, and an NPC sends the
    // server nothing.
    AnimatorOf(npc)->SetBool("CS", true);
    AnimatorOf(npc)->SetBool("NormalIdle", true);
    Step();
    EXPECT_EQ(StateOf(npc), "NormalIdle");
    EXPECT_EQ(LogicalState(npc), "FSMSTATE_IDLE");
    EXPECT_TRUE(AnimatorOf(npc)->GetBool("CS"));
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
}

TEST_F(BehaviourTest, RunsScaleWithTheAddedSpeed) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    Step();
    player->AnimatorComponent->PlayRun();
    Step(2);
    EXPECT_EQ(StateOf(player), "Run");
    const Ref<Animator> animator = AnimatorOf(player);
    // Base speed 0 has no ratio; it runs at the normal rate.
    const List<std::tuple<float, float, float>> speeds{
        {5, 2.5f, 1.5f}, {5, 0, 1}, {0, 2, 1}, {4, -2, 0.5f}, {NAN, 2, 1}};
    // The ratio is (base + added) / base: 5 and 2.5 give 1.5, 4 and -2 give 0.5. A NaN base also
    // falls back to 1; it fails every ordered comparison, so a plain test for zero would let it
    // through.
    for (const auto& [base, added, ratio] : speeds) {
        // The properties change while the unit is already running, so the ratio has to follow them
        // during the state and not only on entry.
        SetProperty(player, "RunSpeed", Var(VarType::Float, base));
        SetProperty(player, "RunSpeedAdd", Var(VarType::Float, added));
        Step();
        EXPECT_FLOAT_EQ(animator->GetFloat("SpeedRatio"), ratio) << base << " + " << added;
    }
    player->AnimatorComponent->MoveStateIdle();
    Step();
    EXPECT_EQ(StateOf(player), "NormalIdle");
    EXPECT_FLOAT_EQ(animator->GetFloat("SpeedRatio"), 1);
    EXPECT_FALSE(animator->GetBool("Run"));
}

TEST_F(BehaviourTest, AnEventNpcRunsFasterButItsRunAttacksDoNot) {
    const auto controller = SampleController();
    controller->layers[0].states.Add({.name = "AtkRun_1", .loop = true, .behaviours = {"AttackRunController"}});
    const Ref<NpcObject> npc = MakeUnit<NpcObject>(controller);
    SetProperty(npc, "Script", Var(VarType::String, "EventNpc"));
    SetProperty(npc, "RunSpeed", Var(VarType::Float, 5.0f));
    SetProperty(npc, "RunSpeedAdd", Var(VarType::Float, 2.5f));
    Step();
    AnimatorOf(npc)->Play("Run", 0);
    Step(2);
    EXPECT_FLOAT_EQ(AnimatorOf(npc)->GetFloat("SpeedRatio"), 1.5f);
    // The same speeds that gave 7.5 / 5 = 1.5 in the run leave both factors at 1 in the run attack
    // of an EventNpc.
    AnimatorOf(npc)->Play("AtkRun_1", 0);
    Step(2);
    EXPECT_FLOAT_EQ(AnimatorOf(npc)->GetFloat("SpeedRatio"), 1);
    EXPECT_FLOAT_EQ(AnimatorOf(npc)->GetFloat("SpeedAdd"), 1);

    // The state is not played again, so the new script must be read while it runs; SpeedAdd then
    // takes the 1.5.
    npc->SetScript("SkillNpc");
    Step();
    EXPECT_FLOAT_EQ(AnimatorOf(npc)->GetFloat("SpeedAdd"), 1.5f);
}

TEST_F(BehaviourTest, ALongRunEndsInItsStopWhichReturnsToIdle) {
    const Ref<RoleObject> role = MakeUnit<RoleObject>(SampleController());
    role->SkillComponent = role->ModelObject->AddComponent<SkillComponent>();
    Step();
    const Ref<AnimatorComponent> driver = role->AnimatorComponent;
    driver->PlayRun();
    // The stop needs a long enough run: after 2.8 seconds the unit goes straight to the idle,
    // after 3.2 it plays the stop, so the limit lies between them.
    StepSeconds(2.8);
    driver->MoveStateIdle();
    Step();
    EXPECT_EQ(StateOf(role), "NormalIdle");

    driver->PlayRun();
    StepSeconds(3.2);
    role->SkillComponent->ArrowAttackCommand = true;
    driver->MoveStateIdle();
    Step();
    // A queued bow attack wants the idle at once, and no stop animation.
    EXPECT_EQ(StateOf(role), "Idle");
    role->SkillComponent->ArrowAttackCommand = false;
    driver->PlayRun();
    StepSeconds(3.2);
    driver->MoveStateIdle();
    Step();
    EXPECT_EQ(StateOf(role), "RunStop");
    // The flag is down again while the state still plays, so it cannot trigger the stop a second
    // time.
    EXPECT_FALSE(AnimatorOf(role)->GetBool("RunStop"));
    StepSeconds(1.1);
    EXPECT_EQ(StateOf(role), "NormalIdle");
    EXPECT_EQ(LogicalState(role), "FSMSTATE_IDLE");
}

TEST_F(BehaviourTest, AJumpCancelsTheSkillAndLandsBackInIdle) {
    const Shared<List<Any>> cancels = RecordEvents(ClientEventDefine::Skill_Cancel);
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    player->Ident = {7, 9};
    const Ref<AnimatorComponent> driver = player->AnimatorComponent;
    const Ref<Animator> animator = AnimatorOf(player);
    Step();
    animator->SetBool("CS", true);
    driver->PlayJump();
    Step();
    EXPECT_EQ(StateOf(player), "JumpStart");
    EXPECT_FALSE(animator->GetBool("CS"));
    EXPECT_TRUE(driver->isJump());

    driver->PlayJumpUp();
    Step();
    EXPECT_EQ(StateOf(player), "JumpUp");
    EXPECT_EQ(LogicalState(player), "FSMSTATE_JUMP");
    // Exactly one cancel has been raised by now, over both the start and the rise.
    ASSERT_EQ(cancels->Count(), 1);
    EXPECT_EQ((*cancels)[0].As<ObjID>(), (ObjID{7, 9}));
    EXPECT_FALSE(animator->GetBool("JumpUp"));

    driver->PlayTwoJump();
    Step();
    EXPECT_EQ(StateOf(player), "JumpTwoUp");
    driver->PlayJumpDown(false);
    Step();
    EXPECT_EQ(StateOf(player), "JumpDown");
    driver->PlayJumpEnd();
    Step();
    EXPECT_TRUE(driver->isJumpEnd());
    StepSeconds(1.1);
    EXPECT_EQ(StateOf(player), "Idle");
    EXPECT_EQ(LogicalState(player), "FSMSTATE_IDLE");
}

TEST_F(BehaviourTest, AStuckRunAttackOfAnotherPlayerEndsAfterASecond) {
    const auto controller = StatesOnly("Archer", {"Idle", "AtkRun_1"});
    controller->layers.Add({.states = {{.name = "Empty", .loop = true, .behaviours = {"EmptyController"}}}});
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(controller);
    Step();
    player->AnimatorComponent->ForcePlayAction("AtkRun_1", true, false, 0);
    // At 0.9 seconds the attack still plays and at 1.1 it has been ended, though nothing asked for
    // the idle.
    StepSeconds(0.9);
    EXPECT_EQ(StateOf(player), "AtkRun_1");
    StepSeconds(0.2);
    EXPECT_EQ(StateOf(player), "Idle");

    // The upper layer has stayed at rest; the next run attack has a second of its own.
    StepSeconds(0.5);
    player->AnimatorComponent->ForcePlayAction("AtkRun_1", true, false, 0);
    // The count starts afresh: one still running from the first attack would have passed its
    // second long before this check.
    StepSeconds(0.5);
    EXPECT_EQ(StateOf(player), "AtkRun_1");
}

TEST_F(BehaviourTest, TheFamilyEntersItsLogicalStateAndDropsAQueuedBowAttack) {
    struct Row {
        std::string behaviour;
        std::string logical;
        bool dropsArrow;
    };
    const List<Row> table{
        {"AttackController", "FSMSTATE_ATTACK", true},
        {"AttackRunController", "FSMSTATE_ATTACK", true},
        {"AttackRunBackController", "FSMSTATE_ATTACK", true},
        {"SkillController", "FSMSTATE_SKILL", false},
        {"HurtController", "FSMSTATE_HURT", true},
        {"BuffController", "FSMSTATE_BUFF", true},
        {"CSController", "FSMSTATE_CS", true},
        {"ActController", "FSMSTATE_ACT", false},
        // It has no logical state of its own: the idle before it stays.
        {"ClearStateController", "FSMSTATE_IDLE", true},
        {"ArrowAttackController", "FSMSTATE_ATTACK", true},
    };
    const auto controller = SampleController();
    // Each behaviour gets a looping state of the same name, so the row's name serves both to play
    // the state and to label a failure. All are added before the unit is built from the
    // controller.
    for (const Row& row : table) {
        controller->layers[0].states.Add({.name = row.behaviour, .loop = true, .behaviours = {row.behaviour}});
    }
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(controller);
    player->SkillComponent = player->ModelObject->AddComponent<SkillComponent>();
    const Ref<Animator> animator = AnimatorOf(player);
    Step();
    for (const Row& row : table) {
        // Every round begins from the idle, so the logical state read later was set by this row's
        // state, or left alone as ClearStateController does.
        animator->Play("Idle", 0);
        Step();
        // Set after the idle has been entered, so that what is gone at the checks was not dropped
        // by entering the idle.
        player->SkillComponent->ArrowAttackCommand = true;
        animator->SetBool("NormalIdle", true);
        animator->SetInteger("Attack", 3);
        animator->Play(row.behaviour, 0);
        Step();
        EXPECT_EQ(LogicalState(player), row.logical) << row.behaviour;
        EXPECT_EQ(!player->SkillComponent->ArrowAttackCommand, row.dropsArrow) << row.behaviour;
        EXPECT_EQ(animator->GetBool("NormalIdle"), row.behaviour == "ActController") << row.behaviour;
    }
    // The attacks reset the combo as they end.
    animator->SetInteger("Attack", 3);
    animator->Play("AttackController", 0);
    Step();
    animator->Play("Idle", 0);
    Step();
    EXPECT_EQ(animator->GetInteger("Attack"), 0);
}

// Gives an NPC a head bone and a head point as siblings under the model, so both local positions
// are in the same space. The bone is at (0.2, 1.2, 0.1) and the point rests at (0, 2, 0), so each
// axis shows whether it followed the bone.
class HeadPointTest : public AnimTest {
protected:
    HeadPointTest() {
        const auto controller = StatesOnly("Heads", {"Idle"});
        for (const char* behaviour :
             {"HeadPointController", "HUDXYZController", "AttackHeadPointController", "GetFlyHeadPointController"}) {
            controller->layers[0].states.Add({.name = behaviour, .loop = true, .behaviours = {behaviour}});
        }
        mNpc = MakeUnit<NpcObject>(controller);
        mHead = SceneObject::Create("Bip001 Head", mNpc->ModelObject->Transform())->Transform();
        mHead->SetLocalPosition({0.2f, 1.2f, 0.1f});
        mNpc->HeadPoint = SceneObject::Create("Headpoint", mNpc->ModelObject->Transform())->Transform();
        mNpc->HeadPointLocalPos = {0, 2, 0};
        mNpc->HeadPoint->SetLocalPosition(mNpc->HeadPointLocalPos);
        Step();
    }
    Vector3 PlayAndStep(std::string_view state, int frames = 2) {
        AnimatorOf(mNpc)->Play(state, 0);
        Step(frames);
        return mNpc->HeadPoint->LocalPosition();
    }

    Ref<NpcObject> mNpc;
    Ref<SceneTransform> mHead;
};

// The expected heights are float sums such as 1.2 + 0.5, so an exact match is not asked for.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST_F(HeadPointTest, TheHeadPointFollowsTheHeadBone) {
    // The height is the bone's 1.2 plus 0.5, with x and z untouched; HUDXYZController takes all
    // three axes and adds 0.6 to the height. After both, the idle finds the point back at its
    // resting position.
    ExpectNear(PlayAndStep("HeadPointController"), {0, 1.7f, 0});
    ExpectNear(PlayAndStep("Idle"), {0, 2, 0});
    ExpectNear(PlayAndStep("HUDXYZController"), {0.2f, 1.8f, 0.1f});
    ExpectNear(PlayAndStep("Idle"), {0, 2, 0});
    ExpectNear(PlayAndStep("AttackHeadPointController"), {0, 1.7f, 0});
    // Leaving an attack leaves the point where it was.
    ExpectNear(PlayAndStep("Idle"), {0, 1.7f, 0});
}

TEST_F(HeadPointTest, AThrownUnitsHeadPointStartsHighOnlyOnce) {
    // The first entry gives 2 more than the usual 1.7, and the second gives the plain 1.7.
    ExpectNear(PlayAndStep("GetFlyHeadPointController", 1), {0, 3.7f, 0});
    ExpectNear(PlayAndStep("GetFlyHeadPointController", 1), {0, 1.7f, 0});
    PlayAndStep("Idle");
    // A height unlike 3.7 and 1.7, so reading 2 again shows that the third entry applied neither.
    mNpc->HeadPoint->SetLocalPosition({0, 2, 0});
    ExpectNear(PlayAndStep("GetFlyHeadPointController", 1), {0, 2, 0});
}

}  // namespace
}  // namespace kage
