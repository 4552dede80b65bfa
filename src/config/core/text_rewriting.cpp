/*
 * Plain substitutions from which the label and script forms of a text are put together. They do
 * not know of each other, so the caller must order them.
 */
#include "config/core/text_rewriting.h"

#include <algorithm>

#include "base/text.h"

namespace kage {

std::string WithLineBreaks(std::string_view text) { return Replace(text, "\\n", "\n"); }

std::string WithRichMarkup(std::string text) {
    std::ranges::replace(text, '[', '<');
    std::ranges::replace(text, ']', '>');
    return text;
}

std::string AsRichText(std::string_view text) { return WithRichMarkup(WithLineBreaks(text)); }

std::string WithPercentEscaped(std::string_view text) { return Replace(text, "%", "%%"); }

std::string WithScriptPlaceholders(std::string text) {
    // The search resumes behind the new "%", so "{0}{1}" becomes "%s%s"; "{12}" and an unclosed
    // "{1" stay.
    for (size_t at = text.find('{'); at != text.npos && at + 2 < text.size(); at = text.find('{', at + 1)) {
        if (text[at + 1] >= '0' && text[at + 1] <= '9' && text[at + 2] == '}') text.replace(at, 3, "%s");
    }
    return text;
}

}  // namespace kage
