// The avatar chain: the hero's opening action waits for "Skill2_2", the charge for "Skill2_3" or an enemy of the
// local player's cast, which also reports a hit at once; the strike reports at its send times and ends in idle.
#pragma once

#include "combat/hero_chain_steps.h"
#include "combat/ruled_step.h"

namespace kage {

extern const HeroChainRules kAvatarRules;

class Pallumo_SAvatar_Step_1 : public RuledStep<HeroWindUpStep, kAvatarRules> {};

class Pallumo_SAvatar_Step_2 : public RuledStep<HeroChargeStep, kAvatarRules> {};

// Its own effect is never played as it starts; the chain shows only the wind-up's and the charge's.
class Pallumo_SAvatar_Step_3 : public RuledStep<HeroStrikeStep, kAvatarRules> {};

}  // namespace kage
