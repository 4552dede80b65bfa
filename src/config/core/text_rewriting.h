// The steps that turn a text as the tables write it into what a label or a script's formatter takes.
#pragma once

#include <string>
#include <string_view>

namespace kage {

// A backslash and an n become a line feed.
std::string WithLineBreaks(std::string_view text);
// Square brackets become angle brackets.
std::string WithRichMarkup(std::string text);
// Both of those.
std::string AsRichText(std::string_view text);

std::string WithPercentEscaped(std::string_view text);
// "{0}" to "{9}" become "%s".
std::string WithScriptPlaceholders(std::string text);

}  // namespace kage
