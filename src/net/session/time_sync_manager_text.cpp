// Time stamps and durations as the panels show them.
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "config/core/text_data.h"
#include "net/session/time_sync_manager.h"

namespace kage {
namespace {

// All the parts of a negative duration are negative.
struct Duration {
    explicit Duration(int64_t total)
        : days(total / 86400),
          allHours(total / 3600),
          hours(allHours % 24),
          minutes(total / 60 % 60),
          seconds(total % 60) {}

    int64_t days, allHours, hours, minutes, seconds;
};

Duration NonNegative(int64_t seconds) {
    if (seconds < 0) throw OutOfRange("The duration is negative");
    return Duration(seconds);
}

}  // namespace

DateTime TimeSyncManager::ConvertSecsToDateTime(int64_t timestamp) const {
    return DateTime_1970.AddSeconds(static_cast<double>(timestamp)).AddHours(Server_TimeZone).AddHours(Server_Isdst);
}

int64_t TimeSyncManager::CorrectDataTimeToTimeStamp(DateTime time) const {
    const DateTime start = DateTime_1970.AddHours(Server_TimeZone + (Server_Isdst == 1 ? 1 : 0));
    return (time - start).Ticks() / TimeSpan::TicksPerSecond;
}

int TimeSyncManager::CurrentDaySec(int64_t t) const {
    return Truncate(ConvertSecsToDateTime(t).TimeOfDay().TotalSeconds());
}

std::string TimeSyncManager::ConvertSecsToHour(int64_t t) const {
    return Show(t, "yyyy-MM-dd  HH") + TextData::GetText("Time_Hour");
}

std::string TimeSyncManager::ConvertSecsToCString(int64_t t) const {
    const DateTime time = ConvertSecsToDateTime(t);
    return Format(TextData::GetText("AntiAddiction20"), time.Year(), time.Month(), time.Day(), time.Hour(),
                  time.Minute());
}

std::string TimeSyncManager::changeSecsToTime(int t) const { return ConvertCountDownToSecond(t, ":", ":", ":", ""); }

std::string TimeSyncManager::ConvertSecsToHours(int64_t t) const {
    const Duration span(t);
    return Format("{0:00}:{1:00}:{2:00}", span.allHours, span.minutes, span.seconds);
}

std::string TimeSyncManager::ConvertSecsToSecond(int64_t t) const {
    const Duration span = NonNegative(t);
    return Format("{0:00}:{1:00}:{2:00}", span.allHours, span.minutes, span.seconds);
}

std::string TimeSyncManager::ConvertSecsToTime(int t) const {
    const Duration span = NonNegative(t);
    return Format("{0:00}:{1:00}", span.minutes, span.seconds);
}

std::string TimeSyncManager::ConvertSecsToMinute(int64_t t) const {
    const Duration span = NonNegative(t);
    return Format("{0:00}:{1:00}", span.hours, span.minutes);
}

std::string TimeSyncManager::ConvertSecsToMinute(int t) const {
    const Duration span(t);
    return Format("{0:00}:{1:00}", span.minutes, span.seconds);
}

std::string TimeSyncManager::ConvertCountDownToMinute(int t, std::string_view daySuffix, std::string_view hourSuffix,
                                                      std::string_view minuteSuffix) const {
    const Duration span(t);
    return Format("{0:00}{1}{2:00}{3}{4:00}{5}", span.days, daySuffix, span.hours, hourSuffix, span.minutes,
                  minuteSuffix);
}

std::string TimeSyncManager::ConvertCountDownToSecond(int t, std::string_view daySuffix, std::string_view hourSuffix,
                                                      std::string_view minuteSuffix, std::string_view secSuffix) const {
    return ConvertCountDownToMinute(t, daySuffix, hourSuffix, minuteSuffix) +
           Format("{0:00}{1}", Duration(t).seconds, secSuffix);
}

void TimeSyncManager::ConvertSecondToDate(int64_t time, int& day, int& hour, int& minute, int& second) const {
    const Duration span(time);
    if (!std::in_range<int16_t>(span.days)) throw OutOfRange("The duration has too many days");
    day = static_cast<int>(span.days);
    hour = static_cast<int>(span.hours);
    minute = static_cast<int>(span.minutes);
    second = static_cast<int>(span.seconds);
}

FormatTime TimeSyncManager::ConvertDoubleTime(double t) const {
    const int days = t > 1 ? Truncate(t) : 0;
    const int rest = Truncate((t - days) * 24 * 3600);
    return {days, rest / 3600, rest / 60 % 60, rest % 60};
}

std::string TimeSyncManager::ConvertDaysToString(double t) const {
    const FormatTime span = ConvertDoubleTime(t);
    return Format("{0:00}:{1:00}", int64_t{span.Day} * 24 + span.Hour, span.Minute);
}

}  // namespace kage
