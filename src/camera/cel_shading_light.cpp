/*
 * Keeps the direction of the one active light in the shader globals, publishing it on registration
 * and again from the frame step of any light.
 */
#include "camera/cel_shading_light.h"

#include <cmath>

#include "engine/core/scene_transform.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

constexpr std::string_view kLightDir = "_CelShadingLightDir";

}  // namespace

Vector4 CelShadingLight::LightVector(Vector3 forward) {
    const Vector3 d = -forward;
    // A light pointing 30 degrees below level has d.y = 0.5, which gives w = 0.5.
    return {d.x, d.y, d.z, 1 - std::abs(Vector3::Dot(d, Vector3::Up()))};
}

void CelShadingLight::RegisterActiveLight(Ref<CelShadingLight> light) {
    if (!light || light == activeLight) return;
    activeLight = light;
    light->Publish();
}

void CelShadingLight::UnregisterActiveLight(Ref<CelShadingLight> light) {
    if (light && light == activeLight) activeLight = nullptr;
}

void CelShadingLight::OnCreated() {
    _CelShadingLightDir = ShaderValues::IdOf(kLightDir);
    if (isActive) RegisterActiveLight(this);
}

void CelShadingLight::OnFrame() {
    if (activeLight) activeLight->Publish();
}

void CelShadingLight::Publish() const {
    // A light can be registered before its own OnCreated has stored the id, so it is looked up
    // here then.
    const int id = _CelShadingLightDir >= 0 ? _CelShadingLightDir : ShaderValues::IdOf(kLightDir);
    Shader::Globals()->SetVector(id, LightVector(Transform()->Forward()));
}

}  // namespace kage
