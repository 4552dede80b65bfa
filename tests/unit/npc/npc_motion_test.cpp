// The animations that an NPC chooses as the server starts and stops moving it.
#include <gtest/gtest.h>

#include "net/model/game_scene_obj.h"
#include "unit/anim/anim_fixture.h"
#include "unit/npc/npc_object.h"

namespace kage {
namespace {

class NpcMotionTest : public AnimTest {
protected:
    Ref<NpcObject> Walker() {
        const Ref<NpcObject> npc =
            MakeUnit<NpcObject>(StatesOnly("Walker", {"Idle", "Run", "Patrol", "Lwalk", "Rwalk"}));
        Step();
        return npc;
    }
    // The state once the animator has taken the last play up.
    std::string Now(const Ref<NpcObject>& npc) {
        Step();
        const AnimatorStateInfo state = AnimatorOf(npc)->CurrentState(0);
        for (const char* name : {"Idle", "Run", "Patrol", "Lwalk", "Rwalk"}) {
            if (state.IsName(name)) return name;
        }
        return "?";
    }
};

TEST_F(NpcMotionTest, TheMoveTypeChoosesTheWalkAndASideWalkKeepsItsSideWhileTheTargetDoes) {
    const Ref<NpcObject> npc = Walker();
    SetProperty(npc, "MoveType", Var(VarType::Int, 0));
    npc->MoveState(true);
    EXPECT_EQ(Now(npc), "Run");
    SetProperty(npc, "MoveType", Var(VarType::Int, 1));
    npc->MoveState(true);
    EXPECT_EQ(Now(npc), "Patrol");
    npc->MoveState(false);
    EXPECT_EQ(Now(npc), "Idle");

    // Facing north, its right is east: a target to the west lies on its left.
    SetProperty(npc, "MoveType", Var(VarType::Int, 2));
    npc->TargetDest = {-5, 0, 3};
    npc->MoveState(true);
    EXPECT_EQ(Now(npc), "Lwalk");
    npc->TargetDest = {-5, 0, 8};
    npc->MoveState(true);
    EXPECT_EQ(Now(npc), "Lwalk");
    npc->TargetDest = {5, 0, 8};
    npc->MoveState(true);
    EXPECT_EQ(Now(npc), "Rwalk");
    npc->MoveState(false);
    EXPECT_EQ(Now(npc), "Idle");

    SetProperty(npc, "MoveType", Var(VarType::Int, 5));
    npc->MoveState(true);
    EXPECT_EQ(Now(npc), "Idle") << "no walk of that type";
}

TEST_F(NpcMotionTest, AStopLeavesASkillThatRunsToItsEnd) {
    const Ref<NpcObject> npc = Walker();
    npc->MoveState(true);
    ASSERT_EQ(Now(npc), "Run");
    npc->FSMComponent->EnterState("FSMSTATE_SKILL");
    npc->MoveState(false);
    EXPECT_EQ(Now(npc), "Run");
    npc->FSMComponent->EnterState("FSMSTATE_IDLE");
    npc->MoveState(false);
    EXPECT_EQ(Now(npc), "Idle");
}

// A villager whose kind takes no state machine, whom the server walks about, stands when his walk stops rather than
// running on the spot.
TEST_F(NpcMotionTest, AStopStandsAnNpcWithoutAStateMachine) {
    const Ref<NpcObject> npc = Walker();
    npc->FSMComponent = nullptr;
    npc->MoveState(true);
    ASSERT_EQ(Now(npc), "Run");
    npc->MoveState(false);
    EXPECT_EQ(Now(npc), "Idle");
}

}  // namespace
}  // namespace kage
