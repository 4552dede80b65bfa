/*
 * Checks how a unit's restrictions are worked out from server properties, and what the unit does
 * when they change. The queries read the properties of DataObject when called, while the reactions
 * run only when a test calls a handler or CheckCantMove itself. Later tests cover climbing, which
 * depends on both server and local state, and the mirrored head points of a hanging player.
 */
#include <gtest/gtest.h>

#include "unit/base/unit_traits_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

class UnitLimitsTest : public UnitTraitsTest {};

TEST_F(UnitLimitsTest, EachLimitSumsItsCounterAndItsAddition) {
    const auto npc = MakeUnit<NpcObject>();
    using Test = bool (IUnitObject::*)();
    // Member pointers let one loop put the five queries through the same three sums.
    struct Case {
        std::string_view base;
        Test test;
    };
    for (const Case& c :
         {Case{"CantMove", &IUnitObject::CantMove}, Case{"CanBeMove", &IUnitObject::CanBeMove},
          Case{"CantRotate", &IUnitObject::CantRotate}, Case{"CantUseSkill", &IUnitObject::CantUseSkill},
          Case{"CantUseItem", &IUnitObject::CantUseItem}}) {
        const std::string add = std::string(c.base) + "Add";
        SetInt(npc, c.base, 0);
        SetInt(npc, add, 0);
        EXPECT_FALSE((npc.Get()->*c.test)()) << c.base;
        // 1 + -1 = 0 leaves the unit free, so neither property may be tested on its own; below, 0
        // + 1 = 1 restricts it through the addition alone.
        SetInt(npc, c.base, 1);
        SetInt(npc, add, -1);
        EXPECT_FALSE((npc.Get()->*c.test)()) << c.base;
        SetInt(npc, c.base, 0);
        SetInt(npc, add, 1);
        EXPECT_TRUE((npc.Get()->*c.test)()) << c.base;
    }
    // Speed works the other way round: a sum of zero is what restricts, so 4 + -4 stops the unit
    // and 4 + 0 lets it move.
    SetFloat(npc, "RunSpeed", 4);
    SetFloat(npc, "RunSpeedAdd", -4);
    EXPECT_TRUE(npc->CantMoveSpeed());
    SetFloat(npc, "RunSpeedAdd", 0);
    EXPECT_FALSE(npc->CantMoveSpeed());
}

TEST_F(UnitLimitsTest, AUnitWithoutAServerObjectIsLimitedInEverything) {
    const auto npc = MakeUnit<NpcObject>();
    // Without data every query here answers true, CanBeMove included, so a true result does not
    // prove that the server set anything.
    npc->DataObject = nullptr;
    EXPECT_TRUE(npc->CantMove());
    EXPECT_TRUE(npc->CanBeMove());
    EXPECT_TRUE(npc->CantRotate());
    EXPECT_TRUE(npc->CantUseSkill());
    EXPECT_TRUE(npc->CantUseItem());
    EXPECT_TRUE(npc->CantMoveSpeed());
}

TEST_F(UnitLimitsTest, AMovingNpcStopsWhenItMayNotMoveAndAStandingOneIsLeft) {
    const auto npc = MakeUnit<NpcObject>();
    npc->SetIsMoving(true);
    npc->CurrentMotionMode = ClientConstDefine::MMODE_MOTION;
    SetInt(npc, "CantMove", 1);
    npc->OnCantMove(npc->DataObject);
    EXPECT_FALSE(npc->IsMoving());
    EXPECT_EQ(npc->CurrentMotionMode, ClientConstDefine::MMODE_STOP);

    // The unit is no longer moving after the stop above, so although CantMove is still 1 the
    // handler leaves the drag mode alone.
    npc->CurrentMotionMode = ClientConstDefine::MMODE_MOTION_DRAG;
    npc->OnCantMoveAdd(npc->DataObject);
    EXPECT_EQ(npc->CurrentMotionMode, ClientConstDefine::MMODE_MOTION_DRAG);
}

TEST_F(UnitLimitsTest, LiftingTheLimitOnTheDeadLocalPlayerStopsItAndEndsAPassiveMove) {
    const auto role = MakeLocalPlayer();
    RoleControlManager::Instance()->mPassiveMove = true;
    role->CurrentMotionMode = ClientConstDefine::MMODE_MOTION_PASSIVE;
    role->OnDeadChange(nullptr);
    role->DataObject = nullptr;
    role->CheckCantMove();
    // Without a server object it still cannot move, and nothing is lifted.
    EXPECT_TRUE(RoleControlManager::Instance()->mPassiveMove);

    // Nothing sets CantMove or CantMoveAdd on this new object, so the unit may move again and the
    // check goes on to end the passive move, even though the unit is dead.
    role->DataObject = MakeShared<GameSceneObj>();
    SetInt(role, "Dead", 1);
    role->OnDeadChange(role->DataObject);
    ASSERT_TRUE(role->IsDead());
    role->CheckCantMove();
    EXPECT_FALSE(RoleControlManager::Instance()->mPassiveMove);
    EXPECT_EQ(role->CurrentMotionMode, ClientConstDefine::MMODE_STOP);
}

TEST_F(UnitLimitsTest, ClimbingFollowsTheServersMoveType) {
    const auto player = MakeUnit<PlayerObject>();
    SetInt(player, "MoveType", ClientConstDefine::MMODE_MOTION_CLIMBING_TREE);
    // The property alone does not make IsClimbing true before OnChangeMoveType has run, while
    // QuickGetCompClimbing already reports the climb.
    EXPECT_FALSE(player->IsClimbing());
    EXPECT_TRUE(player->QuickGetCompClimbing());
    EXPECT_FALSE(player->IsClimbingOff());
    SetInt(player, "MoveType", ClientConstDefine::MMODE_MOTION_CLIMBINGOff_TREE);
    player->OnChangeMoveType(player->DataObject);
    EXPECT_TRUE(player->IsClimbOff());
    EXPECT_TRUE(player->IsClimbingOff());
    // The server's move type stays as it was; a local JUMP is enough to make IsClimbingOff false.
    player->mMoveType = GameDefine::MoveType::JUMP;
    EXPECT_FALSE(player->IsClimbingOff());
}

TEST_F(UnitLimitsTest, HangingTurnsTheHeadPointsDownOnceAndBackOnce) {
    const auto player = MakeUnit<PlayerObject>();
    player->HeadPoint = SceneObject::Create("Headpoint", player->Transform())->Transform();
    player->HeadPoint->SetLocalPosition({0, 1.8f, 0});
    player->LookAtPoint = SceneObject::Create("LookAtPoint", player->Transform())->Transform();
    player->LookAtPoint->SetLocalPosition({0, 1.2f, 0});
    player->SetHangStatus(true);
    // A repeated status must not flip the sign again, or 1.8 would go to -1.8 and straight back to
    // 1.8.
    player->SetHangStatus(true);
    EXPECT_FLOAT_EQ(player->HeadPoint->LocalPosition().y, -1.8f);
    EXPECT_FLOAT_EQ(player->LookAtPoint->LocalPosition().y, -1.2f);
    player->SetHangStatus(false);
    EXPECT_FLOAT_EQ(player->HeadPoint->LocalPosition().y, 1.8f);
    EXPECT_FLOAT_EQ(player->LookAtPoint->LocalPosition().y, 1.2f);
}

}  // namespace
}  // namespace kage
