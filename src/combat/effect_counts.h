// The effects' budgets as the tiers below see them.
#pragma once

namespace kage {

class EffectCountService;

// Zeroes the counts of live skill effects and buff effects.
EffectCountService& LiveEffectCounts();

}  // namespace kage
