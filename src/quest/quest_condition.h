// The rules of the quest tables' condition formulas, "expression op target", as free functions over text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/map.h"

namespace kage {

// A formula's value as a whole number: toward zero, NaN as 0, and what lies beyond an int saturated.
int ConditionValue(double value);

// Whether the formula holds, with `evaluate` giving the value of its expression. The operators are tried in the order
// <=, <, ==, >=, >; a formula with none is false with target 0, and one that holds its operator twice is false.
bool EvaluateCondition(std::string_view formula, const std::function<double(std::string_view)>& evaluate, int& target);

// Puts each parameter's value in the place of its key, longer keys first, so that no key is taken for the start of
// a longer one.
std::string ReplaceParameters(std::string formula, const Map<std::string, int>& parameters);

}  // namespace kage
