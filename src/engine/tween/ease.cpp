/*
 * Turns linear progress into eased progress. Eased settles the ends and unknown codes, then splits
 * the code into a family and a shape; Shaped derives the "out" and "in-out" forms from the
 * family's "in" curve. The flash codes skip the table and ease a zigzag instead.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace kage {
namespace {

using Curve = float (*)(float);

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1, each with a shallower dip: at 4 / 11 the first gives 7.5625 * 16
// / 121 = 1, and the second 0.25 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float kGravity = 7.5625f;
    const auto arc = [t](float centre, float height) { return kGravity * (t - centre) * (t - centre) + height; };
    if (t < 4 / 11.0f) return arc(0, 0);
    if (t < 8 / 11.0f) return arc(6 / 11.0f, 3 / 4.0f);
    if (t < 10 / 11.0f) return arc(9 / 11.0f, 15 / 16.0f);
    return arc(21 / 22.0f, 63 / 64.0f);
}

float InQuad(float t) { return t * t; }

// The "in" curve of each family, in the order of the codes. "Out" and "in-out" are mirrored from it.
constexpr Curve kFamilies[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    InQuad,
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

// In the order of each family's three codes in Ease; kShapes is their count.
enum Shape { kIn, kOut, kInOut, kShapes };

float Shaped(Curve in, int shape, float t) {
    if (shape == kIn) return in(t);
    if (shape == kOut) return 1 - in(1 - t);
    // For InQuad at 0.75 this gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

int StepsFrom(Ease first, Ease ease) { return static_cast<int>(ease) - static_cast<int>(first); }

}  // namespace

float Eased(Ease ease, float progress) {
    // Written so that NaN gives 0 too. The ends need their own answers, as some curves miss them:
    // the exponential one starts at 2^-10.
    if (!(progress > 0)) return 0;
    if (progress >= 1) return 1;
    if (ease <= Ease::Unset || ease > Ease::InOutFlash) ease = Ease::OutQuad;
    if (ease == Ease::Linear) return progress;
    if (ease >= Ease::Flash) {
        // Rises to 1 at a third, falls to 0 at two thirds and rises again.
        const float zigzag = 1 - std::abs(std::fmod(progress * 3, 2.0f) - 1);
        return ease == Ease::Flash ? zigzag : Shaped(InQuad, StepsFrom(Ease::InFlash, ease), zigzag);
    }
    // OutCubic is 7 codes after InSine: 7 / 3 picks family 2, cubic, and 7 % 3 picks kOut.
    const int code = StepsFrom(Ease::InSine, ease);
    return Shaped(kFamilies[code / kShapes], code % kShapes, progress);
}

}  // namespace kage
