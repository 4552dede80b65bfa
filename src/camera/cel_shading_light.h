// The light by which characters are shaded. One is active for the whole process at a time; its direction reaches
// every shader as "_CelShadingLightDir".
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class CelShadingLight : public Component {
public:
    // Does nothing for none or the active one; otherwise makes it active and publishes its direction.
    static void RegisterActiveLight(Ref<CelShadingLight> light);
    // Leaves no light active if it was; the published direction stays, and no earlier light comes back.
    static void UnregisterActiveLight(Ref<CelShadingLight> light);

    // A destroyed light reads as none.
    static inline Ref<CelShadingLight> activeLight;

    // Registers the light as soon as it is created.
    SAVED bool isActive = false;

    // The shader value for a light that points along `forward`: the direction toward it, and in w how far from
    // vertical it is (0 straight down, 1 level).
    static Vector4 LightVector(Vector3 forward);

private:
    void OnCreated() override;
    void OnFrame() override;
    void Publish() const;

    int _CelShadingLightDir = -1;
};

}  // namespace kage
