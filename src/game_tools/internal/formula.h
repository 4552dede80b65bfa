// Arithmetic over formula texts that tables hold once their variables are numbers: numbers, + - * / % ^ and
// parentheses, with no blanks. A minus sign is unary only as the first character. Nothing here logs or throws, so a
// fuzzer can drive it alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kage::formula {

// The stack's bottom marker and the parentheses rank -1, + and - 0, * / and % 1, and ^ 2. Any other character -1.
int Priority(char symbol);
bool IsOperator(char symbol);
// Every operator but ^.
bool IsLeftAssoc(char symbol);

// Postfix order by an operator stack. A stray ")" moves the bottom marker out as a token, and an unmatched "(" stays
// in the output, so that the evaluation fails on them. Empty when a ")" has emptied the stack before a later character.
std::optional<std::vector<std::string>> ToPostfix(std::string_view expression);

// Floating-point arithmetic: division by 0 gives an infinity or NaN, % keeps the sign of the left operand, and any
// other character gives 0.
double Compute(double left, double right, char symbol);

// Empty for a text that is no formula: an empty one, a token that is no number, an operator without two operands.
std::optional<double> Evaluate(std::string_view expression);

}  // namespace kage::formula
