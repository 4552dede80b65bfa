/*
 * Fills a formula in two passes, fixed text replacements first and looked-up values second.
 */
#include "game_tools/formula.h"

#include "base/pattern.h"
#include "base/text.h"

namespace kage {

std::string FillFormula(std::string_view formula, const Map<std::string, std::string>& replacements,
                        const std::function<std::string(std::string_view)>& valueOf) {
    static const Pattern kOperand(R"([^#()+\-*/%^]+)");

    List<std::string> placeholders;
    for (const PatternMatch& operand : kOperand.FindAll(formula)) {
        // Noted before any replacement runs, so a new "@" operand that a replacement brings in is
        // left alone.
        if (Contains(operand.text, '@')) placeholders.Add(operand.text);
    }

    std::string text(formula);
    for (const auto& [from, to] : replacements) text = Replace(text, from, to);
    text = kOperand.Replace(text, [&](const PatternMatch& operand) {
        // In "@Atk*2" the operand "@Atk" becomes valueOf("Atk"), and "2" stays.
        return placeholders.Contains(operand.text) ? valueOf(operand.text.substr(1)) : operand.text;
    });
    return text.empty() ? std::string(formula) : text;
}

}  // namespace kage
