// The sun, and the rest of what a scene is lit by.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace kage {

// A directional light, which shines along its transform's z axis. The brightest enabled one lights the world.
class Light final : public Component {
public:
    PROPERTY static Ref<Light> Brightest();

    SAVED Color color{1, 1, 1, 1};
    SAVED float intensity = 1;
    SAVED bool castShadows = false;
    // How much of the light a shadow takes away.
    SAVED float shadowStrength = 1;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

// A scene carries one of these, on any object.
class Environment final : public Component {
public:
    // The one enabled last, which is the one in force. While no scene has one, a plain one is made for the scene.
    PROPERTY static Ref<Environment> Current();
    // The same, but it makes none.
    NO_SCRIPT static const Environment& InForce();

    SAVED Color ambientLight{0.35f, 0.37f, 0.42f, 1};
    SAVED Shared<Material> sky;
    // Renderers pick theirs by index.
    SAVED List<Shared<Texture>> lightmaps;

    SAVED bool fog = false;
    SAVED FogMode fogMode = FogMode::Linear;
    SAVED Color fogColor{0.5f, 0.5f, 0.5f, 1};
    SAVED float fogStart = 0;
    SAVED float fogEnd = 300;
    SAVED float fogDensity = 0.01f;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace kage
