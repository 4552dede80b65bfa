// The avatar chain: the hero's opening action waits for "Skill2_2", the charge for "Skill2_3" or an enemy of the
// local player's cast, which also reports a hit at once; the strike reports at its send times and ends in idle.
#pragma once

#include "combat/hero_chain_steps.h"

namespace kage {

class Pallumo_SAvatar_Step_1 : public HeroWindUpStep {
public:
    NO_SCRIPT const HeroChainRules& Rules() const override;
};

class Pallumo_SAvatar_Step_2 : public HeroChargeStep {
public:
    NO_SCRIPT const HeroChainRules& Rules() const override;
};

// Its own effect is never played as it starts; the chain shows only the wind-up's and the charge's.
class Pallumo_SAvatar_Step_3 : public HeroStrikeStep {
public:
    NO_SCRIPT const HeroChainRules& Rules() const override;
};

}  // namespace kage
