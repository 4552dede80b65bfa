#include <gmock/gmock.h>

#include "config/core/text_data.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_system.h"
#include "net/session/time_sync_manager.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"

namespace kage {
namespace {

class TimeSyncTest : public AppTest {
protected:
    TimeSyncTest() {
        WallClock::SetZone("America/New_York");
        WallClock::Set(DateTime(2030, 7, 1));
        mClock->Init();
    }

    static void Reply(int64_t seconds, int zone, int daylightSaving) {
        CustomSystem::on_custom(VarList::Of(5, 355, seconds, seconds * 1000, zone, daylightSaving));
    }

    Shared<RecordingSender> mSender = RecordingSender::Install();
    Ref<TimeSyncManager> mClock = mLaunch->AddComponent<TimeSyncManager>();
};

TEST_F(TimeSyncTest, AReplySetsBothClocks) {
    constexpr int64_t kSundayNoon = 1704628800;
    const auto refreshes = RecordEvents(ClientEventDefine::FreshMainPanelEvent);
    EXPECT_THAT(mSender->TakeCustoms(), testing::ElementsAre("521 521"));
    EXPECT_EQ(mClock->Local_TimeZone, -5);

    Step(1, 0.125);
    Reply(0, 0, 0);
    EXPECT_EQ(GameTools::GetPingTimeMS(), 125);
    // By now a float could not count milliseconds.
    Step(1, 1e6);
    Reply(kSundayNoon, 8, 2);
    EXPECT_EQ(refreshes->Count(), 1);
    Step(1, 1.0 / 256);
    EXPECT_EQ(mClock->ServerNowTicks(), kSundayNoon * 1000 + 3);
    EXPECT_EQ(mClock->GetServerDataTime().ToString(), "2024-01-07 21:00:00");
    EXPECT_EQ(mClock->GetNowServerDoubleTime(), 45298.875);
    EXPECT_EQ(mClock->GetNowWeekDay(), 7);

    WallClock::Advance(TimeSpan::FromHours(4));
    EXPECT_EQ(mClock->GetNowWeekDay(), 1);
    EXPECT_EQ(mClock->GetServerTotleSecond(), 3600);
    EXPECT_EQ(mClock->ServerNowSecond(), kSundayNoon);
}

// Units that the client makes take serials from the server's time; before its first reply that clock reads the seconds
// since start-up, small like the server's own serials, so the device's UTC clock stands in for it until then.
TEST_F(TimeSyncTest, SerialsComeFromTheDevicesClockUntilTheServerAnswers) {
    constexpr int64_t kJulyFirst2030 = 1909094400;
    EXPECT_LT(mClock->GetUTCTime(), 1000);
    EXPECT_NEAR(static_cast<double>(mClock->UTCTimeForSerials()), kJulyFirst2030, 86400);
    Reply(1704628800, 8, 2);
    EXPECT_EQ(mClock->UTCTimeForSerials(), mClock->GetUTCTime());
}

TEST_F(TimeSyncTest, ShowsTimeStampsOnTheServersWallClock) {
    TextData::mTextDic.Set("AntiAddiction20", "{2}.{1}.{0} {3}h{4}");
    EXPECT_EQ(mClock->ConvertSecsToString(0), "1970-01-01  08:00:00");
    Reply(0, 8, 1);
    EXPECT_EQ(mClock->CurrentDaySec(0), 32400);
    EXPECT_EQ(mClock->ConvertSecsToCString(86400 + 300), "2.1.1970 9h5");
    EXPECT_EQ(mClock->CorrectDataTimeToTimeStamp(mClock->ConvertSecsToDateTime(1704628801)), 1704628801);
}

TEST_F(TimeSyncTest, ShowsDurations) {
    const std::pair<std::string, const char*> cases[] = {
        {mClock->changeSecsToTime(93784), "01:02:03:04"},
        {mClock->ConvertCountDownToMinute(93784, "d", "h", "m"), "01d02h03m"},
        {mClock->ConvertSecsToHours(360000), "100:00:00"},
        {mClock->ConvertSecsToHours(-5), "00:00:-05"},
        {mClock->CovertLongTimeToHms(-1), "00:00:00"},
        {mClock->ConvertSecsToMinute(int64_t{360000}), "04:00"},
        {mClock->ConvertSecsToMinute(3725), "02:05"},
        {mClock->ConvertSecsToSecond(3725), "01:02:05"},
        {mClock->ConvertDaysToString(1.5), "36:00"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
    EXPECT_EQ(mClock->ConvertDoubleTime(1).Hour, 24);
    EXPECT_THROW(mClock->ConvertSecsToTime(-1), OutOfRange);
    int part = 0;
    EXPECT_THROW(mClock->ConvertSecondToDate(int64_t{32768} * 86400, part, part, part, part), OutOfRange);
}

}  // namespace
}  // namespace kage
