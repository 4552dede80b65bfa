// The village's clock: when it is day and night, and when it tells that it has turned.
#include "devserver/day_night.h"

#include <gmock/gmock.h>

namespace devserver {
namespace {

TEST(DevserverDayNight, DaysAndNightsFollowOneAnother) {
    // A day of 100 s from t = 1000: day for 50 s, then night.
    const DayNightClock clock(100, 1000);
    const std::vector<std::pair<double, TimeOfDay>> cases{
        {1000, TimeOfDay::Day}, {1049.9, TimeOfDay::Day}, {1050, TimeOfDay::Night}, {1099, TimeOfDay::Night},
        {1100, TimeOfDay::Day}, {1275, TimeOfDay::Night}, {990, TimeOfDay::Night},  {940, TimeOfDay::Day}};
    for (const auto& [now, expected] : cases) EXPECT_EQ(clock.At(now), expected) << now;
}

TEST(DevserverDayNight, TellsEachTurnOnceAndSettingItCountsAsTold) {
    DayNightClock clock(100, 0);
    EXPECT_EQ(clock.Turned(10), std::nullopt);
    EXPECT_EQ(clock.Turned(60), TimeOfDay::Night);
    EXPECT_EQ(clock.Turned(70), std::nullopt);
    EXPECT_EQ(clock.Turned(101), TimeOfDay::Day);

    // Made night at 120, the clock goes on from dusk: dawn comes 50 s later.
    clock.Set(TimeOfDay::Night, 120);
    EXPECT_EQ(clock.Turned(121), std::nullopt);
    EXPECT_EQ(clock.At(169), TimeOfDay::Night);
    EXPECT_EQ(clock.Turned(170), TimeOfDay::Day);
}

TEST(DevserverDayNight, WithoutALengthTheTimeStaysAsItIsSet) {
    DayNightClock clock(0, 0);
    EXPECT_EQ(clock.At(1e6), TimeOfDay::Day);
    clock.Set(TimeOfDay::Night, 5);
    EXPECT_EQ(clock.At(1e6), TimeOfDay::Night);
    EXPECT_EQ(clock.Turned(1e6), std::nullopt);
}

// A fade of 10 s is told 5 s in; one at once, at once; a turn that comes before the last is told replaces it.
TEST(DevserverDayNight, AFadeIsToldHalfwayThroughAndATurnAtOnceAtOnce) {
    TurnNotice notice(10);
    EXPECT_EQ(notice.Due(0), std::nullopt);
    notice.Turned(TimeOfDay::Night, true, 100);
    const std::vector<std::pair<double, std::optional<TimeOfDay>>> fading{
        {100, std::nullopt}, {104.9, std::nullopt}, {105, TimeOfDay::Night}, {106, std::nullopt}};
    for (const auto& [now, expected] : fading) EXPECT_EQ(notice.Due(now), expected) << now;

    notice.Turned(TimeOfDay::Day, false, 200);
    EXPECT_EQ(notice.Due(200), TimeOfDay::Day);

    notice.Turned(TimeOfDay::Night, true, 300);
    notice.Turned(TimeOfDay::Day, true, 302);
    EXPECT_EQ(notice.Due(306), std::nullopt);
    EXPECT_EQ(notice.Due(307), TimeOfDay::Day);
    EXPECT_EQ(notice.Due(400), std::nullopt);
}

TEST(DevserverDayNight, TheMessageNamesTheTimeAndHowItComes) {
    for (const auto& [time, fades] : {std::pair{TimeOfDay::Night, true}, std::pair{TimeOfDay::Day, false}}) {
        const auto args = ReadCustom(DayNightMessage(time, fades));
        ASSERT_TRUE(args);
        ASSERT_EQ(args->size(), 4u);
        EXPECT_EQ((*args)[0].integer, custom::kGameTime);
        EXPECT_EQ((*args)[1].integer, 2);
        EXPECT_EQ((*args)[2].integer, static_cast<int>(time));
        EXPECT_EQ((*args)[3].integer, fades ? 1 : 0);
    }
}

}  // namespace
}  // namespace devserver
