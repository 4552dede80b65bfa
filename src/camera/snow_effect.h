// The snow of a scene: a global snow amount that the scene shaders lay on the ground behind "SNOW_ON_PROCEDURAL", and
// snow particles around the local player while it snows. A scene has one, reached through Instance; a second
// destroys itself when it is created.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;
class ParticleSystem;

class SnowEffect : public Component {
public:
    static constexpr std::string_view SNOW_ON_KEYWORD = "SNOW_ON_PROCEDURAL";
    static constexpr float THRESHOLD = 0.001f;

    PROPERTY static Ref<SnowEffect> Instance() { return s_instance; }
    // Enabled, and its object active.
    PROPERTY bool SnowEnabled() const;
    void UpdateParticlesVisible();
    void UpdatePosition();

    // From 0 for none to 1; the weather service writes it.
    float blend = 0;
    // How much the snow weakens the bloom.
    SAVED float bloomAtten = 1;
    SAVED bool particleSnow = true;
    SAVED Vector3 offset{};
    SAVED List<Ref<ParticleSystem>> particles;
    int snowBlendPropId = -1;
    int blendPropId = -1;
    Ref<IUnitObject> role;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static inline Ref<SnowEffect> s_instance;
};

}  // namespace kage
