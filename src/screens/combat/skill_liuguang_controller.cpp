/*
 * Sets the shine's integer parameter to 0 when its animator state is left; entering the state does
 * nothing.
 */
#include "screens/combat/skill_liuguang_controller.h"

#include "engine/animation/animator.h"

namespace kage {

void SkillLiuguangController::OnStateEnter(Ref<Animator>, const AnimatorStateInfo&, int) {}

void SkillLiuguangController::OnStateExit(Ref<Animator> animator, const AnimatorStateInfo&, int) {
    if (animator) animator->SetInteger(kShineParameter, 0);
}

}  // namespace kage
