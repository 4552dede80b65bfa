// The weather and the time of day.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class WeatherManager : public Manager<WeatherManager> {
public:
    void OnUpdate();
    void Init();
};

}  // namespace kage
