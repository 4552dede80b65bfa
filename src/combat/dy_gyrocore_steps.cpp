#include "combat/dy_gyrocore_steps.h"

#include "unit/anim/action_define.h"

namespace kage {

namespace {

template <class T>
Shared<ISkillStep> Take() {
    return ISkillStep::Take<T>();
}

const HeroChainRules kDYGyrocore{
    .chargeState = ActionDefine::skill3_2,
    .strikeState = ActionDefine::skill3_3,
    .qualityForSkillRowsOnly = true,
    .watchModel = true,
    .keepClone = true,
    .keepBall = true,
    .lowersEnemyPause = true,
    .chargeEffectAtBone = true,
    .cloneStrikeAnimation = true,
    .stateSyncNeedsSkillComponent = true,
    .strikeEffect = true,
    .takeCharge = &Take<Pallumo_DYGyrocore_Step_2>,
    .takeStrike = &Take<Pallumo_DYGyrocore_Step_3>,
};

}  // namespace

const HeroChainRules& Pallumo_DYGyrocore_Step_1::Rules() const { return kDYGyrocore; }
const HeroChainRules& Pallumo_DYGyrocore_Step_2::Rules() const { return kDYGyrocore; }
const HeroChainRules& Pallumo_DYGyrocore_Step_3::Rules() const { return kDYGyrocore; }

}  // namespace kage
