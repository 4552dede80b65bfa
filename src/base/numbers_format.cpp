// Printing works on decimal digits rather than on the binary value, so that 2.675 rounds as a reader expects.
#include <algorithm>

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/text.h"

namespace kage {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The largest uint64_t, 18446744073709551615, has 20 digits, so the general form without a
// precision never cuts an integer.
constexpr int kIntegerDigits = 20;

// The value 0.<digits> times ten to the power of `point`. There are no trailing zeros, and zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    // Works from text, so the whole uint64_t range fits and the smallest int64_t needs no
    // negation. "1200" becomes digits "12" with point 4.
    static Decimal OfInteger(std::string_view text) {
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative);
        return Decimal{negative, std::string(text), static_cast<int>(text.size())}.Normalized();
    }

    // `value` must be finite, as the text of NaN or infinity has no exponent to split off. 1234.5
    // prints as "1.234500e+03", giving digits "12345" and point 3 + 1 = 4.
    static Decimal OfReal(double value, int significant) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const size_t e = text.find('e');
        return Decimal{value < 0, Replace(text.substr(0, e), ".", ""), ParseInt(text.substr(e + 1)) + 1}.Normalized();
    }

    // A value without digits left becomes the default Decimal, losing sign and point. That is why
    // -0.001 with two decimals prints "0.00".
    Decimal Normalized() const {
        const std::string trimmed = TrimEnd(digits, "0");
        return trimmed.empty() ? Decimal() : Decimal{negative, trimmed, point};
    }

    Decimal Shifted(int places) const { return Decimal{negative, digits, point + places}.Normalized(); }

    // The first `count` digits, rounded half away from zero.
    Decimal Keeping(int count) const {
        // Nothing to round; Digits supplies missing places as zeros.
        if (count >= std::ssize(digits)) return *this;
        // The first digit lies more than one place below the last one kept, so the value is under
        // half a unit. A count of 0 must go on: 0.05 to one decimal becomes 0.1.
        if (count < 0) return {};
        Decimal kept{negative, digits.substr(0, count), point};
        if (digits[count] < '5') return kept.Normalized();
        // Nines that carry turn into trailing zeros, which this form leaves out: keeping 3 digits
        // of "1996" gives "199", then "1", then "2".
        kept.digits = TrimEnd(kept.digits, "9");
        // All nines: 9.96 kept to 2 digits becomes "1" with the point one higher, which is 10.
        if (kept.digits.empty()) return {negative, "1", point + 1};
        ++kept.digits.back();
        return kept;
    }
    // `point` counts the digits before the decimal point. For 2.675 it is 1, so two decimals keep
    // 3 digits and give 2.68.
    Decimal WithDecimals(int count) const { return Keeping(point + count); }

    // Positions count from the first digit, and those outside read as zero. For 0.05 the point is
    // -1, so two decimals cover positions -1 and 0: "05".
    std::string Digits(int from, int to) const {
        std::string text;
        for (int at = from; at < to; ++at) text += at >= 0 && at < std::ssize(digits) ? digits[at] : '0';
        return text;
    }
    // Starts far enough left for the least number of digits: 12 with at least 3 gives "012". With
    // 0, a value below 1 gives no text at all.
    std::string Whole(int leastDigits) const { return Digits(std::min(0, point - leastDigits), point); }
    std::string Fraction(int count) const { return Digits(point, point + count); }
    std::string Sign() const { return negative ? "-" : ""; }
};

std::string Grouped(std::string whole) {
    // Goes from right to left so that an insertion doesn't shift the places still to come.
    // Stopping at 0 avoids a leading comma in "123456".
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    return whole;
}

std::string Pointed(const std::string& fraction) { return fraction.empty() ? "" : "." + fraction; }

std::string Fixed(Decimal number, int decimals, bool grouped) {
    // Rounds before the sign is asked for, so a value that rounds to zero shows no minus.
    number = number.WithDecimals(decimals);
    return number.Sign() + (grouped ? Grouped(number.Whole(1)) : number.Whole(1)) + Pointed(number.Fraction(decimals));
}

std::string Scientific(Decimal number, int decimals, char e, int exponentDigits) {
    // Rounds first because that can raise the exponent: 9.996 with two decimals becomes 10 and
    // prints as 1.00E+01.
    number = number.Keeping(decimals + 1);
    // Zero has point 0 and would otherwise show an exponent of -1.
    const int exponent = number.digits.empty() ? 0 : number.point - 1;
    return fmt::format("{}{}{:+0{}}", Fixed(number.Shifted(-exponent), decimals, false), e, exponent,
                       exponentDigits + 1);
}

std::string General(Decimal number, int significant, char e = 'E') {
    number = number.Keeping(significant);
    const int count = static_cast<int>(number.digits.size());
    // 0.0001 has point -3 and stays plain, while 0.00001 has -4 and prints as 1E-05.
    if (number.point > significant || number.point < -3) return Scientific(number, count - 1, e, 2);
    return Fixed(number, std::max(0, count - number.point), false);
}

