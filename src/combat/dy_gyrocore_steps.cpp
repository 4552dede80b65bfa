/*
 * Sets the rules by which the shared hero chain steps run as this chain. strikeEndsInIdle is left
 * at its default, and the two take functions supply each next step.
 */
#include "combat/dy_gyrocore_steps.h"

#include "unit/anim/action_define.h"

namespace kage {

const HeroChainRules kDYGyrocoreRules{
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
    .takeCharge = &TakeChainStep<Pallumo_DYGyrocore_Step_2>,
    .takeStrike = &TakeChainStep<Pallumo_DYGyrocore_Step_3>,
};

}  // namespace kage
