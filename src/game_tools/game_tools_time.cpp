/*
 * Turns clock readings, stored times and durations into numbers or display text. The int64_t
 * arguments come in three units: the getters built on LocalTimeOf take Unix milliseconds, the
 * GetTotal functions take DateTime ticks, and the GetTimeFormat and GetTimeFormal functions take a
 * length in seconds. A value of one unit must not be passed to a function of another, since the
 * type does not tell them apart. Unit words come from the text tables, so those texts have to be
 * loaded first.
 */
#include "base/date_time.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/unix_time.h"
#include "config/core/text_data.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "game_tools/game_tools.h"
#include "net/session/time_sync_manager.h"

namespace kage {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Counts from the epoch in UTC and changes to the device's zone last, so hours and dates read off
// the result are local ones.
DateTime LocalTimeOf(int64_t unixMilliseconds) {
    return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(unixMilliseconds)).ToLocalTime();
}

// A count of 0 or less gives no text at all, which drops that unit from the joined duration.
std::string Counted(int64_t count, std::string_view unitTextId) {
    return count > 0 ? JoinedText(count, TextData::GetText(unitTextId)) : "";
}

}  // namespace

std::string GameTools::GetCurrentTime() { return DateTime::Now().ToString(Device::Facts().shortTimePattern); }
std::string GameTools::GetTime() { return DateTime::Now().ToString("yyyy-MM-dd hh:mm:ss:fff"); }
std::string GameTools::GetTimeDaty() { return DateTime::Now().ToString("yyyy-MM-dd"); }
std::string GameTools::GetHouseTime() { return DateTime::Now().ToString("HH:mm:ss"); }
float GameTools::GetRealTimeSceneStartup() { return static_cast<float>(Time::RealNow()); }
// Takes the day from the server's clock, so the device's own date has no effect on it.
int GameTools::GetNowDayOfWeek() { return TimeSyncManager::Instance()->GetServerDataTime().DayOfWeek(); }

double GameTools::GetTotalSeconds() { return UnixSeconds(); }
double GameTools::GetTotalSeconds(int64_t time) { return (DateTime(time) - DateTime::UnixEpoch()).TotalSeconds(); }
double GameTools::GetTotalMilliseconds() { return GetTotalMilliseconds(DateTime::Now().Ticks()); }
double GameTools::GetTotalMilliseconds(int64_t time) {
    return (DateTime(time) - DateTime::UnixEpoch()).TotalMilliseconds();
}

double GameTools::GetTimestamp(int second) { return UnixTimestamp(second); }

std::string GameTools::GetTime(int64_t time) { return LocalTimeOf(time).ToString("HH:mm:ss"); }
int GameTools::GetHour(int64_t time) { return LocalTimeOf(time).Hour(); }
int GameTools::GetDay(int64_t time) { return LocalTimeOf(time).Day(); }
std::string GameTools::GetDate(int64_t time) { return LocalTimeOf(time).ToString("yyyy/MM/dd HH:mm:ss"); }

std::string GameTools::GetDateText(int64_t time) {
    const DateTime date = LocalTimeOf(time);
    return Format(TextData::GetText("AntiAddiction20"), date.Year(), date.Month(), date.Day(), date.Hour(),
                  date.Minute());
}

// 93784 seconds give 1 day, 2 hours and 3 minutes; the last 4 seconds are left to
// GetTimeFormatHMS. Below 60 the text is empty.
std::string GameTools::GetTimeFormatHM(int64_t time) {
    return Counted(time / kDay, "Time_Day") + Counted(time % kDay / kHour, "Time_Hour") +
           Counted(time % kHour / kMinute, "Time_Minute");
}

std::string GameTools::GetTimeFormatHMS(int64_t time) {
    return GetTimeFormatHM(time) + Counted(time % kMinute, "Time_Second");
}

// Minutes do not roll over into hours: 3725 gives "62:05".
std::string GameTools::GetTimeFormalFull(int64_t time) {
    return Format("{0:00}:{1:00}", time / kMinute, time % kMinute);
}
std::string GameTools::GetTimeFormal(int64_t time) { return Format("{0:00}", time % kMinute); }

}  // namespace kage
