// The gyrocore chain: the wind-up keeps a ball at a bone of the caster and waits for "Skill3_2"; the charge adds its
// own effect and waits for "Skill3_3" or an enemy of the local player's cast; the strike gives both back 0.8 s in,
// reports at its send times and ends in idle. Every step ends when the caster's model is swapped.
#pragma once

#include "combat/hero_chain_steps.h"
#include "combat/ruled_step.h"

namespace kage {

extern const HeroChainRules kGyrocoreRules;

class Pallumo_Gyrocore_Step_1 : public RuledStep<HeroWindUpStep, kGyrocoreRules> {};

class Pallumo_Gyrocore_Step_2 : public RuledStep<HeroChargeStep, kGyrocoreRules> {};

class Pallumo_Gyrocore_Step_3 : public RuledStep<HeroStrikeStep, kGyrocoreRules> {};

}  // namespace kage
