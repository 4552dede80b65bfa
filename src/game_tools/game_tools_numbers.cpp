/*
 * Turns numbers into display text and text into numbers. Formatting goes through one pattern
 * builder, and sbNeedK switches both the digit grouping and the size of a money unit, 1,000 or
 * 10,000, so the two change together. Parsing of values and XML attributes ends in the same few
 * text parsers, so an attribute is read by the same rules as any other text.
 */
#include <charconv>
#include <iterator>

#include "base/numbers.h"
#include "base/text.h"
#include "base/xml.h"
#include "config/core/text_data.h"
#include "game_tools/game_tools.h"

namespace kage {
namespace {

int MoneyUnit() { return GameTools::sbNeedK ? 1'000 : 10'000; }

std::string Amount(const Any& value, int decimals) { return Format(GameTools::FormatFractBit(decimals), value); }
std::string Units(const Any& count, int decimals) {
    return Amount(count, decimals) + TextData::GetText("UI_Money_023");
}

}  // namespace

// Builds the pattern, not the number: 2 decimals give "{0:N2}" with grouping and "{0:0.00}"
// without. A negative count means the number's natural form, but counts as 0 when grouping is on.
std::string GameTools::FormatFractBit(int bitCount, std::string_view connectStr) {
    if (sbNeedK) return JoinedText("{0:N", std::max(bitCount, 0), "}", connectStr);
    if (bitCount < 0) return JoinedText("{0}", connectStr);
    return JoinedText("{0:0.", std::string(bitCount, '0'), "}", connectStr);
}

std::string GameTools::IntMoney2String(int value) {
    // The longest, "-2,147,483,648", fits in a string's own buffer.
    char digits[16];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    const auto count = static_cast<int>(end - digits);
    const int lead = value < 0 ? 1 : 0;
    std::string text;
    for (int i = 0; i < count; ++i) {
        // A comma goes where the digits left are a multiple of three, but never before the first
        // digit. In "-123456" the place after the sign has six left and is skipped by lead; the
        // next hit gives "-123,456".
        if (sbNeedK && i > lead && (count - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string GameTools::FormatMoney(const Any& value, bool showUnit, int bitCount) {
    // Floors first, because formatting without decimals would round 9.7 up to 10.
    const double amount = bitCount == 0 ? std::floor(ParseDouble(value)) : ParseDouble(value);
    // Drops the remainder: with units of 10,000, an amount of 25,000 shows as 2 units. Amounts
    // below one unit, negative ones included, are written in full.
    const auto units = Truncate<int64_t>(amount / MoneyUnit());
    return showUnit && units >= 1 ? Units(units, bitCount) : Amount(amount, bitCount);
}

std::string GameTools::SmartFormatNum(float value, bool showUnit, int bitCount) {
    if (bitCount == 0) value = std::floor(value);
    if (!showUnit) return Amount(value, bitCount);

    const float units = value / static_cast<float>(MoneyUnit());
    // Written as a negation so that NaN takes this way too. Small values lose their decimals
    // whatever bitCount says.
    if (!(units >= 1)) return Amount(value, 0);
    // Whole units go without decimals: at 10,000 per unit, 20,000 gives 2, while 15,000 with one
    // decimal gives 1.5.
    return Math::Approximately(units, std::trunc(units)) ? Units(Truncate<int64_t>(units), 0) : Units(units, bitCount);
}

float GameTools::GetDecimal(float fValue, int nValue) {
    const float scale = std::floor(std::pow(10.0f, static_cast<float>(nValue)));
    // Halves go to the even neighbour in the default rounding mode, so 2.5 with no decimals
    // becomes 2.
    return std::nearbyint(fValue * scale) / scale;
}

std::string GameTools::Vector3StringF2(Vector3 v) { return Format("{0:F2},{1:F2},{2:F2}", v.x, v.y, v.z); }

int GameTools::IntParse(std::string_view text) { return IntOr(text); }
int64_t GameTools::LongParse(std::string_view text) { return Int64Or(text); }
float GameTools::FloatParse(std::string_view text) { return FloatOr(text); }
double GameTools::DoubleParse(std::string_view text) { return DoubleOr(text); }

int16_t GameTools::ShortParse(std::string_view text) {
    const int value = IntOr(text);
    // Out of range becomes 0 instead of wrapping round: 40000 gives 0, not -25536.
    return std::in_range<int16_t>(value) ? static_cast<int16_t>(value) : 0;
}

double GameTools::ParseDouble(const Any& value) {
    // Numbers skip the detour through text, which could cost precision.
    return value.IsNumber() ? value.As<double>() : DoubleParse(value.ToString());
}

float GameTools::Long2Float(int64_t f, int length) {
    const std::string digits = std::to_string(f);
    // Keeps the last digits only: 123456 with length 3 gives 456. A length of 0 or less, or one
    // that covers the whole number, keeps it all.
    return FloatParse(length > 0 && length < std::ssize(digits) ? digits.substr(digits.size() - length) : digits);
}

std::string GameTools::XmlGetString(const XmlElement& element, std::string_view attriName) {
    return element.GetAttribute(attriName);
}

int GameTools::XmlGetInt(const XmlElement& element, std::string_view attriName) {
    return IntParse(element.GetAttribute(attriName));
}

int16_t GameTools::XmlGetShort(const XmlElement& element, std::string_view attriName) {
    return ShortParse(element.GetAttribute(attriName));
}

int64_t GameTools::XmlGetLong(const XmlElement& element, std::string_view attriName) {
    return LongParse(element.GetAttribute(attriName));
}

float GameTools::XmlGetFloat(const XmlElement& element, std::string_view attriName) {
    return FloatParse(element.GetAttribute(attriName));
}

double GameTools::XmlGetDouble(const XmlElement& element, std::string_view attriName) {
    return DoubleParse(element.GetAttribute(attriName));
}

}  // namespace kage
