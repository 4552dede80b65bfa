/*
 * Converts between calendar dates and a count of ticks from the first day of year 1, reads and
 * writes dates as text, and supplies the clock and the time zone. The calendar fields are worked
 * out from the ticks on each call. UtcNow follows the system clock unless gStoppedAt holds a time,
 * which Set, Advance and Reset of WallClock control. Offsets come from the C library, so SetZone
 * acts through the TZ variable and changes the zone for the whole process.
 */
#include "base/date_time.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/pattern.h"
#include "base/text.h"

namespace kage {
namespace {

namespace chrono = std::chrono;
using Tick = chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr int kLastYear = 9999;
constexpr int kFractionDigits = 7;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The first tick of the year 10000, one past the last valid one, hence the >= in the constructor.
constexpr int64_t kEndTicks = Tick(chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count();

// Can't be mistaken for a stopped time, since a DateTime's ticks are not negative.
constexpr int64_t kRunning = -1;
std::atomic<int64_t> gStoppedAt = kRunning;

bool Within(int value, int least, int most) { return value >= least && value <= most; }

chrono::year_month_day CalendarDay(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::TicksPerDay); }

std::tm LocalParts(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

// Empty for the system's zone.
void UseZone(const std::string& name) {
    name.empty() ? unsetenv("TZ") : setenv("TZ", name.c_str(), 1);
    // localtime_r need not look at TZ again by itself, so the change is announced here.
    tzset();
}

// Read during static initialisation, before SetZone is normally called, so that Reset can put it
// back.
const std::string gZoneAtLaunch = std::getenv("TZ") ? std::getenv("TZ") : "";

std::string Field(DateTime time, char letter, size_t width) {
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, width); };
    switch (letter) {
        case 'y':
            return padded(width <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return padded(time.Month());
        case 'd':
            return padded(time.Day());
        case 'H':
            return padded(time.Hour());
        case 'h':
            // Hour 0 gives 12, 12 stays 12, and 13 gives 1.
            return padded((time.Hour() + 11) % 12 + 1);
        case 'm':
            return padded(time.Minute());
        case 's':
            return padded(time.Second());
        case 'f':
            // Padded to all seven digits before the cut, so that leading zeros survive: a
            // twentieth of a second is "0500000", and "ff" gives "05". The rest is cut off, not
            // rounded.
            return fmt::format("{:0{}}", time.Ticks() % TimeSpan::TicksPerSecond, kFractionDigits).substr(0, width);
        default:
            // Separators come through here, repeated as often as they stood in the format.
            return std::string(width, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Written as a negation so that NaN is refused too. The bound keeps the multiplication below
    // within an int64_t.
    if (!(std::abs(milliseconds) < INT64_MAX / TicksPerMillisecond)) throw OutOfRange("the duration is too long");
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

DateTime::DateTime(int64_t ticks) : mTicks(ticks) {
    if (ticks < 0 || ticks >= kEndTicks) throw OutOfRange("the date is outside the years 1 to 9999");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // DaysInMonth runs first and throws for a bad year or month, so the calendar arithmetic below
    // sees only real dates.
    if (!Within(day, 1, DaysInMonth(year, month)) || !Within(hour, 0, 23) || !Within(minute, 0, 59) ||
        !Within(second, 0, 59) || !Within(millisecond, 0, 999)) {
        throw OutOfRange(fmt::format("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const chrono::milliseconds time(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
    mTicks = Tick(chrono::sys_days(chrono::year(year) / month / day) - kFirstDay + time).count();
}

DateTime DateTime::UtcNow() {
    // Read once into a local, so the test and the use agree even if another thread moves the
    // clock.
    if (const int64_t stopped = gStoppedAt; stopped != kRunning) return DateTime(stopped);
    return UnixEpoch().AddTicks(chrono::floor<Tick>(chrono::system_clock::now().time_since_epoch()).count());
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Date and time are each optional, so empty text matches as well and is turned away below.
    // Missing date parts are taken from today and missing time parts are 0: "12:30" is today at
    // half past twelve, and "2024-3-5" is midnight.
    static const Pattern kDateAndTime(R"(^(?:([0-9]{4})[-/.]([0-9]{1,2})[-/.]([0-9]{1,2})(?:T|\s+|$))?)"
                                      R"((?:([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]{1,7}))?)?)?$)");
    const std::optional<PatternMatch> match = kDateAndTime.Find(Trim(text));
    if (!match || match->text.empty()) return std::nullopt;

    const auto part = [&](int group, int absent = 0) { return IntOr((*match)[group].text, absent); };
    const DateTime today = Now();
    // The pattern checks only the digits, so "2023-02-30" and "25:00" get this far, and the
    // constructor's exception becomes an empty result.
    try {
        // The fraction is padded on the right to seven digits, which makes ".5" 5000000 ticks and
        // an absent one 0.
        return DateTime(part(1, today.Year()), part(2, today.Month()), part(3, today.Day()), part(4), part(5), part(6))
            .AddTicks(ParseInt(PadRight((*match)[7].text, kFractionDigits, '0')));
    } catch (const OutOfRange&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (const std::optional<DateTime> time = TryParse(text)) return *time;
    throw FormatError(fmt::format("\"{}\" is not a date", text));
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(year, 1, kLastYear) || !Within(month, 1, 12)) {
        throw OutOfRange(fmt::format("there is no month {}-{}", year, month));
    }
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return int(CalendarDay(mTicks).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarDay(mTicks).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarDay(mTicks).day())); }

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, so one division carries the years. January 31, 2024 plus 1
    // gives 24289, which is year 2024 and month 2, and the day is cut to 29. A result outside the
    // years 1 to 9999 makes DaysInMonth throw.
    const int total = Year() * 12 + Month() - 1 + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

// The clamp keeps the multiplication from overflowing and hides no error, since a shift of 9999
// years leaves the valid range from any date.
DateTime DateTime::AddYears(int years) const { return AddMonths(std::clamp(years, -kLastYear, kLastYear) * 12); }

DateTime DateTime::ToLocalTime() const { return *this + WallClock::UtcOffset(*this); }

// The offset depends on the answer, so a first guess at the answer picks it.
DateTime DateTime::ToUniversalTime() const { return *this - WallClock::UtcOffset(*this - WallClock::UtcOffset(*this)); }

std::string DateTime::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        // A run of one repeated character is one field, and its length is the width: "yyyy-MM" is
        // read as "yyyy", "-" and "MM".
        const size_t run = std::min(format.find_first_not_of(format[0]), format.size());
        text += Field(*this, format[0], run);
        format.remove_prefix(run);
    }
    return text;
}

TimeSpan WallClock::UtcOffset(DateTime utc) { return TimeSpan(LocalParts(utc).tm_gmtoff * TimeSpan::TicksPerSecond); }
bool WallClock::IsDaylightSaving(DateTime utc) { return LocalParts(utc).tm_isdst > 0; }

void WallClock::Set(DateTime utc) { gStoppedAt = utc.Ticks(); }

void WallClock::Advance(TimeSpan span) {
    // UtcNow gives the stopped time here. A running clock is left alone.
    if (gStoppedAt != kRunning) Set(DateTime::UtcNow() + span);
}

void WallClock::SetZone(const std::string& name) { UseZone(name); }

void WallClock::Reset() {
    gStoppedAt = kRunning;
    UseZone(gZoneAtLaunch);
}

}  // namespace kage
