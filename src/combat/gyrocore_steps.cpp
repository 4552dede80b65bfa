/*
 * Sets the rules by which the shared hero chain steps run as this chain, with a ball kept, and
 * names the steps that follow.
 */
#include "combat/gyrocore_steps.h"

#include "unit/anim/action_define.h"

namespace kage {

const HeroChainRules kGyrocoreRules{
    .chargeState = ActionDefine::skill3_2,
    .strikeState = ActionDefine::skill3_3,
    .watchModel = true,
    .keepBall = true,
    .lowersEnemyPause = true,
    .chargeEffectAtBone = true,
    .strikeEffect = true,
    .strikeEndsInIdle = true,
    .takeCharge = &TakeChainStep<Pallumo_Gyrocore_Step_2>,
    .takeStrike = &TakeChainStep<Pallumo_Gyrocore_Step_3>,
};

}  // namespace kage
