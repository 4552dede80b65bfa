// Emits and moves particles. A ParticleRenderer on the same object draws them.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/particles/particle_settings.h"

namespace kage {

class FrameSystem;

// In the system's space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 1;
    float rotation = 0;
    float age = 0;
    float lifetime = 1;
    // Its own draw, from 0 to 1, for the values that vary during its life.
    float chance = 0;

    PROPERTY float Progress() const { return age / lifetime; }
};

// The settings may be changed at any time. Disabling it stops it and clears its particles. `withChildren` takes in the
// systems of its active descendants.
class ParticleSystem final : public Component {
public:
    // Starts a stopped system from its beginning, and lets a paused one go on.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Ends the emission; the particles live out their lives.
    void Stop(bool withChildren = true);
    // Removes the particles. A system that is emitting starts over, so Clear and then Play always replays an effect.
    void Clear(bool withChildren = true);
    void Emit(int count);

    // It is playing until it has nothing more to emit and its last particle has died.
    PROPERTY bool IsPlaying() const { return !mPaused && HasWork(); }
    PROPERTY bool IsPaused() const { return mPaused; }
    PROPERTY bool IsEmitting() const { return mEmitting && !mPaused; }
    bool IsAlive(bool withChildren = true) const;
    PROPERTY int ParticleCount() const { return mParticles.Count(); }
    // Oldest first.
    NO_SCRIPT const List<Particle>& Particles() const { return mParticles; }

    NO_SCRIPT Matrix4x4 SpaceToWorld() const;
    // What the transform multiplies sizes by.
    NO_SCRIPT float SizeScale() const;

    SAVED ParticleMain main;
    SAVED ParticleEmission emission;
    SAVED ParticleShape shape;
    SAVED ParticleLife overLifetime;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool HasWork() const { return mEmitting || !mParticles.IsEmpty(); }
    // Whether `visit` says yes to this system or, with `withChildren`, to any of its active descendants.
    template <class Visit>
    bool AnyOfFamily(bool withChildren, Visit visit) const;
    void Start();
    void RunFrame();
    void Simulate(float seconds);
    void EmitOver(float seconds);
    // `travel` is how far the emitter has moved during `seconds`, over which the births are spread.
    void Spawn(int count, float seconds = 0, Vector3 travel = {});
    Vector3 Acceleration() const;
    void Move(Particle& particle, float seconds, Vector3 acceleration) const;
    float Duration() const;
    float CycleProgress() const { return mCycleTime / Duration(); }

    static const FrameSystem sRunAll;

    List<Particle> mParticles;
    bool mEmitting = false;
    bool mPaused = false;
    // Until the first cycle begins; the delay is read late because callers set it after the system has been enabled.
    std::optional<float> mTimeWaited;
    float mCycleTime = 0;
    // The fraction of a particle that is owed.
    float mOwed = 0;
    std::optional<Vector3> mLastPosition;
    // Its place in the list of running systems while enabled, or -1.
    int mRunSlot = -1;
};

}  // namespace kage
