// The normal attack chains: when a melee request advances the combo, the draw at step 3, the bow chain with its
// fourth shot, and the replays of other units' steps.
#include <gmock/gmock.h>

#include "combat/skill_component.h"
#include "config/combat/skill_data.h"
#include "engine/core/random.h"
#include "support/base/log_capture.h"
#include "unit/anim/anim_fixture.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Sends attack requests to the role's animator component and reads the outcome from the integers
// "Attack" and "Attack2Lean", from the state on layer 1 or from the skill component. A test first
// puts the animator in a known state with At and then calls PlayAction, so an expected 0 means
// that this request wrote nothing. The step rows live in a static table that the constructor fills
// and the destructor clears.
constexpr int64_t kAttack = 1000;

class ComboTest : public AnimTest {
protected:
    ComboTest() {
        mUnits->mRoleObject = mRole;
        // The bow chain plays on layer 1 while layer 0 stands or runs, so the tests need these
        // states on both layers.
        Equip(mRole,
              StatesOnly(
                  "Body",
                  {"Idle", "NormalIdle", "Run", "normalAttack_Combo_1", "normalAttack_Combo_2", "normalAttack_Combo_3",
                   "normalAttack_Combo_4", "normalAttack_Combo_5", "wind_target_normalAttack_Combo_1",
                   "wind_target_normalAttack_Combo_3", "Lean_normalAttack_Combo_1", "BackSkill_1", "AtkRun_1"},
                  2),
              1);
        mRole->mAttackId = kAttack;
        mRole->SkillComponent = mRole->ModelObject->AddComponent<SkillComponent>();
        mRole->SkillComponent->UnitObject = mRole;
        mRole->SkillComponent->Init();
        mRole->SkillComponent->CheckAttackList();
        // Step n reads row kAttack + n - 1: normalAttack_Combo_1 uses row 1000 and the fourth step
        // uses row 1003. With 0.5 in each row, a progress of 0.4 is refused and 0.6 passes.
        for (int step = 0; step < 5; ++step) {
            const auto row = MakeShared<SkillInfo>();
            row->mSkillId = kAttack + step;
            row->mNormalizedTime = 0.5f;
            row->mSkillStepType = "Common_Skill_AOE1";
            SkillData::mSkillInfoDic[kAttack + step] = row;
        }
    }
    ~ComboTest() override { SkillData::mSkillInfoDic.Clear(); }

    // Layer `layer` at `progress` of the state.
    void At(std::string_view state, float progress = 0, int layer = 0) {
        // Update(0) makes the played state current without moving time. "Attack" is cleared last,
        // so a later read shows only what the next request wrote; "Attack2Lean" is not cleared.
        Animator& animator = *AnimatorOf(mRole);
        animator.Play(state, layer, progress);
        animator.Update(0);
        animator.SetInteger("Attack", 0);
    }
    int Param(std::string_view name = "Attack") const { return AnimatorOf(mRole)->GetInteger(name); }
    bool Layer1Is(std::string_view state) const {
        // A state asked for with Play becomes current at an update, so one of zero length comes
        // before the read.
        AnimatorOf(mRole)->Update(0);
        return AnimatorOf(mRole)->CurrentState(1).IsName(state);
    }
    AnimatorComponent& Driver() { return *mRole->AnimatorComponent; }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<RoleObject> mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
    // It exists before the constructor body runs, so an error logged while the role is set up
    // would count in Errors() too.
    LogCapture mLog;
};

TEST_F(ComboTest, AMeleeRequestAdvancesOnlyPastTheStepsThreshold) {
    struct Case {
        const char* state;
        float progress;
        int next;
    };
    // Idle needs no progress to open the chain. The targeted first step advances like the plain
    // one, but the targeted third step ends its chain instead of drawing between 4 and 5, and
    // steps 4 and 5 lead nowhere even at 0.9.
    const Case cases[] = {
        {"Idle", 0, 1},
        {"normalAttack_Combo_1", 0.4f, 0},
        {"normalAttack_Combo_1", 0.6f, 2},
        {"wind_target_normalAttack_Combo_1", 0.6f, 2},
        {"normalAttack_Combo_2", 0.6f, 3},
        {"normalAttack_Combo_4", 0.9f, 0},
        {"normalAttack_Combo_5", 0.9f, 0},
        {"wind_target_normalAttack_Combo_3", 0.9f, 0},
    };
    for (const Case& c : cases) {
        At(c.state, c.progress);
        Driver().PlayAction("Attack", 0);
        EXPECT_EQ(Param(), c.next) << c.state << " at " << c.progress;
    }
}

