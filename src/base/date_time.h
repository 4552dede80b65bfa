// Calendar dates and durations, counted in ticks of 100 ns, and the device's wall clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/annotations.h"

namespace kage {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    TimeSpan() = default;
    explicit TimeSpan(int64_t ticks) : mTicks(ticks) {}

    // These round to the millisecond, and throw OutOfRange for NaN or more than the ticks can hold.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    PROPERTY int64_t Ticks() const { return mTicks; }
    // The parts of a negative span are all negative.
    PROPERTY int Days() const { return static_cast<int>(mTicks / TicksPerDay); }
    PROPERTY int Hours() const { return static_cast<int>(mTicks / TicksPerHour % 24); }
    PROPERTY int Minutes() const { return static_cast<int>(mTicks / TicksPerMinute % 60); }
    PROPERTY int Seconds() const { return static_cast<int>(mTicks / TicksPerSecond % 60); }
    PROPERTY int Milliseconds() const { return static_cast<int>(mTicks / TicksPerMillisecond % 1000); }
    PROPERTY double TotalDays() const { return In(TicksPerDay); }
    PROPERTY double TotalHours() const { return In(TicksPerHour); }
    PROPERTY double TotalMinutes() const { return In(TicksPerMinute); }
    PROPERTY double TotalSeconds() const { return In(TicksPerSecond); }
    PROPERTY double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.mTicks + b.mTicks); }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.mTicks - b.mTicks); }
    friend auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    double In(int64_t unit) const { return static_cast<double>(mTicks) / static_cast<double>(unit); }

    int64_t mTicks = 0;
};

// A date and a time of day in no particular zone, from the year 1 (tick 0, the default) to 9999. Whatever would fall
// outside those years, or on a day that does not exist, throws OutOfRange.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    // 1970-01-01 00:00.
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1); }
    // The device's clock, in its own zone and in UTC.
    PROPERTY static DateTime Now() { return UtcNow().ToLocalTime(); }
    PROPERTY static DateTime UtcNow();

    // "2024-02-29", "2024/2/29 5:07", "2024-02-29T05:07:09.25", or a time of day alone, which is then today's.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Throws FormatError instead.
    static DateTime Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    PROPERTY int64_t Ticks() const { return mTicks; }
    PROPERTY int Year() const;
    PROPERTY int Month() const;
    PROPERTY int Day() const;
    PROPERTY int Hour() const { return TimeOfDay().Hours(); }
    PROPERTY int Minute() const { return TimeOfDay().Minutes(); }
    PROPERTY int Second() const { return TimeOfDay().Seconds(); }
    PROPERTY int Millisecond() const { return TimeOfDay().Milliseconds(); }
    // 0 is Sunday.
    PROPERTY int DayOfWeek() const { return static_cast<int>((mTicks / TimeSpan::TicksPerDay + 1) % 7); }
    PROPERTY int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    PROPERTY DateTime Date() const { return *this - TimeOfDay(); }
    PROPERTY TimeSpan TimeOfDay() const { return TimeSpan(mTicks % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const { return DateTime(mTicks + ticks); }
    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    // A day that the month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime earlier) const { return TimeSpan(mTicks - earlier.mTicks); }
    int CompareTo(DateTime other) const { return (mTicks > other.mTicks) - (mTicks < other.mTicks); }

    // Reads this as UTC, or as the device's local time, and gives the other.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Runs of y, M, d, H, h (the 12-hour clock), m, s and f (fractions of a second) are fields, padded with zeros to
    // the length of the run; everything else is copied.
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

    friend DateTime operator+(DateTime time, TimeSpan span) { return time.AddTicks(span.Ticks()); }
    friend DateTime operator-(DateTime time, TimeSpan span) { return time.AddTicks(-span.Ticks()); }
    friend TimeSpan operator-(DateTime later, DateTime earlier) { return later.Subtract(earlier); }
    friend auto operator<=>(DateTime, DateTime) = default;

private:
    int64_t mTicks = 0;
};

// The device's zone, and the means for a test to take over the clock and the zone.
class NO_SCRIPT WallClock {
public:
    // Local time less UTC at that moment, daylight saving included.
    static TimeSpan UtcOffset(DateTime utc = DateTime::UtcNow());
    static bool IsDaylightSaving(DateTime utc = DateTime::UtcNow());

    // Stops the clock at `utc`.
    static void Set(DateTime utc);
    // Moves a stopped clock on; a running one ignores it.
    static void Advance(TimeSpan span);
    // A name from the zone database, such as "Asia/Shanghai".
    static void SetZone(const std::string& name);
    // Back to the device's own clock and zone.
    static void Reset();
};

}  // namespace kage
