/*
 * Checks pattern search and replacement on UTF-8 text whose positions are counted in UTF-16 units,
 * including malformed bytes and references to groups that do not exist.
 */
#include "base/pattern.h"

#include <gtest/gtest.h>

#include "base/numbers.h"

namespace kage {
namespace {

TEST(PatternTest, ReportsGroupsInUtf16Units) {
    const auto matches = Pattern(R"(\[(-?\d+)?#(?<name>.+?)\])").FindAll("😀[12#忍]x[#b]");
    ASSERT_EQ(matches.Count(), 2);
    // 😀 takes two units, so the bracket is at 2, not at byte 4.
    EXPECT_EQ(matches[0].index, 2);
    EXPECT_EQ(matches[0].length, 6);
    EXPECT_EQ(matches[0].Named("name").text, "忍");
    EXPECT_EQ(matches[1][2].index, 11);
    EXPECT_FALSE(matches[1][1].matched);
}

TEST(PatternTest, KnowsUnicodeAndSurvivesBadInput) {
    EXPECT_TRUE(Pattern(R"(^\w\d[\u4e00-\u9fa5]$)").IsMatch("é３忍"));
    EXPECT_TRUE(Pattern(R"(\p{Cs})").IsMatch("a😀"));
    EXPECT_EQ(Pattern(R"([a\p{Cs}])").Replace("a😀忍[", ""), "忍[");
    EXPECT_FALSE(Pattern("a.b").IsMatch("a\nb"));
    EXPECT_TRUE(Pattern("a.b", Pattern::kSingleLine).IsMatch("\xFF a\nb"));
    EXPECT_THROW(Pattern("("), FormatError);
}

TEST(PatternTest, Replaces) {
    // $$ gives one dollar sign, while $7 names no group and stays as written.
    EXPECT_EQ(Pattern("(a)(b)").Replace("xaby", "$2$1$$$7"), "xba$$7y");
    EXPECT_EQ(Pattern("x*").Replace("忍a", "-"), "-忍-a-");
}

}  // namespace
}  // namespace kage
