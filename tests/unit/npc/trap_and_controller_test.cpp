/*
 * Checks traps, a controller and the occlusion table by calling their methods directly, one call
 * standing for one tick. A test puts the player at a known distance, runs the unit's check, then
 * reads the messages that the recording sender caught or a flag on the unit. Taking the messages
 * empties the recorder, so a take shows only what was sent since the one before.
 */
#include <gmock/gmock.h>

#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_reciever_component.h"
#include "unit/base/unit_fixture.h"
#include "unit/npc/controller_npc_object.h"
#include "unit/npc/trap_npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/occlusion_npc_group.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class TrapsAndControllers : public AppTest {
protected:
    TrapsAndControllers() {
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->DataObject = ServerObject();
        mUnits->mRoleObject = mRole;
        // Drops whatever the setup itself sent, so that the tests count only their own messages.
        mSender->TakeCustoms();
    }

    // CreateObject is not called here, so each test sets the type, range or component that its
    // check needs.
    template <class Kind>
    Ref<Kind> Npc() {
        const Ref<Kind> npc = Spawn<Kind>("Holder");
        npc->SetTransform(npc->Object()->Transform());
        npc->DataObject = ServerObject();
        npc->Ident = ObjID(5, 6);
        return npc;
    }

    Shared<RecordingSender> mSender = RecordingSender::Install();
    Ref<UnitObjectManager> mUnits = Spawn<UnitObjectManager>("Units");
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
};

TEST_F(TrapsAndControllers, AContinuousTrapFiresOnceEveryThirtyTwoTicksWhileThePlayerStandsInIt) {
    const Ref<TrapNpcObject> trap = Npc<TrapNpcObject>();
    trap->mType = TrapNpcObject::kContinuousTrap;
    trap->mRange = 3;
    mRole->SetPosition({3, 0, 0});
    List<int> fired;
    for (int tick = 0; tick < 70; ++tick) {
        trap->CheckTrigger2();
        if (!mSender->TakeCustoms().empty()) fired.Add(tick);
    }
    // The first check fires at once, and the next would be due at tick 96. At exactly 3 the player
    // still counts as inside.
    EXPECT_THAT(fired, testing::ElementsAre(0, 32, 64));
    mRole->SetPosition({3.01f, 0, 0});
    // Five quiet ticks have passed since the one at 64, so these 40 run past the point where the
    // trap would fire again.
    for (int tick = 0; tick < 40; ++tick) trap->CheckTrigger2();
    EXPECT_TRUE(mSender->TakeCustoms().empty());
}

TEST_F(TrapsAndControllers, AWindowTrapSendsOncePerAttackWindow) {
    const Ref<TrapNpcObject> trap = Npc<TrapNpcObject>();
    trap->mComponent = trap->Object()->AddComponent<AnimatorRecieverComponent>();
    trap->mType = TrapNpcObject::kWindowTrap;
    trap->mRange = 2;
    mRole->SetPosition({0, 0, 1});
    trap->CheckTrigger1();
    EXPECT_TRUE(mSender->TakeCustoms().empty()) << "the window is closed";
    trap->StartEvent();
    trap->CheckTrigger1();
    trap->CheckTrigger1();
    // The first check sends and shuts the window, so the second adds nothing. The text ends in the
    // unit's Ident, 5-6.
    EXPECT_THAT(mSender->TakeCustoms(), testing::ElementsAre("525 5-6"));
    EXPECT_FALSE(trap->mCheckHurt);
}

TEST_F(TrapsAndControllers, AControllerOpensThePanelWithinReachWhileIdleAndClosesItWhenItGoes) {
    const Ref<ControllerNpcObject> lever = Npc<ControllerNpcObject>();
    lever->triggerDistance = ControllerNpcObject::kTriggerDistance;
    mRole->SetPosition({0, 0, 4});
    lever->CheckTrigger();
    EXPECT_TRUE(lever->showFlag);
    SetInt(*lever->DataObject, "ControllerState", 1);
    // The handler is called by hand after the property is written. The player stays at 4, so only
    // the state can change the flag.
    lever->OnControllerState(nullptr);
    lever->CheckTrigger();
    EXPECT_FALSE(lever->showFlag);
    SetInt(*lever->DataObject, "ControllerState", 0);
    lever->OnControllerState(nullptr);
    lever->CheckTrigger();
    ASSERT_TRUE(lever->showFlag);
    lever->DestroyObject();
    EXPECT_FALSE(lever->showFlag) << "a controller that goes closes the panel it opened";
}

TEST(OcclusionNpcGroupTest, OnlyTheOccludedMarkBlocks) {
    OcclusionNpcGroup::mOcclusionNpcGroupData.Set(10001, 64);
    // 65 contains the bit of 64, so a test of that bit alone would wrongly block this point.
    OcclusionNpcGroup::mOcclusionNpcGroupData.Set(10002, 65);
    EXPECT_TRUE(OcclusionNpcGroup::IsOccPoint(10001));
    EXPECT_FALSE(OcclusionNpcGroup::IsOccPoint(10002));
    EXPECT_FALSE(OcclusionNpcGroup::IsOccPoint(3));
    // The table is static and would otherwise carry its entries into later tests.
    OcclusionNpcGroup::Clear();
    EXPECT_FALSE(OcclusionNpcGroup::IsOccPoint(10001));
}

}  // namespace
}  // namespace kage
