// Any text evaluates to a number or to the failure value, without undefined behaviour, and the integer form of the
// result is defined for every value.
// Links: game_tools/n_bolan.cpp game_tools/internal/formula.cpp
#include <cmath>
#include <string_view>

#include "fuzzer.h"
#include "game_tools/n_bolan.h"

namespace kage {

void Fuzz(ByteView input) {
    const std::string_view text = AsText(input);
    const double value = NBolan::Calucate(text);
    const int whole = NBolan::CalucateInt(text);
    Check(std::isnan(value) ? whole == 0 : true, "NaN truncates to 0");
    const List<std::string> tokens = NBolan::PreOrderToPostOrder(text);
    for (const std::string& token : tokens) Check(!token.empty(), "no token is empty");
}

}  // namespace kage
