#include "devserver/weather.h"

namespace devserver {
namespace {

// The weather message's kind for a change of weather; the kind goes first, then the weather twice, since the client
// reads it from the first place for players who have weather and from the second for those who have not yet.
constexpr int kChangeWeather = 0;
constexpr int kAtOnce = 0, kFades = 1;

}  // namespace

std::string NameOf(Weather weather) {
    switch (weather) {
        case Weather::Rain:
            return "rain";
        case Weather::Snow:
            return "snow";
        case Weather::Clear:
            break;
    }
    return "clear";
}

std::optional<Weather> WeatherNamed(const std::string& name) {
    for (const Weather weather : {Weather::Clear, Weather::Rain, Weather::Snow}) {
        if (name == NameOf(weather)) return weather;
    }
    return std::nullopt;
}

Bytes WeatherMessage(Weather weather, bool fades) {
    const int kind = static_cast<int>(weather);
    return Custom({Arg::Int(custom::kWeather), Arg::Int(kChangeWeather), Arg::Int(kind), Arg::Int(0), Arg::Int(0),
                   Arg::Int(kind), Arg::Int(fades ? kFades : kAtOnce)});
}

}  // namespace devserver
