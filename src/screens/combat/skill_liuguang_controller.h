// Rides on the state of the skill upgrade shine in an interface animator. Whatever raised the shine's parameter, it
// is cleared when the state is left, however it is left, so each shine needs the parameter raised afresh.
#pragma once

#include "engine/animation/state_behaviour.h"

namespace kage {

class SkillLiuguangController : public StateBehaviour {
public:
    // The animation asset's parameter.
    static constexpr std::string_view kShineParameter = "UI_JN_UpgradeLiuguang";

    void OnStateEnter(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Ref<Animator> animator, const AnimatorStateInfo& state, int layer) override;
};

}  // namespace kage
