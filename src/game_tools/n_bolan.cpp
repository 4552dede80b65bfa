/*
 * Puts the formula functions behind a class interface, adding an error log and a failure value to
 * the evaluation and a List to the reordering.
 */
#include "game_tools/n_bolan.h"

#include "base/numbers.h"
#include "common/log_manager.h"
#include "game_tools/internal/formula.h"

namespace kage {

double NBolan::Calucate(std::string_view expression) {
    if (const std::optional<double> value = formula::Evaluate(expression)) return *value;
    LogManager::LogError("表达式格式错误:", expression);
    return kFailure;
}

// Logs failures too, through Calucate. "7/2" is 3.5 there and 3 here.
int NBolan::CalucateInt(std::string_view expression) { return Truncate(Calucate(expression)); }

void NBolan::Init() {}

List<std::string> NBolan::PreOrderToPostOrder(std::string_view expression) {
    List<std::string> tokens;
    // A text that cannot be ordered leaves the list empty, without a log line.
    if (const auto postfix = formula::ToPostfix(expression))
        for (const std::string& token : *postfix) tokens.Add(token);
    return tokens;
}

double NBolan::Compute(double left, double right, char symbol) { return formula::Compute(left, right, symbol); }

bool NBolan::IsOperator(char symbol) { return formula::IsOperator(symbol); }

bool NBolan::IsLeftAssoc(char symbol) { return formula::IsLeftAssoc(symbol); }

}  // namespace kage
