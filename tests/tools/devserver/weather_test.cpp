// The weather that the development server tells its players of.
#include "devserver/weather.h"

#include <gtest/gtest.h>

namespace devserver {
namespace {

TEST(DevserverWeather, NamesGoBothWaysAndOthersAreRefused) {
    for (const Weather weather : {Weather::Clear, Weather::Rain, Weather::Snow}) {
        EXPECT_EQ(WeatherNamed(NameOf(weather)), weather);
    }
    EXPECT_EQ(WeatherNamed("hail"), std::nullopt);
    EXPECT_EQ(WeatherNamed(""), std::nullopt);
}

TEST(DevserverWeather, TheMessageCarriesTheWeatherWhereTheClientReadsItAndHowItComes) {
    for (const auto& [weather, fades] : {std::pair{Weather::Snow, true}, std::pair{Weather::Rain, false}}) {
        const auto args = ReadCustom(WeatherMessage(weather, fades));
        ASSERT_TRUE(args);
        ASSERT_EQ(args->size(), 7u);
        EXPECT_EQ((*args)[0].integer, custom::kWeather);
        // A change of weather, then the weather for players with the feature, and again for those without.
        EXPECT_EQ((*args)[1].integer, 0);
        EXPECT_EQ((*args)[2].integer, static_cast<int>(weather));
        EXPECT_EQ((*args)[5].integer, static_cast<int>(weather));
        EXPECT_EQ((*args)[6].integer, fades ? 1 : 0);
    }
}

}  // namespace
}  // namespace devserver
