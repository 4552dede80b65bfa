// Auto-battle's rules over plain values: the search radii of the game setting and the cost formulas of the skills.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"

namespace kage::auto_fight {

inline constexpr float kDefaultSearchRadius = 15;

// "mode,radius;mode,radius": entries with fewer than two parts are skipped, a later entry for a mode replaces an
// earlier one, and a part that is no number counts as 0.
Map<int, float> ParseSearchRange(std::string_view setting);

// The formula with each placeholder of `tokens` replaced by what `value` gives for the property it names (the token
// without its first character). A token that begins a longer one ("@Crit" in "@CritDamage") leaves the longer one
// whole, so that every placeholder gets its own property.
std::string SubstituteTokens(std::string_view formula, const List<std::string>& tokens,
                             const std::function<std::string(std::string_view property)>& value);

// The kinds of skill cost that auto-battle weighs.
enum CostKind { kCostHp = 2, kCostMp = 3, kCostAnger = 5 };
// Whether the player can pay `cost` of that kind; other kinds never count.
bool CostMet(int kind, int cost, int64_t hp, int64_t mp, int64_t anger);

}  // namespace kage::auto_fight
