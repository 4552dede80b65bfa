#include "combat/gyrocore_steps.h"

#include "unit/anim/action_define.h"

namespace kage {

namespace {

template <class T>
Shared<ISkillStep> Take() {
    return ISkillStep::Take<T>();
}

const HeroChainRules kGyrocore{
    .chargeState = ActionDefine::skill3_2,
    .strikeState = ActionDefine::skill3_3,
    .watchModel = true,
    .keepBall = true,
    .lowersEnemyPause = true,
    .chargeEffectAtBone = true,
    .strikeEffect = true,
    .strikeEndsInIdle = true,
    .takeCharge = &Take<Pallumo_Gyrocore_Step_2>,
    .takeStrike = &Take<Pallumo_Gyrocore_Step_3>,
};

}  // namespace

const HeroChainRules& Pallumo_Gyrocore_Step_1::Rules() const { return kGyrocore; }
const HeroChainRules& Pallumo_Gyrocore_Step_2::Rules() const { return kGyrocore; }
const HeroChainRules& Pallumo_Gyrocore_Step_3::Rules() const { return kGyrocore; }

}  // namespace kage
