/*
 * Checks the action name tables and the questions a unit's animator driver answers about the state
 * it is in. The fixture builds a controller from a list of state names, plays one of them and
 * steps, so that the driver is asked about a state that is already current. One test runs a table
 * of such questions through member pointers. The others change what an answer depends on: whether
 * the animator is enabled or present, which layer plays, whether the unit is an archer or
 * transformed, and which controller it is on.
 */
#include <gmock/gmock.h>

#include "config/social/socialactions_data.h"
#include "unit/anim/action_define.h"
#include "unit/anim/anim_fixture.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

using testing::ElementsAre;

// Names are checked by position as well as by count. If an entry before index 55 were dropped,
// "BackSkill_52" would slide to 54 and fail here, even if another name were added at the end to
// keep the count at 157.
TEST(ActionDefineTest, ArraysHoldTheControllersNamesInOrder) {
    const List<std::string>& skills = ActionDefine::Skills;
    // Stops the test on a wrong count, so the indexing below never runs past the end of a shorter
    // table.
    ASSERT_EQ(skills.Count(), 157);
    EXPECT_EQ(skills[0], "Skill1");
    EXPECT_EQ(skills[50], "Skill50Loop1");
    EXPECT_EQ(skills[55], "BackSkill_52");
    EXPECT_EQ(skills[61], "Skill57Loop1");
    EXPECT_EQ(skills[66], "Skill58");
    EXPECT_EQ(skills[109], "SkillLoop1");
    EXPECT_EQ(skills[139], "PartnerKeep");
    EXPECT_EQ(skills[146], "skill5_1");
    EXPECT_EQ(skills[149], "Skill_Wind");
    EXPECT_EQ(skills[156], "Skill_Wind_Loop3");
    EXPECT_EQ(ActionDefine::BackSkills.Count(), 50);
    EXPECT_EQ(ActionDefine::BackSkills[49], "BackSkill_50");
    EXPECT_EQ(ActionDefine::skill_winds.Count(), 11);
    EXPECT_EQ(ActionDefine::skill_winds[10], "Skill_Wind10");
    EXPECT_EQ(ActionDefine::skill_winds_target[1], "Skill_Wind_Target1");
    EXPECT_THAT(ActionDefine::QteRuntimeController,
                ElementsAre("10020002qte", "10010001qte", "10020001qte", "10010002qte"));
    // The constants are not named after the states they hash, so each is compared with the hash of
    // the state's real name: Action_Handstand goes with "HandstandPatrol".
    EXPECT_EQ(ActionDefine::Action_Handstand, Animator::Hash("HandstandPatrol"));
    EXPECT_EQ(ActionDefine::Avtion_GatherEnd, Animator::Hash("CommonCollectEnd"));
    EXPECT_EQ(ActionDefine::hash_leanattack2, Animator::Hash("Lean_normalAttack_Combo_2"));
}

class QueryTest : public AnimTest {
protected:
    // The driver of a player on a controller of those states (two layers), standing in `state` on layer 0.
    Ref<AnimatorComponent> StandingIn(List<std::string> states, std::string_view state) {
        // Both layers get the same states, which lets a test play one on layer 1 while layer 0
        // stays in another.
        const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(StatesOnly("Base", std::move(states), 2));
        AnimatorOf(unit)->Play(state, 0);
        Step();
        return unit->AnimatorComponent;
    }
};

using Query = bool (AnimatorComponent::*)() const;

// One question to one state. `current` must be among `states`, because it is played on a
// controller built from them, and the first of `states` labels the row when it fails.
struct QueryCase {
    List<std::string> states;
    std::string current;
    Query query;
    bool expected;
};

