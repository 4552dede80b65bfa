// The client's estimate of the server's clock, and the texts that show its times.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "common/interfaces/i_time_sync_manager.h"
#include "engine/core/manager.h"
#include "net/session/format_time.h"

namespace kage {

class VarList;

// Each reply of the server sets two clocks: one in UTC that runs on real time, and the server's local date and time,
// which follows the device's wall clock.
class TimeSyncManager : public Manager<TimeSyncManager>, public ITimeSyncManager {
public:
    using Interface = ITimeSyncManager;

    // Listens for replies, and asks once.
    void Init();
    void UnInit();
    // Asks every SynDelay seconds while a scene is ready.
    void OnUpdate();
    void SendSyncTime();
    // After a scene has loaded, so that the wait counts neither as an interval nor as a ping.
    void ResetSyncTime();
    // The same moment in seconds and in milliseconds since 1970 UTC.
    void CorrectLocalTime(int64_t timer, int64_t pServerTicks, int isDst);
    PROPERTY bool RecievedServerTime() const { return mHasReply; }

    // Whether the periodic requests are sent.
    bool SendSysnHeart = false;
    float SynDelay = 3;
    // The clock has been corrected.
    bool SynTimer = false;
    // Hours east of UTC, without daylight saving.
    float Local_TimeZone = 8;
    float Server_TimeZone = 8;
    int Server_Isdst = 0;
    DateTime DateTime_1970 = DateTime::UnixEpoch();

    // ---- Now, in milliseconds and in seconds since 1970 UTC

    int64_t ServerNowTicks() const override;
    int64_t GetNowUTCMTime() const { return ServerNowTicks(); }
    int64_t ServerNowSecond() const { return ServerNowTicks() / 1000; }
    int64_t GetUTCTime() const { return ServerNowSecond(); }
    // GetUTCTime once a reply has anchored the clock, and until then the device's own UTC seconds: before the first
    // reply the server's clock reads the seconds since start-up, and serials of units made on the client from it
    // would fall among the server's own.
    NO_SCRIPT int64_t UTCTimeForSerials() const {
        return SynTimer ? GetUTCTime() : (DateTime::UtcNow() - DateTime_1970).Ticks() / TimeSpan::TicksPerSecond;
    }

    // ---- Now, on the server's local clock

    DateTime GetServerDataTime() const { return DateTime::Now() + mAheadOfDevice; }
    DateTime GetLocalDataTime() const { return GetServerDataTime(); }
    // In days since 1899-12-30.
    double GetNowServerDoubleTime() const;
    // Since 1970 began there.
    int64_t GetTotleSeconds() const;
    // Since midnight.
    int GetServerTotleMilliSecond() const;
    int GetServerTotleSecond() const { return GetServerTotleMilliSecond() / 1000; }
    int GetServerTotleSeconds() const { return GetServerTotleSecond(); }
    int GetLocalTotleSecond() const { return GetServerTotleSecond(); }
    int GetSeverMonthDay() const { return GetServerDataTime().Day(); }
    int GetCurrentMonth() const { return GetServerDataTime().Month(); }
    int GetCurrentMonthHaveDay() const;
    std::string GetServerData() const { return GetServerDataTime().ToString("yyyy-MM-dd"); }
    // Monday is 1 in both; Sunday is 0 in the first and 7 in the second.
    int GetServerDayOfWeek() const { return GetServerDataTime().DayOfWeek(); }
    int GetNowWeekDay() const { return (GetServerDayOfWeek() + 6) % 7 + 1; }

    // ---- Time stamps, in seconds since 1970 UTC, on the server's local clock

    DateTime ConvertSecsToDateTime(int64_t timestamp) const;
    int64_t CorrectDataTimeToTimeStamp(DateTime time) const;
    // The seconds since midnight.
    int CurrentDaySec(int64_t t) const;
    std::string ConverLocSecsToTimeHM(int64_t t) const { return Show(t, "HH:mm"); }
    std::string ConverLocSecsToTime(int64_t t) const { return Show(t, "HH:mm:ss"); }
    std::string ConvertSecsToDay(int64_t t) const { return Show(t, "yyyy-MM-dd"); }
    std::string ConvertYearToMinute(int64_t t) const { return Show(t, "yyyy-MM-dd  HH:mm"); }
    std::string ConvertSecsToString(int64_t t) const { return Show(t, "yyyy-MM-dd  HH:mm:ss"); }
    // To the hour and to the minute, in the words of the player's language.
    std::string ConvertSecsToHour(int64_t t) const;
    std::string ConvertSecsToCString(int64_t t) const;

    // ---- Durations in seconds. A negative part is shown with its sign.

    // "dd:hh:mm:ss".
    std::string changeSecsToTime(int t) const;
    // "hh:mm:ss", with as many hours as there are. The second shows a negative duration as none.
    std::string ConvertSecsToHours(int64_t t) const;
    std::string CovertLongTimeToHms(int64_t t) const { return ConvertSecsToHours(t < 0 ? 0 : t); }
    // These throw OutOfRange for a negative one: "hh:mm:ss", "mm:ss" within the hour, and "hh:mm" within the day.
    std::string ConvertSecsToSecond(int64_t t) const;
    std::string ConvertSecsToTime(int t) const;
    std::string ConvertSecsToMinute(int64_t t) const;
    // Unlike its namesake, "mm:ss" within the hour.
    std::string ConvertSecsToMinute(int t) const;
    std::string ConvertCountDownToMinute(int t, std::string_view daySuffix, std::string_view hourSuffix,
                                         std::string_view minuteSuffix) const;
    std::string ConvertCountDownToSecond(int t, std::string_view daySuffix, std::string_view hourSuffix,
                                         std::string_view minuteSuffix, std::string_view secSuffix) const;
    // Throws OutOfRange from 32768 days on.
    void ConvertSecondToDate(int64_t time, int& day, int& hour, int& minute, int& second) const;

    // ---- Durations in days

    // The panels count on exactly one day being 0 days and 24 hours.
    FormatTime ConvertDoubleTime(double t) const;
    // "hh:mm", with as many hours as there are.
    std::string ConvertDaysToString(double t) const;

private:
    void OnSyncServerTime(const VarList& args);
    std::string Show(int64_t t, std::string_view format) const { return ConvertSecsToDateTime(t).ToString(format); }

    // The server's local clock less the device's, and its milliseconds less those since start-up.
    TimeSpan mAheadOfDevice;
    int64_t mAheadOfUptime = 0;
    // The real times of the last periodic request, and of the last of any kind.
    double mPeriodStart = 0;
    double mSendTime = 0;
    bool mHasReply = false;
};

}  // namespace kage
