/*
 * Drives a unit's logical state machine by entering states by name, then checks which animator
 * flags the entry cleared and which state the machine reports. ClearedBy does the first part: it
 * sets the flags of kFlags, enters the state and collects those that came back false. The tests
 * compare players with NPCs, enter one state twice, and walk a single machine through its empty,
 * failing and cleared conditions, where a step starts from whatever the step before left behind.
 */
#include <gmock/gmock.h>

#include "unit/anim/anim_fixture.h"
#include "unit/anim/fsm_define.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

// ClearedBy lists names in this order, separated by one space, so the expected strings in the
// tests must keep the same order.
const List<std::string> kFlags{"Run", "FightRun", "RunStop", "FightRunStop", "Idle", "NormalIdle", "CS"};

class StateMachineTest : public AnimTest {
protected:
    // The flags that entering the state clears, when all were set before.
    static std::string ClearedBy(const Ref<IUnitObject>& unit, std::string_view state) {
        // Starting with the flags true means that a false one afterwards was cleared by the entry.
        // A flag that the entry itself sets to true looks the same as one it leaves alone.
        const Ref<Animator> animator = AnimatorOf(unit);
        for (const std::string& flag : kFlags) animator->SetBool(flag, true);
        unit->FSMComponent->EnterState(std::string(state));
        std::string cleared;
        for (const std::string& flag : kFlags) {
            if (!animator->GetBool(flag)) cleared += (cleared.empty() ? "" : " ") + flag;
        }
        return cleared;
    }
};

TEST_F(StateMachineTest, EachStateClearsItsFlagsForPlayersOnly) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    const Ref<NpcObject> npc = MakeUnit<NpcObject>(SampleController());
    const std::string all = "Run FightRun RunStop FightRunStop Idle NormalIdle CS";
    const std::string allButCS = "Run FightRun RunStop FightRunStop Idle NormalIdle";
    const List<std::pair<std::string_view, std::string>> table{
        {FSMDefine::FSMSTATE_IDLE, all},
        {FSMDefine::FSMSTATE_RUN, "RunStop FightRunStop Idle NormalIdle CS"},
        {FSMDefine::FSMSTATE_ACT, ""},
        {FSMDefine::FSMSTATE_CS, allButCS},
        {FSMDefine::FSMSTATE_ATTACK, all},
        {FSMDefine::FSMSTATE_SKILL, all},
        // Without a skill component a hit changes no flag.
        {FSMDefine::FSMSTATE_HURT, ""},
        {FSMDefine::FSMSTATE_BUFF, all},
        {FSMDefine::FSMSTATE_JUMP, allButCS},
    };
    // The same player and NPC go through the whole table, so a row is entered from the state of
    // the row before. ClearedBy sets the flags again first, which keeps the rows' results apart.
    for (const auto& [state, cleared] : table) {
        EXPECT_EQ(ClearedBy(player, state), cleared) << state;
        EXPECT_EQ(LogicalState(player), state);
        EXPECT_EQ(ClearedBy(npc, state), "") << state;
        EXPECT_EQ(LogicalState(npc), state);
    }
}

TEST_F(StateMachineTest, EnteringTheSameStateRunsItsEntryAgain) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(SampleController());
    player->FSMComponent->EnterState("FSMSTATE_IDLE");
    // Holding the first state object here keeps it alive after it is replaced, so its fields can
    // still be read below.
    const Shared<IFSMState> first = player->FSMComponent->mState;
    EXPECT_EQ(ClearedBy(player, FSMDefine::FSMSTATE_IDLE), "Run FightRun RunStop FightRunStop Idle NormalIdle CS");
    // Entering the same state builds a new state object, and the old one lets go of its unit and
    // animator.
    EXPECT_NE(player->FSMComponent->mState, first);
    EXPECT_FALSE(first->UnitObject());
    EXPECT_FALSE(first->mAnimator);
}

TEST_F(StateMachineTest, QueriesAndFailures) {
    const Ref<PlayerObject> player = MakeUnit<PlayerObject>(StatesOnly("NoRun", {"Idle"}));
    const Ref<FSMComponent> machine = player->FSMComponent;
    // No state has been entered yet. The queries still answer, and so does OnUpdate, but
    // GetCurrentState throws.
    EXPECT_FALSE(machine->InState("FSMSTATE_IDLE"));
    EXPECT_FALSE(machine->InSkillMovingState());
    EXPECT_TRUE(machine->InNotFightingState());
    EXPECT_THROW(machine->GetCurrentState(), NullReference);
    machine->OnUpdate();

    // A controller without "Run" keeps its flags in the CS state.
    EXPECT_EQ(ClearedBy(player, FSMDefine::FSMSTATE_CS), "");
    EXPECT_TRUE(machine->InNotFightingState());
    machine->EnterState("FSMSTATE_SKILL");
    EXPECT_TRUE(machine->InSkillMovingState());
    EXPECT_FALSE(machine->InNotFightingState());

    // Names match exactly, and a wrong one leaves no state.
    EXPECT_THROW(machine->EnterState("fsmstate_idle"), OutOfRange);
    // The skill state that was current before the failed call is gone too, so a caller that
    // catches the exception is left with an empty machine.
    EXPECT_FALSE(machine->mState);
    EXPECT_THROW(IFSMState::CreateIFSMState(""), OutOfRange);

    // Without an animator driver nothing changes.
    machine->EnterState("FSMSTATE_RUN");
    player->AnimatorComponent = nullptr;
    machine->EnterState("FSMSTATE_IDLE");
    EXPECT_TRUE(machine->InState("FSMSTATE_RUN"));

    machine->Clear();
    EXPECT_FALSE(machine->mState);
    EXPECT_FALSE(machine->UnitObject);
}

}  // namespace
}  // namespace kage