// Being in a fitting state is not enough: the controller must also have a guard state for the
// question. PlotIdle counts as idle on a controller that has Idle, but not on one that has
// PlotIdle alone. PutDown counts as carrying beside CarryWalk, but not beside PickUp.
TEST_F(QueryTest, AnswersFromTheCurrentStateAndTheGuardStates) {
    // Names match exactly and by case: "skill5_2" is a skill and "Skill5_2" is not. Several near
    // neighbours are there to fix the edges of a group, such as BackSkill_52 against BackSkill_51
    // and AtkRun_8 against AtkRun_7.
    const List<QueryCase> cases{
        {{"Idle", "PlotIdle"}, "PlotIdle", &AnimatorComponent::isIdle, true},
        {{"PlotIdle"}, "PlotIdle", &AnimatorComponent::isIdle, false},
        {{"NormalIdle"}, "NormalIdle", &AnimatorComponent::isNormalIdle, false},
        {{"Idle", "NormalIdle"}, "NormalIdle", &AnimatorComponent::isNormalIdle, true},
        {{"Run", "Search"}, "Search", &AnimatorComponent::isRun, true},
        {{"Search", "QTELeftWalk"}, "QTELeftWalk", &AnimatorComponent::isRun, false},
        {{"Patrol", "QTERightWalk"}, "QTERightWalk", &AnimatorComponent::isRun, true},
        {{"Run", "FightRun"}, "FightRun", &AnimatorComponent::isOnlyRun, true},
        {{"Run", "RunStop"}, "RunStop", &AnimatorComponent::isOnlyRun, false},
        {{"Run", "RunStop"}, "RunStop", &AnimatorComponent::isRunStop, true},
        {{"Idle", "GetHitGroundLay"}, "GetHitGroundLay", &AnimatorComponent::isHurt, false},
        {{"Idle", "GetHitDead"}, "GetHitDead", &AnimatorComponent::isHurt, false},
        {{"Idle", "GetFlyDown"}, "GetFlyDown", &AnimatorComponent::isHurt, true},
        {{"Idle", "Roll"}, "Roll", &AnimatorComponent::isSkill, true},
        {{"Idle", "Dash"}, "Dash", &AnimatorComponent::isSkill, true},
        {{"Idle", "BackSkill_52"}, "BackSkill_52", &AnimatorComponent::isSkill, true},
        {{"Idle", "PartnerKeep"}, "PartnerKeep", &AnimatorComponent::isSkill, true},
        {{"Idle", "BackSkill_51"}, "BackSkill_51", &AnimatorComponent::isSkill, false},
        {{"Idle", "Skill_Wind7"}, "Skill_Wind7", &AnimatorComponent::isSkill, true},
        {{"Idle", "skill5_2"}, "skill5_2", &AnimatorComponent::isSkill, true},
        {{"Idle", "Skill5_2"}, "Skill5_2", &AnimatorComponent::isSkill, false},
        {{"Idle", "BackSkill_50"}, "BackSkill_50", &AnimatorComponent::isBackSkill, true},
        {{"Idle", "RockRollBack"}, "RockRollBack", &AnimatorComponent::isRoll, false},
        {{"Roll", "RockRollBack"}, "RockRollBack", &AnimatorComponent::isRollAndRock, true},
        {{"Idle", "Born"}, "Born", &AnimatorComponent::isBorn, true},
        {{"Idle", "JumpTwoUp"}, "JumpTwoUp", &AnimatorComponent::isJump, true},
        {{"Idle", "AtkRun_8"}, "AtkRun_8", &AnimatorComponent::isRunAttackLean, true},
        {{"Idle", "AtkRun_7"}, "AtkRun_7", &AnimatorComponent::isRunAttackLean, false},
        {{"Idle", "SitIdle"}, "SitIdle", &AnimatorComponent::isSitIdle, true},
        {{"CarryWalk", "PutDown"}, "PutDown", &AnimatorComponent::isCarryState, true},
        {{"PickUp", "PutDown"}, "PutDown", &AnimatorComponent::isCarryState, false},
        {{"Idle", "Seal"}, "Seal", &AnimatorComponent::isSealIng, false},
        {{"Idle", "EmbraceWalkMW"}, "EmbraceWalkMW", &AnimatorComponent::isEmbraceWalk, true},
    };
    for (const QueryCase& row : cases) {
        const Ref<AnimatorComponent> driver = StandingIn(row.states, row.current);
        // The dereference binds tighter than the member-pointer operator, so the query is called
        // on the component and not on the Ref. Each row has its own unit, so no state carries over
        // from the row before.
        EXPECT_EQ((*driver.*row.query)(), row.expected) << row.current << " on " << row.states[0];
    }
}

TEST_F(QueryTest, NothingAnswersWithoutAnActiveAnimator) {
    const Ref<AnimatorComponent> driver = StandingIn({"Idle", "Run"}, "Run");
    // The true answers come first, to show that the later false ones are due to the animator and
    // not to the setup.
    EXPECT_TRUE(driver->isRun());
    EXPECT_TRUE(driver->HasState(0, Animator::Hash("Idle")));
    // A disabled animator silences questions about the current state, while questions about the
    // controller's parameters are still answered.
    driver->mAnimator->SetEnabled(false);
    EXPECT_FALSE(driver->isRun());
    EXPECT_FALSE(driver->CheckActionStatus("Run"));
    EXPECT_TRUE(driver->HasParam(Animator::Hash("SpeedAdd")));
    // With no animator at all, the questions about the controller answer false too, and none of
    // these calls may crash.
    driver->mAnimator = nullptr;
    EXPECT_FALSE(driver->HasState(0, Animator::Hash("Idle")));
    EXPECT_FALSE(driver->IsHaveParam("Run"));
    EXPECT_FALSE(driver->isAttack());
}

