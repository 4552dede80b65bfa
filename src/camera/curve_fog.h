// Fog whose colour and density follow curves.
#pragma once

#include "base/curve.h"
#include "engine/core/component.h"

namespace kage {

class CurveFog : public Component {
public:
    void UpdateDayNightGNDC(const Gradient& night, float blend);
    void UpdateDayNightData(float rotation, float start, float end, float multiply);
    // Sets the night's cached values and the cached blend to -1.
    void ForgetNight();
    static inline Ref<CurveFog> instance;
    SAVED Gradient gradient;
};

}  // namespace kage
