// The gyrocore chain: the wind-up keeps a ball at a bone of the caster and waits for "Skill3_2"; the charge adds its
// own effect and waits for "Skill3_3" or an enemy of the local player's cast; the strike gives both back 0.8 s in,
// reports at its send times and ends in idle. Every step ends when the caster's model is swapped.
#pragma once

#include "combat/hero_chain_steps.h"

namespace kage {

class Pallumo_Gyrocore_Step_1 : public HeroWindUpStep {
public:
    NO_SCRIPT const HeroChainRules& Rules() const override;
};

class Pallumo_Gyrocore_Step_2 : public HeroChargeStep {
public:
    NO_SCRIPT const HeroChainRules& Rules() const override;
};

class Pallumo_Gyrocore_Step_3 : public HeroStrikeStep {
public:
    NO_SCRIPT const HeroChainRules& Rules() const override;
};

}  // namespace kage