TEST_F(QueryTest, TheCurrentStateIsThatOfTheBodyLayerByName) {
    const Ref<AnimatorComponent> driver = StandingIn({"Idle", "QTEWalk", "QTELeftWalk"}, "QTEWalk");
    // The layers now differ, QTEWalk on 0 and QTELeftWalk on 1, so an answer taken from the wrong
    // layer would show. "QTE" checks that a mere prefix doesn't match.
    driver->mAnimator->Play("QTELeftWalk", 1);
    Step();
    EXPECT_TRUE(driver->IsCurrentState("QTEWalk"));
    EXPECT_FALSE(driver->IsCurrentState("QTELeftWalk"));
    EXPECT_FALSE(driver->IsCurrentState("QTE"));
    driver->mAnimator = nullptr;
    EXPECT_FALSE(driver->IsCurrentState("QTEWalk"));
}

TEST_F(QueryTest, AnArcherAttacksOnItsUpperLayer) {
    const List<std::string> states{"Idle", "normalAttack_Combo_1", "normalAttack_Combo_5", "Lean_normalAttack_Combo_2"};
    const Ref<AnimatorComponent> driver = StandingIn(states, "Idle");
    driver->UnitObject->mIsArrow = true;
    const Ref<Animator> animator = driver->mAnimator;

    animator->Play("normalAttack_Combo_5", 1);
    Step();
    // The fifth combo step answers to isAttack5 but is left out of isAttack, whereas the second,
    // in its lean form, answers to both its own question and the general one.
    EXPECT_FALSE(driver->isAttack());
    EXPECT_TRUE(driver->isAttack5());
    EXPECT_TRUE(driver->mStateInfo1.IsName("normalAttack_Combo_5"));

    animator->Play("Lean_normalAttack_Combo_2", 1);
    Step();
    EXPECT_TRUE(driver->isAttack());
    EXPECT_TRUE(driver->isAttack2());

    // Transformed, it fights on the body layer again.
    driver->UnitObject->ChangeResource = true;
    // No step lies between the flag and the question, so the layer is chosen when the question is
    // asked. Layer 1 is still in the lean attack, but layer 0 is in Idle, hence false.
    EXPECT_FALSE(driver->isAttack());
    animator->Play("normalAttack_Combo_1", 0);
    Step();
    EXPECT_TRUE(driver->isAttack());
    EXPECT_TRUE(driver->isAttack1());

    // No archer attacks on a social controller.
    animator->Controller()->name = "10010002/social_sit";
    // The controller's name matters to isAttack alone here: the state is unchanged, and isAttack1
    // still says yes.
    EXPECT_FALSE(driver->isAttack());
    EXPECT_TRUE(driver->isAttack1());
}

TEST_F(QueryTest, SocialStatesCountOnlyOnTheSocialController) {
    SocialactionsData::GetSocialActions() = {"Dancing", "Seal"};
    const Ref<PlayerObject> unit = MakeUnit<PlayerObject>(StatesOnly("Base", {"Idle", "Dancing", "Seal"}));
    mShelf->controllers.Set("Animator/10020002/dance", StatesOnly("dance", {"Dancing", "Seal"}));
    const Ref<AnimatorComponent> driver = unit->AnimatorComponent;
    AnimatorOf(unit)->Play("Dancing", 0);
    Step();
    // Dancing is on the social list and is playing, but on the unit's ordinary controller, so it
    // doesn't count.
    EXPECT_FALSE(driver->isSocialActions());

    // The shelf holds this controller under "Animator/" plus the name passed here. After the
    // switch the animator is on it, and Seal then counts both as a social action and as sealing.
    driver->OnNextSocialAnimator("Dancing", "10020002/dance");
    AnimatorOf(unit)->Play("Seal", 0);
    Step();
    EXPECT_TRUE(driver->isSocialActions());
    EXPECT_TRUE(driver->isSealIng());
}

}  // namespace
}  // namespace kage
