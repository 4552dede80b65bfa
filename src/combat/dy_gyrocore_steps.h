// The DY gyrocore chain: as the gyrocore chain, and the wind-up also keeps a clone figure, which the charge holds,
// plays its strike animation on when the local player's cast finds an enemy, and gives back as it ends. The strike runs
// to its execute time whatever the caster's animation does.
#pragma once

#include "combat/hero_chain_steps.h"
#include "combat/ruled_step.h"

namespace kage {

extern const HeroChainRules kDYGyrocoreRules;

class Pallumo_DYGyrocore_Step_1 : public RuledStep<HeroWindUpStep, kDYGyrocoreRules> {};

class Pallumo_DYGyrocore_Step_2 : public RuledStep<HeroChargeStep, kDYGyrocoreRules> {};

class Pallumo_DYGyrocore_Step_3 : public RuledStep<HeroStrikeStep, kDYGyrocoreRules> {};

}  // namespace kage
