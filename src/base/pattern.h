// Regular expressions over UTF-8, in the common dialect: \d, \w and \s are Unicode classes, and \uXXXX and (?<name>...)
// are understood. Patterns written for UTF-16 find what lies beyond the basic plane with \p{Cs}, and so do these.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"
#include "base/map.h"

namespace kage {

// What a group captured. One that took no part in the match is empty and not `matched`.
struct NO_SCRIPT Capture {
    std::string text;
    bool matched = false;
    size_t offset = 0;  // in bytes
    int index = 0;      // in UTF-16 units
    int length = 0;     // in UTF-16 units
};

// As a Capture, it is the whole match.
struct NO_SCRIPT PatternMatch : Capture {
    // Group 0 is the whole match.
    const Capture& operator[](int group) const { return groups[group]; }
    const Capture& Named(std::string_view name) const { return groups[groupNumbers.At(name)]; }

    List<Capture> groups;
    Map<std::string, int> groupNumbers;
};

// Compiled once and cheap to copy. Malformed bytes in a text match nothing, and a search that backtracks without end
// gives up as no match.
class NO_SCRIPT Pattern {
public:
    enum Option {
        kSingleLine = 1,  // a dot also matches a line break
        kMultiLine = 2,   // ^ and $ also match at line breaks
        kIgnoreCase = 4,
    };

    // A malformed expression throws FormatError.
    explicit Pattern(std::string_view expression, int options = 0);

    bool IsMatch(std::string_view text) const { return Find(text).has_value(); }
    std::optional<PatternMatch> Find(std::string_view text) const;
    List<PatternMatch> FindAll(std::string_view text) const;

    // In `replacement`, $0 to $9 stand for groups and $$ for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const PatternMatch&)>& replace) const;

private:
    struct Compiled;

    List<PatternMatch> Search(std::string_view text, int most) const;

    std::shared_ptr<const Compiled> mCompiled;
};

}  // namespace kage
