// What a particle system is told: how it emits, and what becomes of a particle during its life.
#pragma once

#include <optional>

#include "base/annotations.h"
#include "base/curve.h"
#include "base/list.h"
#include "base/math.h"

namespace kage {

// A number that may differ by chance and over time. Scaling `constant` scales all of it.
struct ParticleValue {
    SAVED float constant = 0;
    // Chance takes off up to this share of the constant: 1 gives anything down to zero, 2 down to its negative.
    SAVED float variation = 0;
    // Multiplies it, if it has keys.
    SAVED AnimationCurve curve;

    // Both run from 0 to 1.
    float Evaluate(float time, float chance) const {
        const float value = constant * (1 - variation * chance);
        return curve.keys.IsEmpty() ? value : value * curve.Evaluate(time);
    }
};

// Whether particles move along with their emitter.
enum class ParticleSpace { Local, World };
// What the transform's scale stretches: only where particles start, or their sizes and speeds as well.
enum class ParticleScaling { Shape, Hierarchy };

// Times are seconds, angles degrees; the curves of the start values run over one cycle.
struct ParticleMain {
    SAVED float duration = 5;
    SAVED bool loop = true;
    // A looping system starts as if it had run for one cycle.
    SAVED bool prewarm = false;
    SAVED bool playOnEnable = true;
    SAVED float startDelay = 0;
    SAVED ParticleValue startLifetime{5};
    SAVED ParticleValue startSpeed{5};
    SAVED ParticleValue startSize{1};
    SAVED ParticleValue startRotation;
    SAVED Color startColor{1, 1, 1, 1};
    // If there is one, each particle gets a colour between the two.
    SAVED std::optional<Color> otherStartColor;
    SAVED ParticleValue gravityModifier;
    SAVED ParticleSpace space = ParticleSpace::Local;
    SAVED ParticleScaling scaling = ParticleScaling::Shape;
    SAVED float simulationSpeed = 1;
    SAVED bool useUnscaledTime = false;
    SAVED int maxParticles = 1000;
};

struct ParticleBurst {
    // From the start of each cycle.
    SAVED float time = 0;
    SAVED int count = 30;
};

struct ParticleEmission {
    SAVED bool enabled = true;
    SAVED ParticleValue rateOverTime{10};
    // For each unit that the emitter travels.
    SAVED float rateOverDistance = 0;
    SAVED List<ParticleBurst> bursts;
};

// Particles leave a sphere, hemisphere or circle outwards, and the others along z. A circle lies in the plane z = 0.
enum class EmitterShape { Point, Sphere, Hemisphere, Cone, Circle, Box };

struct ParticleShape {
    SAVED EmitterShape kind = EmitterShape::Cone;
    SAVED float radius = 1;
    // The share of the radius, inwards from the rim, from which particles start.
    SAVED float thickness = 1;
    // Between a cone's side and its axis.
    SAVED float angle = 25;
    // Stretches any shape; it is the size of a box.
    SAVED Vector3 scale{1, 1, 1};
};

// Curves run over the life of a particle, and directions are those of the system's space.
struct ParticleLife {
    // Multiply the start values; with no keys they change nothing.
    SAVED Gradient color;
    SAVED AnimationCurve size;
    // Added to the particle's own.
    SAVED Vector3 velocity;
    SAVED Vector3 force;
    // The share of its speed that a particle loses is 1 - exp(-drag * seconds).
    SAVED float drag = 0;
    // Degrees a second.
    SAVED ParticleValue spin;
};

}  // namespace kage
