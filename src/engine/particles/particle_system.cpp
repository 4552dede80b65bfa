/*
 * Simulates every enabled particle system once a frame. sRunAll walks gSystems and calls RunFrame,
 * which passes the frame's time to Simulate: that moves the particles, drops the expired ones and
 * then emits new ones through EmitOver and Spawn. Play, Pause, Stop and Clear work on a system or
 * its whole family through AnyOfFamily; they change state, and the next frame acts on it. mRunSlot
 * ties a system to its place in gSystems, and the two must change together.
 */
#include "engine/particles/particle_system.h"

#include <random>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace kage {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
// Keeps the loop over cycles in Simulate finite: the longest step of 10 seconds holds at most
// about 200 cycles.
constexpr float kShortestCycle = 0.05f;
constexpr float kLongestStep = 10;
constexpr int kPrewarmSteps = 60;
constexpr int kMostParticles = 100'000;

// The enabled systems in the order of enabling. One that is disabled leaves a gap, closed at the next frame, so that
// pooled effects come and go at a cost that does not grow with the number of systems.
List<ParticleSystem*> gSystems;

// Not the game's Random, whose sequence must not depend on what is on the screen.
float Chance() {
    static std::minstd_rand generator;
    return std::uniform_real_distribution<float>()(generator);
}

Vector2 OnCircle() {
    const float angle = Chance() * 2 * Math::kPi;
    return {std::cos(angle), std::sin(angle)};
}

// How far from the centre, as a share of the radius, for an even spread over a disc (2) or a ball (3).
float Depth(float thickness, float dimensions) {
    // Thickness 0 makes this 1, so all start on the rim. Thickness 0.5 on a disc gives 0.25; a
    // chance of 0.5 then lands at sqrt(0.625), about 0.79 of the radius. The root makes up for the
    // greater room further out.
    const float hollow = std::pow(1 - Math::Clamp01(thickness), dimensions);
    return std::pow(Math::Lerp(hollow, 1, Chance()), 1 / dimensions);
}

// Where a particle starts and which way it goes, before the shape's scale.
Ray Launch(const ParticleShape& shape) {
    const Vector2 around = OnCircle();
    const Vector3 outwards{around.x, around.y, 0};
    switch (shape.kind) {
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            // An even z gives an even spread over the sphere's surface, which an even angle would
            // crowd at the poles.
            const float z = shape.kind == EmitterShape::Sphere ? Chance() * 2 - 1 : Chance();
            const Vector3 direction = outwards * std::sqrt(1 - z * z) + Vector3{0, 0, z};
            return {direction * (shape.radius * Depth(shape.thickness, 3)), direction};
        }
        case EmitterShape::Cone: {
            // The tilt grows with the distance from the axis: with an angle of 25, a particle
            // halfway out leaves at 12.5 degrees and one at the centre goes straight ahead.
            const float depth = Depth(shape.thickness, 2), tilt = shape.angle * Math::kDegToRad * depth;
            return {outwards * (shape.radius * depth), outwards * std::sin(tilt) + Vector3{0, 0, std::cos(tilt)}};
        }
        case EmitterShape::Circle:
            return {outwards * (shape.radius * Depth(shape.thickness, 2)), outwards};
        case EmitterShape::Box:
            // A box of side 1, which the shape's scale then stretches; radius and thickness play
            // no part.
            return {{Chance() - 0.5f, Chance() - 0.5f, Chance() - 0.5f}, Vector3::Forward()};
        case EmitterShape::Point:
            break;
    }
    return {{}, Vector3::Forward()};
}

}  // namespace

const FrameSystem ParticleSystem::sRunAll(FramePhase::Effects, [] {
    for (int i = 0; i < gSystems.Count(); ++i) {
        if (ParticleSystem* system = gSystems[i]) system->RunFrame();
    }
    // Closes the gaps in place and keeps the order. With a gap in slot 1, the system in slot 2
    // moves to 1 and its mRunSlot follows, or OnDisabled would miss it.
    int kept = 0;
    for (int i = 0; i < gSystems.Count(); ++i) {
        ParticleSystem* system = gSystems[i];
        if (!system) continue;
        system->mRunSlot = kept;
        gSystems[kept++] = system;
    }
    gSystems.Resize(kept);
});

void ParticleSystem::OnEnabled() {
    mRunSlot = gSystems.Count();
    gSystems.Add(this);
    if (main.playOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
    // Leaves a null instead of removing the entry, so that the slots of the others stay right,
    // even while sRunAll is walking the list.
    if (gSystems.HasIndex(mRunSlot) && gSystems[mRunSlot] == this) gSystems[mRunSlot] = nullptr;
    mRunSlot = -1;
    mParticles.Clear();
    mEmitting = mPaused = false;
}

namespace {

// Depth first from `object`, through its active children, as GetComponentsInChildren goes, without making a list: a
// pooled effect is cleared and replayed at every use.
template <class Visit>
bool AnyInTree(const SceneObject& object, Visit& visit) {
    // A `visit` that returns true ends the whole walk, and this returns true as well.
    for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
        if (auto* system = DynamicCast<ParticleSystem>(object.ComponentAt(i).Get()); system && visit(*system)) {
            return true;
        }
    }
    const Ref<SceneTransform> transform = object.Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        const SceneObject& child = *transform->GetChild(i)->Object();
        if (child.ActiveSelf() && AnyInTree(child, visit)) return true;
    }
    return false;
}

}  // namespace

