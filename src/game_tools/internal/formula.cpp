/*
 * Evaluates a formula in two passes. ToPostfix reorders the text into tokens with a stack of
 * operators, using Priority and IsLeftAssoc to decide what leaves the stack first, and Evaluate
 * then runs those tokens over a stack of numbers. The first pass checks little, so most malformed
 * texts are caught by the second, as a token that is no number or an operator short of operands.
 */
#include "game_tools/internal/formula.h"

#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace kage::formula {

namespace {

// Ranks below the operators and is none itself, so the loops that pop by priority stop at it.
constexpr char kBottom = '#';
constexpr std::string_view kOperators = "+-*/%^";

bool IsDigit(char symbol) { return symbol >= '0' && symbol <= '9'; }

// Digits with at most one point, as the tokens are cut; the base parser alone would also take blanks and groups.
bool IsNumberText(std::string_view token) {
    bool digit = false;
    bool point = false;
    for (const char symbol : token) {
        if (IsDigit(symbol)) {
            digit = true;
        } else if (symbol == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // At least one digit is required: "5." and ".5" pass, a lone "." does not.
    return digit;
}

}  // namespace

int Priority(char symbol) {
    switch (symbol) {
        case '+':
        case '-':
            return 0;
        case '*':
        case '/':
        case '%':
            return 1;
        case '^':
            return 2;
        default:
            return -1;
    }
}

bool IsOperator(char symbol) { return symbol != '\0' && kOperators.find(symbol) != std::string_view::npos; }

bool IsLeftAssoc(char symbol) { return IsOperator(symbol) && symbol != '^'; }

std::optional<std::vector<std::string>> ToPostfix(std::string_view expression) {
    std::string text(expression);
    // Makes a leading minus an ordinary subtraction: "-3+5" is read as "0-3+5" and gives 2, and
    // "-2^2" gives -4.
    if (text.starts_with('-')) text.insert(text.begin(), '0');

    std::vector<std::string> output;
    std::vector<char> stack{kBottom};
    const auto popToOutput = [&] {
        output.emplace_back(1, stack.back());
        stack.pop_back();
    };
    for (size_t at = 0; at < text.size(); ++at) {
        // A stray ")" has taken the marker off; with any character still to come the text is given
        // up here. In "1)" nothing follows, so "#" stays in the output for Evaluate to reject.
        if (stack.empty()) return std::nullopt;
        const char symbol = text[at];
        if (symbol == '(') {
            stack.push_back(symbol);
        } else if (IsOperator(symbol)) {
            // Equal priority pops for a left-associative operator, so "8-3-2" is (8-3)-2 = 3. An
            // equal "^" stays on the stack, so "2^3^2" is 2^9 = 512.
            if (IsLeftAssoc(symbol)) {
                while (!stack.empty() && IsOperator(stack.back()) && Priority(stack.back()) >= Priority(symbol))
                    popToOutput();
            } else {
                while (!stack.empty() && Priority(stack.back()) > Priority(symbol)) popToOutput();
            }
            stack.push_back(symbol);
        } else if (symbol == ')') {
            // Moves operators out back to the nearest "(", which is dropped along with the ")".
            // Without one the loop runs on until the stack is empty.
            while (!stack.empty()) {
                const char top = stack.back();
                if (top == '(') {
                    stack.pop_back();
                    break;
                }
                popToOutput();
            }
        } else {
            // The first character is taken whatever it is, then digits and points, so "1.2.3" is
            // one token that IsNumberText turns down later.
            size_t end = at + 1;
            while (end < text.size() && (text[end] == '.' || IsDigit(text[end]))) ++end;
            output.emplace_back(text.substr(at, end - at));
            // Stops one short, as the loop's own step moves on to the next character.
            at = end - 1;
        }
    }
    while (!stack.empty()) {
        if (stack.back() == kBottom) {
            stack.pop_back();
        } else {
            popToOutput();
        }
    }
    return output;
}

double Compute(double left, double right, char symbol) {
    switch (symbol) {
        case '*':
            return left * right;
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '/':
            return left / right;
        case '%':
            return std::fmod(left, right);
        case '^':
            return std::pow(left, right);
        default:
            return 0;
    }
}

std::optional<double> Evaluate(std::string_view expression) {
    const std::optional<std::vector<std::string>> tokens = ToPostfix(expression);
    if (!tokens) return std::nullopt;
    std::vector<double> values;
    for (const std::string& token : *tokens) {
        if (token.size() == 1 && IsOperator(token[0])) {
            if (values.size() < 2) return std::nullopt;
            // The right operand was pushed last. For "8-3" this takes 3, and the 8 below it is
            // overwritten with 5.
            const double right = values.back();
            values.pop_back();
            values.back() = Compute(values.back(), right, token[0]);
        } else {
            if (!IsNumberText(token)) return std::nullopt;
            // Digits beyond the range of a double read as an infinity, as they would in the scripts.
            values.push_back(TryParseDouble(token).value_or(std::numeric_limits<double>::infinity()));
        }
    }
    if (values.empty()) return std::nullopt;
    return values.back();
}

}  // namespace kage::formula
