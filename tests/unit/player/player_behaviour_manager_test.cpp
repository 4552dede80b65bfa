// Which automatic activity drives the local player, and what switching to another one cancels.
#include "unit/player/player_behaviour_manager.h"

#include <gtest/gtest.h>

#include "common/client_event_define.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Events = ClientEventDefine;
using AB = ActionBehaviour;

class Behaviour : public AppTest {
protected:
    // The unit is left dormant, since the manager needs only to find it in the registry and read
    // its captain.
    Ref<RoleObject> GivePlayerAUnit() {
        return mUnits->mRoleObject = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
    }

    Ref<UnitObjectManager> mUnits = Spawn<UnitObjectManager>("Units");
    // The manager is reached through Instance, while the two lists below start recording before a
    // test sets its first action.
    Shared<PlayerBehaviourManager> mManager = PlayerBehaviourManager::Instance();
    Shared<List<Any>> mCancelPath = RecordEvents(Events::CancelAutoPath);
    Shared<List<Any>> mCancelFollow = RecordEvents(Events::CancelTeamFollow);
};

TEST_F(Behaviour, AutoBattleAndTheBaseAreaOnlyCancelThePath) {
    GivePlayerAUnit()->SetCaptainID(5);
    mManager->SetAction(AB::AUTO_FIGHT);
    mManager->SetAction(AB::AUTO_FIGHT);
    mManager->SetAction(AB::BASE_AERE);
    // Three calls give two cancels, because setting AUTO_FIGHT again is no change. The captain is
    // set so that a wrong cancel of following would show.
    EXPECT_EQ(mCancelPath->Count(), 2);
    EXPECT_EQ(mCancelFollow->Count(), 0);
    EXPECT_EQ(mManager->GetAction(), AB::BASE_AERE);
}

TEST_F(Behaviour, OtherActivitiesCancelTeamFollowingOnlyForAPlayerWithACaptain) {
    const Ref<RoleObject> role = GivePlayerAUnit();
    mManager->SetAction(AB::NPC_FOLLOW);
    EXPECT_EQ(mCancelFollow->Count(), 0);

    role->SetCaptainID(5);
    mManager->SetAction(AB::TEAM_FOLLOW);
    mManager->SetAction(AB::TEAM_FOLLOW);
    // Going from NPC_FOLLOW to TEAM_FOLLOW is a change, yet it must not cancel the very following
    // that it starts.
    EXPECT_EQ(mCancelFollow->Count(), 0);
    mManager->SetAction(AB::NPC_FOLLOW);
    EXPECT_EQ(mCancelFollow->Count(), 1);
    EXPECT_EQ(mCancelPath->Count(), 0);

    // After a reset the same value is a change again.
    mManager->Reset();
    // Without the reset the next NPC_FOLLOW would repeat the current value and cancel nothing,
    // leaving the count at 1.
    EXPECT_EQ(mManager->GetAction(), AB::NONE);
    mManager->SetAction(AB::NPC_FOLLOW);
    EXPECT_EQ(mCancelFollow->Count(), 2);
}

TEST_F(Behaviour, WithoutALocalPlayerOnlyTheValueIsKept) {
    mManager->SetAction(AB::TASK);
    EXPECT_EQ(mManager->GetAction(), AB::TASK);
    EXPECT_EQ(mCancelFollow->Count(), 0);
    EXPECT_EQ(mCancelPath->Count(), 0);
}

// The listener calls SetAction again while the outer call is still raising its event. The outer
// value must therefore be stored before the event goes out: stored afterwards, AUTO_FIGHT would
// overwrite TASK. No unit is given here, so cancelling the path does not depend on one.
TEST_F(Behaviour, AListenerThatSetsAnotherValueIsNotUndone) {
    mEvents->AddEventListener(Events::CancelAutoPath, [this](const Any&) { mManager->SetAction(AB::TASK); });
    mManager->SetAction(AB::AUTO_FIGHT);
    EXPECT_EQ(mManager->GetAction(), AB::TASK);
}

}  // namespace
}  // namespace kage
