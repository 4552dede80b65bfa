// Fog whose colour and density follow curves.
#pragma once

#include "base/curve.h"
#include "engine/core/component.h"

namespace kage {

class CurveFog : public Component {
public:
    void UpdateDayNightGNDC(const Gradient& night, float blend);
    void UpdateDayNightData(float rotation, int start, int end, float multiply);
    // Forgets the night and uploads the day's ground colours again.
    void CloseDayNight();
    static inline Ref<CurveFog> instance;
    // What the rain adds to the fog; only the registered rain's companion writes them.
    static inline int fogStartAdditive = 0;
    static inline int fogEndAdditive = 0;
    static inline float gradientRotationAdditive = 0;
    static inline float hCurveMultiplyAdditive = 0;
    static inline Color fogColorAdditive = Color::White();
    SAVED Gradient gradient;
};

}  // namespace kage
