// The placeholders in the formulas of quests.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/map.h"

namespace kage {

// Applies `replacements` in order, and then puts valueOf("Name") in the place of each operand "@Name" that the formula
// had to begin with. A result that is empty gives the formula back.
std::string FillFormula(std::string_view formula, const Map<std::string, std::string>& replacements,
                        const std::function<std::string(std::string_view)>& valueOf);

}  // namespace kage
