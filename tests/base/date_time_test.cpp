/*
 * Checks DateTime's calendar arithmetic, zone conversion and parsing. The last two depend on the
 * zone and time set through WallClock's static calls, so the fixture resets it after each test and
 * none leaks into the next.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace kage {
namespace {

class DateTimeTest : public testing::Test {
    void TearDown() override { WallClock::Reset(); }
};

TEST_F(DateTimeTest, FollowsTheCalendar) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    const DateTime leap = DateTime::UnixEpoch().AddSeconds(1709165229.25);
    // At seven minutes past midnight hh reads 12 while H reads 0, and a single M or d drops the
    // leading zero.
    EXPECT_EQ(leap.ToString("yyyy-MM-dd hh:mm:ss:fff yy/M/d H"), "2024-02-29 12:07:09:250 24/2/29 0");
    EXPECT_EQ(leap.DayOfWeek(), 4);
    EXPECT_EQ(leap.AddYears(1).Date(), DateTime(2025, 2, 28));
    EXPECT_EQ(leap.AddMonths(-2).Date(), DateTime(2023, 12, 29));
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRange);
    EXPECT_THROW(leap.AddDays(1e300), OutOfRange);
    EXPECT_THROW(DateTime().AddTicks(-1), OutOfRange);
}

TEST_F(DateTimeTest, LocalTimeObservesDaylightSaving) {
    WallClock::SetZone("America/New_York");
    // New York is five hours behind UTC here, so 06:30 gives 01:30; its clocks jump at 07:00 UTC,
    // so 07:30 gives 03:30.
    WallClock::Set(DateTime(2024, 3, 10, 6, 30));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 10, 1, 30));
    EXPECT_FALSE(WallClock::IsDaylightSaving());
    WallClock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 10, 3, 30));
    EXPECT_TRUE(WallClock::IsDaylightSaving());
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
}

TEST_F(DateTimeTest, Parses) {
    WallClock::SetZone("Asia/Shanghai");
    // 20:00 UTC is already 04:00 on January 2 in Shanghai, and a time without a date takes that
    // local day.
    WallClock::Set(DateTime(2024, 1, 1, 20));
    EXPECT_EQ(DateTime::Parse(" 12:30 "), DateTime(2024, 1, 2, 12, 30));
    EXPECT_EQ(DateTime::Parse("2020/2/3"), DateTime(2020, 2, 3));
    EXPECT_EQ(DateTime::Parse("2020-02-03T04:05:06.5"), DateTime(2020, 2, 3, 4, 5, 6, 500));
    for (const char* bad : {"", "12", "24:00", "2023-02-29", "2020-01-0112:00"}) EXPECT_FALSE(DateTime::TryParse(bad));
}

}  // namespace
}  // namespace kage
