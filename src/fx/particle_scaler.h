// Remembers the start values of a particle system as authored, so that an effect can be scaled and restored.
#pragma once

#include "engine/core/component.h"
#include "engine/particles/particle_settings.h"

namespace kage {

class ParticleSystem;

class ParticleScaler : public Component {
public:
    // The captured values with their constants times `scale`; curves keep their shape. Scales never compound.
    void Scale(float scale);
    void Resume();

private:
    void OnCreated() override;

    ParticleValue mStartSize;
    ParticleValue mGravityModifier;
    ParticleValue mStartSpeed;
    Ref<ParticleSystem> mPs;
};

}  // namespace kage
