/*
 * Compiles regular expressions with PCRE2 and turns its matches into owned results that carry both
 * byte offsets and UTF-16 positions. The constructor rewrites the expression, compiles it and
 * reads the group names into a block that copies of a Pattern share as const. Find, FindAll and
 * both forms of Replace end in Search, which walks the text from match to match with match data of
 * its own for each call.
 */
#include "base/pattern.h"

#include <climits>

#include <fmt/format.h>
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "base/numbers.h"
#include "base/text.h"

namespace kage {
namespace {

PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

// UTF-8 has no surrogates, so \p{Cs} becomes the range that they would encode.
std::string WithoutSurrogateClass(std::string_view expression) {
    constexpr std::string_view kSurrogates = "\\p{Cs}";
    const std::string range = "\U00010000-\U0010FFFF";
    std::string result;
    for (bool inClass = false; !expression.empty();) {
        // A backslash and the character after it are copied as a pair, so \[ and \] do not change
        // inClass, and in \\p{Cs} the two backslashes pass together, which leaves p{Cs} as plain
        // text.
        size_t taken = expression[0] == '\\' && expression.size() > 1 ? 2 : 1;
        if (expression.starts_with(kSurrogates)) {
            taken = kSurrogates.size();
            result += inClass ? range : "[" + range + "]";
        } else {
            if (expression[0] == '[' || expression[0] == ']') inClass = expression[0] == '[';
            result += expression.substr(0, taken);
        }
        expression.remove_prefix(taken);
    }
    return result;
}

std::string Expand(std::string_view replacement, const PatternMatch& match) {
    std::string text;
    for (size_t at = 0; at < replacement.size(); ++at) {
        const char next = replacement[at] == '$' && at + 1 < replacement.size() ? replacement[at + 1] : '\0';
        // A reference is one digit long, so $12 is group 1 followed by a 2. With no such group the
        // dollar sign is copied as it stands, and the digit follows in the next round.
        if (next >= '0' && next <= '9' && match.groups.HasIndex(next - '0')) {
            text += match[replacement[++at] - '0'].text;
        } else {
            text += replacement[next == '$' ? ++at : at];
        }
    }
    return text;
}

}  // namespace

struct Pattern::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
    Map<std::string, int> groupNumbers;

    template <class T>
    T Info(uint32_t what) const {
        T value{};
        pcre2_pattern_info(code.get(), what, &value);
        return value;
    }
};

Pattern::Pattern(std::string_view expression, int options) {
    const uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_ALT_BSUX | PCRE2_NEVER_BACKSLASH_C |
                           (options & kSingleLine ? PCRE2_DOTALL : 0) | (options & kMultiLine ? PCRE2_MULTILINE : 0) |
                           (options & kIgnoreCase ? PCRE2_CASELESS : 0);
    const std::string source = WithoutSurrogateClass(expression);
    auto compiled = std::make_shared<Compiled>();
    int error = 0;
    size_t errorOffset = 0;
    compiled->code.reset(pcre2_compile(Units(source), source.size(), flags, &error, &errorOffset, nullptr));
    if (!compiled->code) {
        char reason[256] = {};
        pcre2_get_error_message(error, reinterpret_cast<PCRE2_UCHAR*>(reason), sizeof reason);
        throw FormatError(fmt::format("bad pattern \"{}\": {}", expression, reason));
    }

    // An entry of the name table is a big-endian group number and then the name.
    PCRE2_SPTR entry = compiled->Info<PCRE2_SPTR>(PCRE2_INFO_NAMETABLE);
    for (uint32_t left = compiled->Info<uint32_t>(PCRE2_INFO_NAMECOUNT); left > 0; --left) {
        compiled->groupNumbers.Set(reinterpret_cast<const char*>(entry + 2), entry[0] << 8 | entry[1]);
        entry += compiled->Info<uint32_t>(PCRE2_INFO_NAMEENTRYSIZE);
    }
    mCompiled = std::move(compiled);
}

std::optional<PatternMatch> Pattern::Find(std::string_view text) const {
    List<PatternMatch> matches = Search(text, 1);
    return matches.IsEmpty() ? std::nullopt : std::optional(matches.RemoveLast());
}

List<PatternMatch> Pattern::FindAll(std::string_view text) const { return Search(text, INT_MAX); }

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [&](const PatternMatch& match) { return Expand(replacement, match); });
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const PatternMatch&)>& replace) const {
    std::string result;
    size_t copied = 0;
    for (const PatternMatch& match : FindAll(text)) {
        // Appends the gap since the last match, then the replacement: with \d replaced by # in
        // a1b2, the rounds append a, #, b, # while `copied` goes from 0 to 2 to 4.
        result.append(text, copied, match.offset - copied).append(replace(match));
        copied = match.offset + match.text.size();
    }
    return result.append(text, copied);
}

List<PatternMatch> Pattern::Search(std::string_view text, int most) const {
    const pcre2_code* code = mCompiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const size_t* bounds = pcre2_get_ovector_pointer(data.get());

    // Units are counted on from the last match, which keeps a long text linear.
    size_t countedBytes = 0;
    int countedUnits = 0;
    const auto capture = [&](size_t begin, size_t end) -> Capture {
        if (begin == PCRE2_UNSET) return {};
        // A group inside a lookbehind can begin before the match, where the running count is
        // already too far, so its index is counted from the start. A character of four bytes
        // counts as two units, so an a right after one that opens the text has offset 4 and index
        // 2.
        const int index = begin < countedBytes
                              ? Utf16Length(text.substr(0, begin))
                              : countedUnits + Utf16Length(text.substr(countedBytes, begin - countedBytes));
        const std::string_view part = text.substr(begin, end - begin);
        return {std::string(part), true, begin, index, Utf16Length(part)};
    };

    List<PatternMatch> matches;
    for (size_t from = 0; matches.Count() < most;) {
        // The whole text is passed with a start offset, so lookbehinds and \b still see what
        // precedes `from`. A negative result is no match or an error such as the backtracking
        // limit, and both end the search with the matches found so far.
        if (pcre2_match(code, Units(text), text.size(), from, 0, data.get(), nullptr) < 0) break;
        PatternMatch& match = matches.Add({capture(bounds[0], bounds[1]), {}, mCompiled->groupNumbers});
        countedBytes = match.offset;
        countedUnits = match.index;
        // Groups that took no part are added too, so that an index in the list equals the group's
        // number.
        for (uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group) {
            match.groups.Add(capture(bounds[2 * group], bounds[2 * group + 1]));
        }
        from = bounds[1];
        // After an empty match the search steps on by one character, or it would find the same
        // spot again without end: x* in ab matches emptily at 0, 1 and 2, and then stops at the
        // end of the text.
        if (match.text.empty()) {
            if (from == text.size()) break;
            NextCodePoint(text, from);
        }
    }
    return matches;
}

}  // namespace kage
