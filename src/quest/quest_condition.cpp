/*
 * Turns condition text into a yes or no without keeping state between calls. ReplaceParameters
 * writes numbers in place of named keys; EvaluateCondition cuts a formula at its operator, has the
 * callback compute the left side, and compares that value, made an int by ConditionValue, with the
 * number on the right.
 */
#include "quest/quest_condition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text.h"
#include "game_tools/game_tools.h"

namespace kage {
namespace {

enum class Comparison { AtMost, Below, Equal, AtLeast, Above };

struct Operator {
    std::string_view text;
    Comparison comparison;
};

// The first entry found anywhere in the text wins, so "<=" must stand before "<"; otherwise "x<=5"
// would be cut into "x" and "=5".
constexpr Operator kOperators[] = {{"<=", Comparison::AtMost},
                                   {"<", Comparison::Below},
                                   {"==", Comparison::Equal},
                                   {">=", Comparison::AtLeast},
                                   {">", Comparison::Above}};

bool Holds(Comparison comparison, int value, int target) {
    switch (comparison) {
        case Comparison::AtMost:
            return value <= target;
        case Comparison::Below:
            return value < target;
        case Comparison::Equal:
            return value == target;
        case Comparison::AtLeast:
            return value >= target;
        case Comparison::Above:
            return value > target;
    }
    return false;
}

}  // namespace

int ConditionValue(double value) {
    // NaN has to be caught first, since clamping would let it through to the cast.
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Clamping before the cast keeps it defined: 1e12 gives 2147483647, and -3.9 gives -3.
    return static_cast<int>(std::clamp(std::trunc(value), kLowest, kHighest));
}

bool EvaluateCondition(std::string_view formula, const std::function<double(std::string_view)>& evaluate, int& target) {
    target = 0;
    for (const Operator& op : kOperators) {
        if (formula.find(op.text) == std::string_view::npos) continue;
        const List<std::string> parts = Split(formula, op.text);
        target = GameTools::IntParse(parts[1]);
        // The target is already set: "1<2<5" returns false with target 2, and the callback is not
        // run.
        if (parts.Count() > 2) return false;
        return Holds(op.comparison, ConditionValue(evaluate(parts[0])), target);
    }
    return false;
}

std::string ReplaceParameters(std::string formula, const Map<std::string, int>& parameters) {
    List<std::pair<std::string, std::string>> keys;
    for (const auto& [key, value] : parameters) keys.Add({key, std::to_string(value)});
    // With a1 = 5 and a10 = 7, "a10" becomes 7; replacing a1 first would make it 50.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [key, value] : keys) formula = Replace(formula, key, value);
    return formula;
}

}  // namespace kage