std::string Pictured(Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    // A picture without digit places is pure literal text, and the number does not appear.
    if (first == picture.npos) return std::string(picture);
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const size_t point = std::min(places.find('.'), places.size());
    const std::string whole = Replace(places.substr(0, point), ",", "");
    const std::string_view fraction = places.substr(std::min(point + 1, places.size()));

    const int decimals = static_cast<int>(fraction.size());
    // A percent sign multiplies by 100 by moving the point, before rounding: 0.256 with "0%" gives
    // 26%.
    number = number.Shifted(Contains(picture, '%') ? 2 : 0).WithDecimals(decimals);
    // The first "0" fixes the least number of whole digits, so "#,0" demands one and "#" none;
    // zero with "#" prints as nothing.
    std::string digits = number.Whole(static_cast<int>(TrimStart(whole, "#").size()));
    // The sizes differ only if a comma was removed, and that asks for grouping.
    if (whole.size() != point) digits = Grouped(digits);
    // Without a "0" rfind returns npos, and adding 1 wraps it to 0.
    const int leastDecimals = static_cast<int>(fraction.rfind('0') + 1);
    // Cuts trailing zeros, then restores the required ones: with "0.0#", 1.50 gives 1.5 and 2
    // gives 2.0.
    digits += Pointed(PadRight(TrimEnd(number.Fraction(decimals), "0"), leastDecimals, '0'));
    return fmt::format("{}{}{}{}", number.Sign(), picture.substr(0, first), digits, picture.substr(end));
}

// A negative number shows its two's complement, at its own width.
std::string Hexadecimal(const Any& integer) {
    const std::optional<int64_t> value = integer.TryAs<int64_t>();
    if (!value) return fmt::format("{:x}", integer.As<uint64_t>());
    const int bits = integer.Is<int8_t>() ? 8 : integer.Is<int16_t>() ? 16 : integer.Is<int32_t>() ? 32 : 64;
    // The mask keeps the low `bits` bits, so an int8_t of -1 gives "ff" rather than sixteen
    // digits.
    return fmt::format("{:x}", static_cast<uint64_t>(*value) & ~uint64_t{0} >> (64 - bits));
}

std::string RealText(double value, int significant) {
    // These must come before Decimal::OfReal, which handles finite values only.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return General(Decimal::OfReal(value, significant), significant);
}

// The short form when it reads back as the same value, and two more digits when it does not.
std::string RoundTrip(const Any& real) {
    const std::string text = real.ToString();
    const double value = real.As<double>();
    // Read back as a float, since 0.1 read as a double differs from 0.1f. Nine digits identify any
    // float and 17 any double.
    if (real.Is<float>()) return TryParseFloat(text) == value ? text : RealText(value, kFloatDigits + 2);
    return TryParseDouble(text) == value ? text : RealText(value, kDoubleDigits + 2);
}

}  // namespace

std::string FloatText(float value) { return RealText(value, kFloatDigits); }
std::string DoubleText(double value) { return RealText(value, kDoubleDigits); }

std::string FormatNumber(const Any& value, std::string_view format) {
    if (format.empty() || !value.IsNumber() || !std::isfinite(value.As<double>())) return value.ToString();

    const bool isInteger = value.IsInteger();
    const int significant = isInteger ? kIntegerDigits : value.Is<float>() ? kFloatDigits : kDoubleDigits;
    const Decimal number =
        isInteger ? Decimal::OfInteger(value.ToString()) : Decimal::OfReal(value.As<double>(), significant);

    const char letter = ToUpper(format)[0];
    // At most two precision digits: "F99" is standard, but "F100" is taken as a picture.
    const bool isStandard = letter >= 'A' && letter <= 'Z' && format.size() <= 3 &&
                            format.find_first_not_of("0123456789", 1) == format.npos;
    if (!isStandard) return Pictured(number, format);

    // Empty for a lone letter, so each case below picks its own default.
    const std::optional<int> precision = TryParseInt(format.substr(1));
    const bool upper = letter == format[0];
    switch (letter) {
        case 'F':
        case 'N':
            return Fixed(number, precision.value_or(2), letter == 'N');
        case 'P':
            return Fixed(number.Shifted(2), precision.value_or(2), true) + " %";
        case 'E':
            return Scientific(number, precision.value_or(6), format[0], 3);
        case 'G':
            // An absent precision compares as less than 0, so both "G" and "G0" use the full
            // digits of the type.
            return General(number, precision > 0 ? *precision : significant, upper ? 'E' : 'e');
        case 'R':
            return isInteger ? value.ToString() : RoundTrip(value);
        case 'D':
            // Leaving the switch leads to the throw at the end, as it does for unknown letters.
            if (!isInteger) break;
            // At least one digit, so that zero with "D0" still prints "0".
            return number.Sign() + number.Whole(std::max(1, precision.value_or(1)));
        case 'X':
            if (!isInteger) break;
            return PadLeft(upper ? ToUpper(Hexadecimal(value)) : Hexadecimal(value), precision.value_or(0), '0');
    }
    throw FormatError(fmt::format("\"{}\" is not a format for {}", format, value.ToString()));
}

}  // namespace kage
