// Evaluates the arithmetic formulas of the tables once their variables are numbers: the quest conditions and the
// skill costs of auto-battle. See game_tools/internal/formula.h for what a formula may hold.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"

namespace kage {

class NBolan {
public:
    // The value, or -1 with an error line for a text that is no formula. -1 is also a value (of "0-1"), and callers
    // that must tell them apart cannot.
    static double Calucate(std::string_view expression);
    // The value towards zero as an integer: NaN is 0 and the rest saturates. Failure is -1, as above.
    static int CalucateInt(std::string_view expression);
    // The operator table is a constant; kept for the scripts that call it first.
    static void Init();
    // Numbers and single operators; after a malformed text also "(" or "#". Empty when the text cannot be ordered.
    static List<std::string> PreOrderToPostOrder(std::string_view expression);
    static double Compute(double left, double right, char symbol);
    static bool IsOperator(char symbol);
    static bool IsLeftAssoc(char symbol);

    static constexpr double kFailure = -1;
};

}  // namespace kage