TEST_F(ComboTest, TheThirdStepDrawsOnEveryRequestAndBranchesToFourOrFive) {
    // A fixed seed makes the draws, and so the counts below, the same on each run.
    Random::Seed(7);
    bool seen[2] = {false, false};
    for (int draw = 0; draw < 40; ++draw) {
        At("normalAttack_Combo_3", 0.1f);
        Driver().PlayAction("Attack", 0);
        EXPECT_EQ(Param(), 0) << "too early";
        seen[Driver().mAttackCrossing4] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "the draw is made and kept also on early requests";
    int fours = 0;
    for (int draw = 0; draw < 400; ++draw) {
        At("normalAttack_Combo_3", 0.6f);
        Driver().PlayAction("Attack", 0);
        ASSERT_EQ(Param(), Driver().mAttackCrossing4 ? 4 : 5);
        fours += Param() == 4;
    }
    // A fair draw gives 200 fours in 400 with a standard deviation of 10, so these bounds lie five
    // deviations out on either side.
    EXPECT_GT(fours, 150);
    EXPECT_LT(fours, 250);
}

TEST_F(ComboTest, AnAttackWithoutARowHoldsTheComboAndIsLoggedOnce) {
    SkillData::mSkillInfoDic.Remove(kAttack);
    for (int request = 0; request < 3; ++request) {
        // At 0.9 the step is well past 0.5, so only the missing row can hold it back.
        At("normalAttack_Combo_1", 0.9f);
        Driver().PlayAction("Attack", 0);
        EXPECT_EQ(Param(), 0);
    }
    EXPECT_THAT(mLog.Errors(), SizeIs(1u));
}

TEST_F(ComboTest, TheBowChainAimsAdvancesAndLoosesItsFourthShotOnceInEightTenths) {
    mRole->mIsArrow = true;
    At("BackSkill_1");
    Driver().PlayAction("Attack", 0);
    EXPECT_TRUE(Layer1Is("Idle")) << "no reaction in a back skill";

    At("Idle");
    Driver().PlayAction("Attack", 0);
    EXPECT_TRUE(Layer1Is("normalAttack_Combo_1"));
    At("AtkRun_1");
    // Layer 1 still plays the shot from the request above; back in Idle, the next request opens a
    // chain again.
    At("Idle", 0, 1);
    Driver().PlayAction("Attack", 0);
    EXPECT_TRUE(Layer1Is("Lean_normalAttack_Combo_1")) << "the leaning chain while running";

    At("Idle");
    At("normalAttack_Combo_1", 0, 1);
    // Bow steps are measured by this value and not by the layer's own progress, which stays at 0
    // for both requests.
    Driver().SetArrowNormalizedTime(0.4f);
    Driver().PlayAction("Attack", 0);
    EXPECT_EQ(Param(), 0);
    Driver().SetArrowNormalizedTime(0.6f);
    Driver().PlayAction("Attack", 0);
    EXPECT_EQ(Param(), 2);
    At("AtkRun_1");
    Driver().PlayAction("Attack", 0);
    EXPECT_EQ(Param("Attack2Lean"), 2);

    At("Idle");
    At("normalAttack_Combo_3", 0, 1);
    Step(1, 1);
    Driver().PlayAction("Attack", 0);
    EXPECT_EQ(mRole->SkillComponent->SkillId, kAttack + 3) << "the fourth shot is a skill of its own";
    // Cleared so that a new shot can be told from the one before.
    mRole->SkillComponent->SkillId = 0;
    Step(1, 0.5);
    Driver().PlayAction("Attack", 0);
    EXPECT_EQ(mRole->SkillComponent->SkillId, 0) << "within 0.8 s of real time";
    // 0.5 and 0.4 make 0.9 s since the shot. The refused request in between did not restart the
    // wait, or only 0.4 s would have passed.
    Step(1, 0.4);
    Driver().PlayAction("Attack", 0);
    EXPECT_EQ(mRole->SkillComponent->SkillId, kAttack + 3);
}

TEST_F(ComboTest, TheReplaysPlayTheReportedStepAndIgnoreOthers) {
    Driver().PlayAttackAction(2);
    Step();
    EXPECT_TRUE(AnimatorOf(mRole)->CurrentState(0).IsName("normalAttack_Combo_2"));
    // There are five steps, so 6 is ignored and the second step stays.
    Driver().PlayAttackAction(6);
    Step();
    EXPECT_TRUE(AnimatorOf(mRole)->CurrentState(0).IsName("normalAttack_Combo_2"));

    At("Run");
    Driver().PlayArrowAction(1);
    EXPECT_EQ(StateOf(mRole), "Idle") << "shown in this frame";
    EXPECT_TRUE(Layer1Is("normalAttack_Combo_1"));
    At("Run");
    // Step 4 still takes the base layer out of Run, but layer 1 keeps the first shot.
    Driver().PlayArrowAction(4);
    EXPECT_EQ(StateOf(mRole), "Idle");
    EXPECT_TRUE(Layer1Is("normalAttack_Combo_1"));
}

}  // namespace
}  // namespace kage
