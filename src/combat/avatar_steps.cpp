/*
 * Fills the one rule table that the avatar's steps share, naming step 2 as its charge and step 3
 * as its strike.
 */
#include "combat/avatar_steps.h"

#include "unit/anim/action_define.h"

namespace kage {

// The header's extern declaration gives this const external linkage, which its use from other
// files needs.
const HeroChainRules kAvatarRules{
    .chargeState = ActionDefine::skill2_2,
    .strikeState = ActionDefine::skill2_3,
    .reportOnTarget = true,
    .emptySendTimeIsNone = true,
    .strikeEndsInIdle = true,
    .takeCharge = &TakeChainStep<Pallumo_SAvatar_Step_2>,
    .takeStrike = &TakeChainStep<Pallumo_SAvatar_Step_3>,
};

}  // namespace kage
