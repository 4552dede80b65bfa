/*
 * Checks text handling that keeps strings in UTF-8 but counts, cuts and compares them in UTF-16
 * units, then the parsing, printing and rounding of numbers. The tests share no state: they feed
 * in literals and compare exact results. The Try functions return an empty result on bad input,
 * whereas ParseInt and Format throw.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/numbers.h"

namespace kage {
namespace {

using namespace std::string_literals;
using Pieces = List<std::string>;

TEST(TextTest, CountsUtf16Units) {
    // The s suffix keeps the embedded zero byte. The units are a at 0, 忍 at 1, 😀 at 2 and 3, the
    // zero at 4 and z at 5.
    const std::string text = "a忍😀\0z"s;
    EXPECT_EQ(Utf16Length(text), 6);
    EXPECT_EQ(Utf16IndexOf(text, "z"), 5);
    EXPECT_EQ(Utf16Substring(text, 1, 3), "忍😀");
    // The cut falls between the two halves of 😀, and the lone half becomes U+FFFD.
    EXPECT_EQ(Utf16Substring(text, 1, 2), "忍\uFFFD");
    EXPECT_THROW(Utf16Substring(text, 7), OutOfRange);
    EXPECT_EQ(ByteOffsetOfUtf16(text, 4), 8u);
    // By units 0xD83D sorts below 0xFF21; by UTF-8 bytes the order would be the reverse.
    EXPECT_LT(CompareOrdinal("😀", "\uFF21"), 0);
    EXPECT_EQ(DecodeUtf16Le(EncodeUtf16Le(text)), text);
    EXPECT_EQ(EncodeUtf16Le("😀"), (Bytes{0x3D, 0xD8, 0x00, 0xDE}));
}

TEST(TextTest, MalformedInputIsReplaced) {
    EXPECT_EQ(DecodeUtf8(Bytes{'a', 0xFF, 'b', 0xE5}), "a\uFFFDb\uFFFD");
    EXPECT_EQ(DecodeUtf8(Bytes{0xC0, 0x80}), "\uFFFD\uFFFD");
    // A high half without its partner gives one U+FFFD, and so does the odd last byte.
    EXPECT_EQ(DecodeUtf16Le(Bytes{0x3D, 0xD8, 'a', 0, 'b'}), "\uFFFDa\uFFFD");
}

TEST(TextTest, SplitsReplacesAndTrims) {
    EXPECT_EQ(Split("", ','), Pieces{""});
    EXPECT_EQ(Split(",a,,b,", ','), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(Split("a||b||", "||", EmptyPieces::Drop), (Pieces{"a", "b"}));
    EXPECT_EQ(SplitAny("a,b;c", ",;"), (Pieces{"a", "b", "c"}));
    // Inserted text is not searched again: the first two letters become aaa and the last one
    // stays.
    EXPECT_EQ(Replace("aaa", "aa", "aaa"), "aaaa");
    EXPECT_EQ(Trim("\u3000 忍 者\r\n"), "忍 者");
    EXPECT_EQ(Trim("///", "/"), "");
}

TEST(TextTest, FillsCompositeFormats) {
    EXPECT_EQ(Format("{1}{{{0:00}}}{1}{2,3}|{2,-3}|{3}", 7, "x", "忍", true), "x{07}x  忍|忍  |True");
    for (const char* bad : {"{1}", "{0", "}", "{}", "{a}", "{-1}", "{0,99999999}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    }
}

TEST(NumbersTest, ParsesOnlyWholeTextsInRange) {
    EXPECT_EQ(TryParseInt(" +12\t"), 12);
    EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_FALSE(TryParseUInt("-1"));
    for (const char* bad : {"", "-", "+-1", "1.0", "1,000", "1 2", "0x1", "2147483648"}) {
        EXPECT_FALSE(TryParseInt(bad)) << bad;
    }
    EXPECT_EQ(TryParseFloat(" -1,234.5e1 "), -12345.0f);
    EXPECT_EQ(TryParseFloat(".5"), 0.5f);
    EXPECT_EQ(TryParseFloat("1e-60"), 0.0f);
    // 1e39 exceeds the float range and fails, whereas 1e-60 above underflows to 0 and passes.
    for (const char* bad : {"", ".", ",1", "1.0,0", "1f", "1e", "inf", "1e39", "--1"}) {
        EXPECT_FALSE(TryParseFloat(bad)) << bad;
    }
    EXPECT_EQ(TryParseBool(" TRUE "), true);
    EXPECT_THROW(ParseInt("x"), FormatError);
}

TEST(NumbersTest, Prints) {
    const struct {
        Any value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {0.0001f, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-0.0, "", "0"},
        {1.0 / 3, "", "0.333333333333333"},
        {-INFINITY, "F2", "-Infinity"},
        {2.675, "F2", "2.68"},
        {2.5f, "N0", "3"},
        {-0.004, "0.00", "0.00"},
        {999999.995, "N2", "1,000,000.00"},
        {0.05, "f1", "0.1"},
        {-5, "00", "-05"},
        {123, "00", "123"},
        {0.5, "0.", "1"},
        {0.5, "#.##", ".5"},
        {0.256, "0.#%", "25.6%"},
        {1234, "#,0", "1,234"},
        {-7, "D3", "-007"},
        {-1, "X", "FFFFFFFF"},
        {10, "x2", "0a"},
        {1234.5, "E2", "1.23E+003"},
        {1.0f / 3, "R", "0.333333343"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {"7", "00", "7"},
    };
    // Halves round away from zero here, so 2.5 with N0 prints 3, and a negative value that rounds
    // to zero loses its sign.
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text);
    EXPECT_THROW(FormatNumber(1.5, "D2"), FormatError);
}

TEST(NumbersTest, RoundsAndTruncatesAnyValue) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // 0.125 is exact in binary and so a true tie: to even gives 0.12, away from zero 0.13.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfAway(0.125, 2), 0.13);
    EXPECT_EQ(Truncate(-1.9), -1);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate(-1e30), INT32_MIN);
    EXPECT_EQ(Truncate<int64_t>(0x1p63), INT64_MAX);
}

}  // namespace
}  // namespace kage
