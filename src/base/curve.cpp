/*
 * Finds the first key later than the given time and blends it with the key before it. Linear and
 * EaseInOut only choose the tangents of two keys, and Evaluate does the shaping. The search takes
 * the first match, so the keys must be in the order of time.
 */
#include "base/curve.h"

namespace kage {
namespace {

// The index of the first key later than `time`, or the number of keys.
template <class Key>
int KeyAfter(const List<Key>& keys, float time) {
    const int after = keys.FindIndex([time](const Key& key) { return key.time > time; });
    return after < 0 ? keys.Count() : after;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = fromTime == toTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return {{{fromTime, fromValue}, {toTime, toValue}}};
}

float AnimationCurve::Evaluate(float time) const {
    const int after = KeyAfter(keys, time);
    if (after == 0) return keys.Get(0).value;
    const Keyframe& from = keys[after - 1];
    if (after == keys.Count()) return from.value;
    const Keyframe& to = keys[after];
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;

    // Never 0, since `from` is not later than `time` and `to` is.
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // SmoothStep alone is flat at both keys, and this adds the slopes. For Linear from 0 to 1 over
    // one second, at 0.25: 0.15625 + 0.09375 = 0.25.
    const float bend = t * (1 - t) * span * (from.outTangent * (1 - t) - to.inTangent * t);
    return Math::SmoothStep(from.value, to.value, t) + bend;
}

Color Gradient::Evaluate(float time) const {
    if (keys.IsEmpty()) return Color::White();
    const int after = KeyAfter(keys, time);
    // Outside the keys both indexes land on the same key, so its colour is blended with itself.
    const GradientKey& from = keys[std::max(after - 1, 0)];
    const GradientKey& to = keys[std::min(after, keys.Count() - 1)];
    return Color::Lerp(from.color, to.color, Math::InverseLerp(from.time, to.time, time));
}

}  // namespace kage
