// The one place where numbers are parsed, printed and rounded. No locale is involved: "." is the decimal point and ","
// groups thousands.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/errors.h"

namespace kage {

class Any;

// Text that is not the number, date, format or pattern it should be.
struct NO_SCRIPT FormatError : Error {
    using Error::Error;
};

// The whole text must be the number, in range, with optional blanks around it and an optional sign. A real number may
// also have "," groups, a fraction and an exponent, or be "NaN", "Infinity" or "-Infinity". A bool is "true" or "false"
// in any case.
std::optional<int> TryParseInt(std::string_view text);
std::optional<uint32_t> TryParseUInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<uint64_t> TryParseUInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);
// Hexadecimal digits only: no sign and no "0x".
std::optional<uint32_t> TryParseHex(std::string_view text);

// Strict: anything else throws FormatError.
int ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// Lenient: anything else is `fallback`.
inline int IntOr(std::string_view text, int fallback = 0) { return TryParseInt(text).value_or(fallback); }
inline int64_t Int64Or(std::string_view text, int64_t fallback = 0) { return TryParseInt64(text).value_or(fallback); }
inline float FloatOr(std::string_view text, float fallback = 0) { return TryParseFloat(text).value_or(fallback); }
inline double DoubleOr(std::string_view text, double fallback = 0) { return TryParseDouble(text).value_or(fallback); }

// The general form, with at most 7 and 15 significant digits: "0.1", "1234567", "1.234568E+07", "1E-05", "NaN".
std::string FloatText(float value);
std::string DoubleText(double value);

// `format` is a letter with an optional precision (D, E, F, G, N, P, R, X: "F2", "N0", "D3") or a picture made of "0",
// "#", ".", "," and "%" among literal text ("00", "0.##", "#,0"). A real number is first cut to its 7 or 15 digits;
// halves then round away from zero, and a zero has no sign. A value that is no number ignores the format.
std::string FormatNumber(const Any& value, std::string_view format);

// Towards zero. Unlike a cast it is defined for every value: NaN is 0, and the rest saturates.
template <std::integral Integer = int>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

// To `digits` decimals.
double RoundHalfEven(double value, int digits = 0);
double RoundHalfAway(double value, int digits = 0);

// As safe as Truncate. RoundToInt takes halves to the even neighbour.
inline int RoundToInt(double value) { return Truncate(std::nearbyint(value)); }
inline int FloorToInt(double value) { return Truncate(std::floor(value)); }
inline int CeilToInt(double value) { return Truncate(std::ceil(value)); }

}  // namespace kage
