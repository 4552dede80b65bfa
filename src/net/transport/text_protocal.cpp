/*
 * Turns a line of text into typed values. DeocdeMessage cuts it at spaces and stops at the first
 * token that DecodeString refuses. A digit, minus or dot leads to a number, # to UTF-16 text, * to
 * Base64 bytes, and anything else to UTF-8 text. Both kinds of text share Unescape, which yields
 * nothing if the token is malformed.
 */
#include "net/transport/text_protocal.h"

#include <algorithm>

#include "base/hash.h"
#include "base/numbers.h"
#include "base/text.h"
#include "net/transport/var_list.h"

namespace kage {
namespace {

// Nine digits fit an int, while ten may not. The length of the token decides, sign and leading
// zeros included, so "-123456789" and "0000000001" both become 64-bit values.
constexpr size_t kLongestInt = 9;

// Any other character counts as 0.
int HexDigit(char digit) { return static_cast<int>(TryParseHex({&digit, 1}).value_or(0)); }

// `Units` is a string of bytes or of UTF-16 units; only the latter knows the escape with four digits.
template <class Units>
std::optional<Units> Unescape(std::string_view text) {
    constexpr bool kIsWide = sizeof(typename Units::value_type) == 2;
    Units units;
    while (!text.empty()) {
        int unit = static_cast<uint8_t>(text.front());
        size_t size = 1;
        if (text.starts_with("\\\\")) {
            // `unit` already holds the one backslash that the pair stands for.
            size = 2;
        } else if (text.starts_with("\\x") || (kIsWide && text.starts_with("\\u"))) {
            // "\x41" takes 4 characters and gives 4 * 16 + 1 = 65; the wide form takes 6. An
            // escape cut off by the end of the token spoils it.
            size = text[1] == 'x' ? 4 : 6;
            if (text.size() < size) return std::nullopt;
            unit = 0;
            for (const char digit : text.substr(2, size - 2)) unit = unit * 16 + HexDigit(digit);
        } else if (unit == '\\' || unit == '%' || unit < '!' || unit > '~') {
            // A lone backslash, a percent sign and whatever lies outside '!' to '~' are accepted
            // only as escapes.
            return std::nullopt;
        }
        units.push_back(static_cast<typename Units::value_type>(unit));
        text.remove_prefix(size);
    }
    return units;
}

template <class Value>
bool AddIfAny(const std::optional<Value>& value, VarList& values) {
    if (value) values.Add(*value);
    return value.has_value();
}

bool DecodeNumber(std::string_view token, VarList& values) {
    if (Contains(token, '.')) return AddIfAny(TryParseDouble(token), values);
    return token.size() > kLongestInt ? AddIfAny(TryParseInt64(token), values) : AddIfAny(TryParseInt(token), values);
}

}  // namespace

bool TextProtocal::DeocdeMessage(std::string_view line, VarList& values) {
    values.Clear();
    // A line without tokens succeeds and leaves `values` empty.
    return std::ranges::all_of(Split(line, ' ', EmptyPieces::Drop),
                               [&](const std::string& token) { return DecodeString(token, values); });
}

bool TextProtocal::DecodeString(std::string_view token, VarList& values) {
    if (token.empty()) return false;
    const char first = token.front();
    if (Contains("0123456789-.", first)) return DecodeNumber(token, values);
    if (first == '#') {
        const auto units = Unescape<std::u16string>(token.substr(1));
        if (units) values.AddString(ToUtf8(*units));
        return units.has_value();
    }
    if (first == '*') {
        const std::optional<Bytes> bytes = FromBase64(token.substr(1));
        if (bytes) values.AddUserData(*bytes);
        return bytes.has_value();
    }
    // The $ lets text begin with a character that would otherwise choose a type: "$123" is the
    // string "123". Text that itself starts with $ needs a second one.
    const auto bytes = Unescape<Bytes>(token.substr(first == '$' ? 1 : 0));
    // UTF-8 is decoded after the escapes are undone, so "\xC3\xA9" becomes one character.
    if (bytes) values.AddString(DecodeUtf8(*bytes));
    return bytes.has_value();
}

}  // namespace kage