template <class Visit>
bool ParticleSystem::AnyOfFamily(bool withChildren, Visit visit) const {
    auto* self = const_cast<ParticleSystem*>(this);
    if (!withChildren) return visit(*self);
    bool sawSelf = false;
    auto each = [&](ParticleSystem& system) {
        sawSelf |= &system == self;
        return visit(system);
    };
    if (AnyInTree(*Object(), each)) return true;
    // Visits this system by itself if the walk did not come across it.
    return !sawSelf && visit(*self);
}

void ParticleSystem::Play(bool withChildren) {
    AnyOfFamily(withChildren, [](ParticleSystem& system) {
        // A paused system only goes on from where it was; one that is already emitting is not
        // restarted. Returning false carries the walk on to the rest of the family.
        const bool resumes = std::exchange(system.mPaused, false);
        if (!resumes && !system.mEmitting && system.IsActiveAndEnabled()) system.Start();
        return false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    AnyOfFamily(withChildren, [](ParticleSystem& system) { return system.mPaused = true, false; });
}

// Ends emission only: living particles finish their lives, and a pause is lifted so that they can.
void ParticleSystem::Stop(bool withChildren) {
    AnyOfFamily(withChildren, [](ParticleSystem& system) { return system.mEmitting = system.mPaused = false, false; });
}

void ParticleSystem::Clear(bool withChildren) {
    AnyOfFamily(withChildren, [](ParticleSystem& system) {
        system.mParticles.Clear();
        if (system.mEmitting) {
            // An emitting system begins anew, start delay included, and stays paused if it was.
            system.Start();
        } else {
            system.mPaused = false;
        }
        return false;
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    return AnyOfFamily(withChildren, [](ParticleSystem& system) { return system.HasWork(); });
}

void ParticleSystem::Emit(int count) {
    if (IsActiveAndEnabled()) Spawn(count);
}

void ParticleSystem::Start() {
    mEmitting = true;
    // A value here, even 0, means that the start delay is still running; Simulate empties it when
    // the delay is over.
    mTimeWaited = 0;
    mCycleTime = mOwed = 0;
    // Without a last position the first step counts no travel, so a pooled effect leaves no trail
    // from where it was last used.
    mLastPosition.reset();
}

float ParticleSystem::Duration() const { return Math::Clamp(main.duration, kShortestCycle, Math::kInfinity); }

Matrix4x4 ParticleSystem::SpaceToWorld() const {
    if (main.space == ParticleSpace::World) return {};
    if (main.scaling == ParticleScaling::Hierarchy) return Transform()->LocalToWorld();
    // Leaves the scale out, because Spawn has already applied it to the starting positions.
    return Matrix4x4::TRS(Transform()->Position(), Transform()->Rotation(), Vector3::One());
}

float ParticleSystem::SizeScale() const {
    return main.scaling == ParticleScaling::Hierarchy ? std::abs(Transform()->WorldScale().x) : 1;
}

void ParticleSystem::RunFrame() {
    if (!IsPlaying()) return;
    const float delta = main.useUnscaledTime ? std::min(Time::UnscaledDelta(), Time::kMaximumDelta) : Time::Delta();
    if (mEmitting && mTimeWaited && main.loop && main.prewarm) {
        // Prewarming takes the place of the start delay, and emptying this also keeps it from
        // running again next frame. A cycle of 5 seconds runs as 60 steps of 1/12 second.
        mTimeWaited.reset();
        for (int step = 0; step < kPrewarmSteps; ++step) Simulate(std::min(Duration() / kPrewarmSteps, kLongestStep));
    }
    // A negative simulation speed gives 0, so particles never grow younger.
    Simulate(Math::Clamp(delta * main.simulationSpeed, 0.0f, kLongestStep));
}

void ParticleSystem::Simulate(float seconds) {
    const Vector3 acceleration = Acceleration();
    // Runs before emission, since Spawn moves each newborn by its own part of the step and it
    // would otherwise move twice.
    for (Particle& particle : mParticles) Move(particle, seconds, acceleration);
    mParticles.RemoveIf([](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!mEmitting) return;

    if (mTimeWaited) {
        *mTimeWaited += seconds;
        if (*mTimeWaited <= main.startDelay) return;
        // Only the time beyond the delay is left for emitting: with a delay of 1, going from 0.95
        // to 1.05 leaves 0.05 seconds.
        seconds = std::min(seconds, *std::exchange(mTimeWaited, std::nullopt) - main.startDelay);
    }
    while (mEmitting && seconds > 0) {
        const float rest = std::max(Duration() - mCycleTime, 0.0f);
        // Cuts the step at the end of the cycle. At 4.9 of 5 seconds, a step of 0.3 emits over
        // 0.1, then over 0.2 of the next cycle, or stops there without `loop`.
        const float step = std::min(seconds, rest);
        EmitOver(step);
        mCycleTime += step;
        seconds -= step;
        if (step < rest) continue;
        mCycleTime = 0;
        mEmitting = main.loop;
    }
}

void ParticleSystem::EmitOver(float seconds) {
    const Vector3 here = Transform()->Position();
    // Updated even when emission is off, so that switching it on does not pay out the distance
    // covered meanwhile.
    const Vector3 travel = here - std::exchange(mLastPosition, here).value_or(here);
    if (!emission.enabled) return;

    for (const ParticleBurst& burst : emission.bursts) {
        // The end is left out, so a burst on the border of two steps fires once, in the later one.
        if (burst.time >= mCycleTime && burst.time < mCycleTime + seconds) Spawn(burst.count);
    }
    const float due = emission.rateOverTime.Evaluate(CycleProgress(), Chance()) * seconds +
                      emission.rateOverDistance * travel.Magnitude();
    mOwed += Math::Clamp(due, 0.0f, static_cast<float>(kMostParticles));
    const int count = static_cast<int>(mOwed);
    // Carries the fraction over: 10 a second at 60 frames a second is 1/6 a frame, so one particle
    // about every sixth frame.
    mOwed -= static_cast<float>(count);
    Spawn(count, seconds, travel);
}

void ParticleSystem::Spawn(int count, float seconds, Vector3 travel) {
    // Particles beyond the limit are dropped, not owed, as EmitOver has already taken them off
    // mOwed.
    count = std::min(count, std::clamp(main.maxParticles, 0, kMostParticles) - mParticles.Count());
    if (count <= 0) return;
    const SceneTransform& emitter = *Transform();
    const bool inWorld = main.space == ParticleSpace::World;
    const Vector3 localScale = main.scaling == ParticleScaling::Shape ? emitter.WorldScale() : Vector3::One();
    const Vector3 acceleration = Acceleration();
    const float time = CycleProgress();

    for (int index = 0; index < count; ++index) {
        const Ray launch = Launch(shape);
        const Vector3 start = Vector3::Scale(launch.origin, shape.scale);
        const Vector3 velocity = launch.direction * main.startSpeed.Evaluate(time, Chance());
        // The share of the step that has passed since its birth.
        const float since = 1 - (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
        // The births are spread over the step: for 4 particles `since` is 0.875, 0.625, 0.375 and
        // 0.125. In world space each starts where the emitter was at that moment, so a fast
        // emitter leaves an even trail, not clumps.
        Particle particle{
            .position = inWorld ? emitter.TransformPoint(start) - travel * since : Vector3::Scale(start, localScale),
            .velocity = inWorld ? emitter.TransformDirection(velocity) * SizeScale() : velocity,
            .color = Color::Lerp(main.startColor, main.otherStartColor.value_or(main.startColor), Chance()),
            .size = main.startSize.Evaluate(time, Chance()),
            .rotation = main.startRotation.Evaluate(time, Chance()),
            .lifetime = main.startLifetime.Evaluate(time, Chance()),
            .chance = Chance(),
        };
        Move(particle, seconds * since, acceleration);
        // Drops one whose life is already over, such as one with a lifetime of 0.
        if (particle.age < particle.lifetime) mParticles.Add(particle);
    }
}

Vector3 ParticleSystem::Acceleration() const {
    // The chance is 0 because one gravity serves all particles, so its variation has no effect.
    const Vector3 gravity = kGravity * main.gravityModifier.Evaluate(CycleProgress(), 0);
    return overLifetime.force +
           (main.space == ParticleSpace::World ? gravity : Transform()->InverseTransformDirection(gravity));
}

void ParticleSystem::Move(Particle& particle, float seconds, Vector3 acceleration) const {
    const Vector3 before = particle.velocity;
    particle.velocity += acceleration * seconds;
    if (overLifetime.drag > 0) particle.velocity *= std::exp(-overLifetime.drag * seconds);
    // The mean of the old and new speed is exact under steady acceleration without drag: a fall of
    // 1 second from rest covers 4.905 units, whatever the steps.
    particle.position += ((before + particle.velocity) / 2 + overLifetime.velocity) * seconds;
    // Reads the progress before the age moves on, so the spin is that of the step's start.
    particle.rotation += overLifetime.spin.Evaluate(particle.Progress(), particle.chance) * seconds;
    particle.age += seconds;
}

}  // namespace kage
