// Values authored over time: a smooth curve of numbers, and a gradient of colours.
#pragma once

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"

namespace kage {

struct Keyframe {
    SAVED float time = 0;
    SAVED float value = 0;
    // The slopes on either side. An infinite one holds the earlier value until the later key.
    SAVED float inTangent = 0;
    SAVED float outTangent = 0;
};

struct AnimationCurve {
    // In the order of time.
    SAVED List<Keyframe> keys;

    static AnimationCurve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static AnimationCurve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    // Holds the end values outside the keys; 0 with no keys.
    float Evaluate(float time) const;
};

struct GradientKey {
    SAVED float time = 0;
    SAVED Color color;
};

struct Gradient {
    // In the order of time.
    SAVED List<GradientKey> keys;

    // Holds the end colours outside the keys; white with no keys.
    Color Evaluate(float time) const;
};

}  // namespace kage
