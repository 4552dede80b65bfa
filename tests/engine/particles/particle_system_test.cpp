/*
 * Checks how many particles a system holds, how old they are and where they lie as time is
 * stepped. The tests spawn a system, change its settings after it has been enabled, step the
 * engine and read the particles back, so settings have to be picked up by a system already
 * running. Several share the short burst that Puff sets up.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/time.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

class Particles : public EngineTest {
protected:
    // One cycle of a second, with a burst of five at its start.
    Ref<ParticleSystem> Puff() {
        const auto system = Spawn<ParticleSystem>();
        system->main = {.duration = 1, .loop = false, .startLifetime = {2}, .startSpeed = {1}};
        system->emission = {.rateOverTime = {0}, .bursts = {{0, 5}}};
        system->shape.kind = EmitterShape::Point;
        return system;
    }
};

TEST_F(Particles, TheRateHoldsAtAnyFrameRateUpToTheLimit) {
    for (const int frames : {5, 200}) {
        const auto system = Spawn<ParticleSystem>();
        system->main.duration = 0.3f;
        system->emission.rateOverTime = {100};
        // Both rounds cover one second, in 5 or in 200 frames, and cross several cycles of 0.3
        // seconds. Fractions of a particle have to carry over between frames and cycles to reach
        // 100.
        Step(frames, 1.0 / frames);
        EXPECT_NEAR(system->ParticleCount(), 100, 1);
        system->main.maxParticles = 120;
        // No integer type holds the number due at this rate, so it has to be cut to the room left,
        // here up to 120.
        system->emission.rateOverTime = {1e30f};
        Step();
        EXPECT_EQ(system->ParticleCount(), 120);
    }
}

TEST_F(Particles, ADelaySetAfterEnablingHoldsTheBurstBackAndTheSystemEndsByItself) {
    const auto puff = Puff();
    puff->main.startDelay = 0.5f;
    StepSeconds(0.4);
    EXPECT_EQ(puff->ParticleCount(), 0);
    // At 1.9 seconds the burst of 0.5 is out and the cycle ended at 1.5, but the particles live
    // until 2.5. So the system plays without emitting, and at 2.7 it is over.
    StepSeconds(1.5);
    EXPECT_EQ(puff->ParticleCount(), 5);
    EXPECT_TRUE(puff->IsPlaying());
    EXPECT_FALSE(puff->IsEmitting());
    StepSeconds(0.8);
    EXPECT_FALSE(puff->IsAlive());
}

TEST_F(Particles, PausingReplayingAndDisablingReachTheChildren) {
    const auto parent = Puff(), child = Puff();
    child->Transform()->SetParent(parent->Transform());
    StepSeconds(0.5);
    parent->Pause();
    StepSeconds(5);
    // Play after a pause goes on where the system stood, so the five seconds do not age the
    // particles. After Clear, as below, it starts anew with a fresh burst.
    parent->Play();
    Step();
    ASSERT_EQ(child->ParticleCount(), 5);
    EXPECT_NEAR(child->Particles()[0].age, 0.5f, 0.05f);

    parent->Clear();
    parent->Play();
    Step();
    ASSERT_EQ(child->ParticleCount(), 5);
    EXPECT_LT(child->Particles()[0].age, 0.05f);

    parent->Object()->SetActive(false);
    EXPECT_EQ(child->ParticleCount(), 0);
    // Activating plays the systems again without a call to Play.
    parent->Object()->SetActive(true);
    Step();
    EXPECT_EQ(child->ParticleCount(), 5);
}

TEST_F(Particles, GravityPullsDownAndOnlyLocalParticlesFollowTheEmitter) {
    for (const auto& [space, x] : {std::pair{ParticleSpace::World, 1.0f}, std::pair{ParticleSpace::Local, 11.0f}}) {
        const auto puff = Puff();
        puff->main.space = space;
        puff->main.gravityModifier = {1};
        // The yaw of 90 degrees turns the emission towards x. The roll of 45 would tilt the fall
        // if gravity were applied along the emitter's own axes.
        puff->Transform()->SetEulerAngles({0, 90, 45});
        Step();
        puff->Transform()->SetPosition({10, 0, 0});
        Step(30);
        const Vector3 position = puff->SpaceToWorld().MultiplyPoint(puff->Particles()[0].position);
        // In one second gravity pulls by 9.81 / 2 = 4.905 and the speed adds 1 along x. Local
        // particles also take the emitter's move of 10, which gives 11.
        EXPECT_LT(Vector3::Distance(position, {x, -4.905f, 0}), 0.01f);
    }
}

TEST_F(Particles, APrewarmedBoxIsFullAtOnceAndStopsWithGameTime) {
    const auto rain = Spawn<ParticleSystem>();
    rain->main = {.prewarm = true, .startSpeed = {0}};
    rain->shape = {.kind = EmitterShape::Box, .scale = {10, 2, 4}};
    // With game time stopped, the particles can come only from the prewarming. Having no speed,
    // they stay where they were emitted and so show the extent of the box.
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_NEAR(rain->ParticleCount(), 50, 1);
    Bounds bounds{};
    for (const Particle& drop : rain->Particles()) bounds.Encapsulate(drop.position);
    EXPECT_NEAR(bounds.Size().x, 9, 1);
    EXPECT_LE(bounds.Size().y, 2);
}

}  // namespace
}  // namespace kage
