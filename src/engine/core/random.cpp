/*
 * Draws every value from one shared generator, so an added or dropped draw shifts all results that
 * follow a seed.
 */
#include "engine/core/random.h"

#include <random>

namespace kage {
namespace {

std::mt19937 gGenerator{std::random_device{}()};

Vector2 OnUnitCircle() {
    const float angle = Random::Value() * 2 * Math::kPi;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Random::Seed(uint32_t seed) { gGenerator.seed(seed); }

int Random::Range(int low, int high) {
    if (low == high) return low;
    // The distribution includes both of its ends: Range(0, 3) draws 0 to 2, and Range(3, 0) draws
    // 1 to 3.
    return low < high ? std::uniform_int_distribution(low, high - 1)(gGenerator)
                      : std::uniform_int_distribution(high + 1, low)(gGenerator);
}

float Random::Value() { return static_cast<float>(static_cast<double>(gGenerator()) / std::mt19937::max()); }

Vector2 Random::InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives 0.5.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 Random::InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const Vector2 ring = OnUnitCircle() * std::sqrt(1 - height * height);
    return {ring.x, height, ring.y};
}

}  // namespace kage
