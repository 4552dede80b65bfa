/*
 * Keeps the enabled lights and environments in two lists, which the components join and leave as
 * they are enabled and disabled, and answers from them which one is in force.
 */
#include "engine/render/light.h"

#include "engine/core/scene_object.h"

namespace kage {
namespace {

// The enabled ones, in the order of enabling.
List<Light*> gLights;
List<Environment*> gEnvironments;

}  // namespace

// Among equals the one enabled first wins; with no light the result is null.
Ref<Light> Light::Brightest() {
    const auto brightest = std::ranges::max_element(gLights, {}, &Light::intensity);
    return brightest == gLights.end() ? nullptr : *brightest;
}

void Light::OnEnabled() { gLights.Add(this); }
void Light::OnDisabled() { gLights.Remove(this); }

Ref<Environment> Environment::Current() {
    if (gEnvironments.IsEmpty()) return SceneObject::Create("Environment")->AddComponent<Environment>();
    return gEnvironments.Last();
}

const Environment& Environment::InForce() {
    static const Environment plain;
    return gEnvironments.IsEmpty() ? plain : *gEnvironments.Last();
}

void Environment::OnEnabled() { gEnvironments.Add(this); }
void Environment::OnDisabled() { gEnvironments.Remove(this); }

}  // namespace kage
