#include "combat/avatar_steps.h"

#include "unit/anim/action_define.h"

namespace kage {

namespace {

template <class T>
Shared<ISkillStep> Take() {
    return ISkillStep::Take<T>();
}

const HeroChainRules kAvatar{
    .chargeState = ActionDefine::skill2_2,
    .strikeState = ActionDefine::skill2_3,
    .reportOnTarget = true,
    .emptySendTimeIsNone = true,
    .strikeEndsInIdle = true,
    .takeCharge = &Take<Pallumo_SAvatar_Step_2>,
    .takeStrike = &Take<Pallumo_SAvatar_Step_3>,
};

}  // namespace

const HeroChainRules& Pallumo_SAvatar_Step_1::Rules() const { return kAvatar; }
const HeroChainRules& Pallumo_SAvatar_Step_2::Rules() const { return kAvatar; }
const HeroChainRules& Pallumo_SAvatar_Step_3::Rules() const { return kAvatar; }

}  // namespace kage
