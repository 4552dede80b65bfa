/*
 * Turns text into integers, reals and bools, and rounds doubles to a number of decimals. Signed
 * and unsigned integers share one template and reals another; both cut blanks, take the sign
 * themselves and leave the digits to std::from_chars, which must consume the text to its end. The
 * TryParse functions report failure as an empty optional, and the strict ones hand that optional
 * to Require, which throws. No state is kept between calls.
 */
#include "base/numbers.h"

#include <charconv>

#include <fmt/format.h>

#include "base/text.h"

namespace kage {
namespace {

// ASCII only. Unlike std::isdigit it also accepts negative chars, as bytes of UTF-8 may be.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Fixed-size fields from the wire are padded with NULs, which count as trailing blanks.
std::string_view WithoutBlanks(std::string_view text) {
    // The range from tab to carriage return also covers newline, vertical tab and form feed. A NUL
    // in front is not cut and makes the parse fail.
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

// Removes a leading sign and says whether it was a minus.
bool TakeSign(std::string_view& text) {
    // Takes one sign at most. In "--5" the second minus stays and is refused by the digit check
    // that follows.
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

// The type must be unsigned, because std::from_chars accepts a minus for signed ones. Empty text,
// overflow and leftover characters all give nullopt.
template <class Unsigned>
std::optional<Unsigned> ReadDigits(std::string_view text, int base) {
    Unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class Integer>
std::optional<Integer> ReadInteger(std::string_view text) {
    using Limits = std::numeric_limits<Integer>;
    text = WithoutBlanks(text);
    const bool negative = TakeSign(text);
    const std::optional<uint64_t> magnitude = ReadDigits<uint64_t>(text, 10);
    // The largest magnitude allowed: for int 2147483648 after a minus and 2147483647 otherwise.
    // For unsigned types the minimum is 0, so "-0" passes and "-1" does not.
    const uint64_t limit = negative ? -static_cast<uint64_t>(Limits::min()) : Limits::max();
    if (!magnitude || *magnitude > limit) return std::nullopt;
    // Negates in unsigned arithmetic, where even the magnitude of the minimum cannot overflow.
    return static_cast<Integer>(negative ? -*magnitude : *magnitude);
}

template <class Real>
std::optional<Real> ReadReal(std::string_view text) {
    using Limits = std::numeric_limits<Real>;
    text = WithoutBlanks(text);
    // Compared before the sign is taken, so "-NaN" is refused.
    if (text == "NaN") return Limits::quiet_NaN();
    const Real sign = TakeSign(text) ? -1 : 1;
    if (text == "Infinity") return sign * Limits::infinity();
    // std::from_chars would also read "inf", "nan" and a second minus, as in "+-1"; requiring a
    // digit or point keeps them out.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return std::nullopt;

    // Lives outside the block because `text` may view it until the end.
    std::string ungrouped;
    if (Contains(text, ',')) {
        // Commas go only from the whole part, without a check of group sizes: "1,234.5" becomes
        // "1234.5", while "1.2,3" keeps its comma and fails.
        const size_t wholeEnd = std::min(text.find_first_not_of("0123456789,"), text.size());
        ungrouped = Replace(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
        text = ungrouped;
    }

    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checked before `error`, since an out-of-range number still sets `end` behind its last
    // character.
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc()) return sign * value;

    // Too large is an error, but too small is only zero.
    long double wide = 1;
    // Reads again with a wider range to tell the two cases apart: as a float "1E-60" gives 0, and
    // "1E60" is refused.
    std::from_chars(text.data(), end, wide);
    return wide < 1 ? std::optional(sign * static_cast<Real>(wide)) : std::nullopt;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
    if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

// NaN and infinity fail the magnitude test and come back unchanged.
template <class Round>
double RoundToDigits(double value, int digits, Round round) {
    const double scale = std::pow(10.0, digits);
    // From 2^52 on, every double is whole.
    return std::abs(value) < 0x1p52 ? round(value * scale) / scale : value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return ReadInteger<int>(text); }
std::optional<uint32_t> TryParseUInt(std::string_view text) { return ReadInteger<uint32_t>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return ReadInteger<int64_t>(text); }
std::optional<uint64_t> TryParseUInt64(std::string_view text) { return ReadInteger<uint64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ReadReal<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ReadReal<double>(text); }
std::optional<uint32_t> TryParseHex(std::string_view text) { return ReadDigits<uint32_t>(WithoutBlanks(text), 16); }

std::optional<bool> TryParseBool(std::string_view text) {
    text = WithoutBlanks(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "a 32-bit integer"); }
int64_t ParseInt64(std::string_view text) { return Require(TryParseInt64(text), text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Require(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

double RoundHalfEven(double value, int digits) {
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return RoundToDigits(value, digits, [](double scaled) { return std::nearbyint(scaled); });
}

double RoundHalfAway(double value, int digits) {
    // 2.5 becomes 3 and -2.5 becomes -3.
    return RoundToDigits(value, digits, [](double scaled) { return std::round(scaled); });
}

}  // namespace kage
