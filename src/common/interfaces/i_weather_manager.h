// The weather, for the session, which has it register its handlers of the server's time of day and weather along with
// its own: WeatherManager (scene/weather_manager.h) implements it.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IWeatherManager {
public:
    virtual void Init() = 0;

protected:
    ~IWeatherManager() = default;
};

}  // namespace kage
