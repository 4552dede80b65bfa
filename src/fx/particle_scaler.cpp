/*
 * Captures three start values of the particle system beside it at creation, and writes them back
 * either multiplied or as they were.
 */
#include "fx/particle_scaler.h"

#include "engine/particles/particle_system.h"

namespace kage {
namespace {

// The constant carries the whole range, since the variation is a share of it.
ParticleValue Scaled(ParticleValue value, float scale) {
    value.constant *= scale;
    return value;
}

}  // namespace

// The values found at this moment count as the authored ones, so the component must be created
// before anything else changes them.
void ParticleScaler::OnCreated() {
    mPs = GetComponent<ParticleSystem>();
    if (!mPs) return;
    mStartSize = mPs->main.startSize;
    mGravityModifier = mPs->main.gravityModifier;
    mStartSpeed = mPs->main.startSpeed;
}

void ParticleScaler::Scale(float scale) {
    if (!mPs) return;
    // Computed from the captured value, not the current one: Scale(2) followed by Scale(3) gives
    // three times the authored size, not six.
    mPs->main.startSize = Scaled(mStartSize, scale);
    mPs->main.gravityModifier = Scaled(mGravityModifier, scale);
    mPs->main.startSpeed = Scaled(mStartSpeed, scale);
}

void ParticleScaler::Resume() {
    if (!mPs) return;
    mPs->main.startSize = mStartSize;
    mPs->main.gravityModifier = mGravityModifier;
    mPs->main.startSpeed = mStartSpeed;
}

}  // namespace kage
