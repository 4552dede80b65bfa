// The upgrade shine's parameter is cleared whenever its state is left.
#include "screens/combat/skill_liuguang_controller.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

// Taken from the controller class, so the animator built here and the behaviour under test agree
// on the parameter's name.
constexpr std::string_view kShine = SkillLiuguangController::kShineParameter;

// Builds a small state machine: Idle goes to Shine while the parameter equals 1, Shine returns at
// its exit time, and Stop leads back to Idle from any state. The behaviour under test sits on
// Shine alone.
class ShineTest : public EngineTest {
protected:
    ShineTest() {
        const auto controller = MakeShared<AnimatorController>();
        controller->parameters = {{std::string(kShine), AnimatorParameterType::Integer},
                                  {"Stop", AnimatorParameterType::Trigger}};
        const AnimatorCondition raised{std::string(kShine), ConditionTest::Equals, 1};
        controller->layers.Add(
            {.states = {{.name = "Idle", .loop = true, .transitions = {{.to = "Shine", .conditions = {raised}}}},
                        {.name = "Shine",
                         .loop = true,
                         .behaviours = {"SkillLiuguangController"},
                         .transitions = {{.to = "Idle", .exitTime = 1}}}},
             .anyStateTransitions = {{.to = "Idle", .conditions = {{"Stop"}}}}});
        mAnimator->SetController(controller);
        // One step settles the animator in Idle before a test raises the parameter.
        Step(1, 0.1);
    }

    Ref<Animator> mAnimator = Spawn<Animator>();
};

TEST_F(ShineTest, EnteringKeepsTheParameterAndLeavingClearsIt) {
    mAnimator->SetInteger(kShine, 1);
    Step(1, 0.1);
    EXPECT_TRUE(mAnimator->CurrentState().IsName("Shine"));
    EXPECT_EQ(mAnimator->GetInteger(kShine), 1);
    // Raised again while it plays, it is still cleared once the state is left.
    mAnimator->SetInteger(kShine, 2);
    // These 1.2 seconds carry Shine past its exit time. The value 2 fails the condition for
    // entering, so the animator stays in Idle afterwards.
    Step(12, 0.1);
    EXPECT_TRUE(mAnimator->CurrentState().IsName("Idle"));
    EXPECT_EQ(mAnimator->GetInteger(kShine), 0);
}

TEST_F(ShineTest, AnInterruptedShineClearsItToo) {
    mAnimator->SetInteger(kShine, 1);
    Step(1, 0.1);
    // Stop cuts Shine short just after it was entered, so the clearing must hang on leaving the
    // state and not on the shine having played through.
    mAnimator->SetTrigger("Stop");
    Step(1, 0.1);
    EXPECT_TRUE(mAnimator->CurrentState().IsName("Idle"));
    EXPECT_EQ(mAnimator->GetInteger(kShine), 0);
}

}  // namespace
}  // namespace kage
