/*
 * Checks when presses of jump and attack on the combat panel take effect, and when the interval,
 * stamina, carrying or lost control holds them back. The tests call the panel's handlers, step
 * time forward and count the events recorded since the panel opened.
 */
#include "combat_screen_fixture.h"
#include "common/client_event_define.h"

namespace kage {
namespace {

class AttackAndJump : public CombatScreenTest {
protected:
    AttackAndJump() {
        mRole->AutoFightComponent = mRole->Object()->AddComponent<AutoFightComponent>();
        Open();
        // A jump is counted by the auto-path break that it dispatches.
        mJumps = RecordEvents(ClientEventDefine::BreakAutoPath);
        mTips = RecordEvents(ClientEventDefine::TipsPanel_ShowTip);
        mCarrying = RecordEvents(ClientEventDefine::LiftObjDontUseSkillEvent);
    }

    void Jump() { mPanel->OnJump(nullptr, true); }

    Shared<List<Any>> mJumps, mTips, mCarrying;
};

TEST_F(AttackAndJump, ASecondJumpWithinFourTenthsOfASecondIsIgnored) {
    Jump();
    StepSeconds(0.3);
    Jump();
    EXPECT_EQ(mJumps->Count(), 1);
    // Now 0.45 s after the first jump but 0.15 s after the ignored one, so an ignored press must
    // not restart the wait.
    StepSeconds(0.15);
    Jump();
    EXPECT_EQ(mJumps->Count(), 2);
    // Releasing the button jumps nothing.
    StepSeconds(0.5);
    mPanel->OnJump(nullptr, false);
    EXPECT_EQ(mJumps->Count(), 2);
}

TEST_F(AttackAndJump, InAFightTheJumpCostsTheFightPair) {
    mPanel->StaminaJump = 5;
    mPanel->StaminaFightJump = 20;
    Prop("Stamina", 10);
    Jump();
    EXPECT_EQ(mTips->Count(), 0);
    // Stamina of 10 covers the plain cost of 5 but not the fight's 20, hence the tip.
    Prop("LogicState", 1);
    StepSeconds(0.5);
    Jump();
    EXPECT_EQ(mTips->Count(), 1);
    EXPECT_EQ(mPanel->applyStaminaJump, 20);
}

TEST_F(AttackAndJump, AHeldAttackWhileCarryingTipsAtMostOncePerSecond) {
    mRole->SetisCarryState(true);
    // Twenty presses 0.1 s apart span 1.9 s, room for one event at the start and one a second
    // later.
    for (int frame = 0; frame < 20; ++frame) {
        mPanel->mAttack->onPressed();
        Step(1, 0.1);
    }
    EXPECT_EQ(mCarrying->Count(), 2);
    EXPECT_FALSE(mPanel->mOnKeyPress);
}

TEST_F(AttackAndJump, NothingWithoutControl) {
    mEvents->DispatchEvent(ClientEventDefine::JoyStickPanel_CanControl, false);
    // Carrying would make the attack dispatch its event, so a count of zero shows that the control
    // check stops it.
    mRole->SetisCarryState(true);
    mPanel->mAttack->onPressed();
    Jump();
    EXPECT_EQ(mCarrying->Count() + mJumps->Count(), 0);
}

}  // namespace
}  // namespace kage
