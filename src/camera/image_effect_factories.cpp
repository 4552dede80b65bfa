/*
 * Supplies what image effects share while drawing: conversion of the bloom threshold between
 * stored and linear colour, a cache of one material per shader name, and a list of the temporary
 * textures handed out. A texture stays on that list until Release or ReleaseAll gives it back, and
 * a material stays cached until Dispose. The context's Reset drops its references to both
 * factories without calling any of these.
 */
#include "base/errors.h"
#include "camera/image_effect_behaviour.h"
#include "camera/screen_effect_shader.h"
#include "common/log_manager.h"
#include "engine/render/material.h"

namespace kage {

float BloomSettings::thresholdLinear() const {
    // The sRGB curve, as colours are stored.
    const float gamma = threshold;
    // A stored 0.5 gives about 0.214, and the setter turns that back into 0.5. Negative values
    // take the straight branch, so pow never gets a negative base.
    return gamma <= 0.04045f ? gamma / 12.92f : std::pow((gamma + 0.055f) / 1.055f, 2.4f);
}

void BloomSettings::SetthresholdLinear(float value) {
    threshold = value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

Shared<Material> MaterialFactory::Get(std::string shaderName) {
    if (const Shared<Material>* cached = m_Materials.Find(shaderName)) return *cached;
    const Shared<Shader> shader = ScreenEffectShader::Find(shaderName);
    // Thrown before anything is cached, so a later call with the same name looks the shader up
    // again.
    if (!shader) throw Error(fmt::format("Shader not found ({})", shaderName));
    const Shared<Material> material = MakeShared<Material>(shader);
    const size_t slash = shaderName.rfind('/');
    // Keeps what follows the last slash: "A/B" gives "PostFX - B", and a name without a slash
    // stays whole.
    material->name = "PostFX - " + shaderName.substr(slash == std::string::npos ? 0 : slash + 1);
    m_Materials.Set(shaderName, material);
    return material;
}

void MaterialFactory::Dispose() { m_Materials.Clear(); }

Shared<RenderTexture> RenderTextureFactory::Get(int width, int height, int depthBuffer, RenderTextureFormat format,
                                                int /*readWrite*/, TextureFilter filterMode, TextureWrap wrapMode,
                                                std::string name) {
    const Shared<RenderTexture> rt = RenderTexture::GetTemporary(width, height, depthBuffer, 1, format);
    rt->filter = filterMode;
    rt->wrap = wrapMode;
    rt->name = std::move(name);
    m_TemporaryRTs.Add(rt);
    return rt;
}

Shared<RenderTexture> RenderTextureFactory::Get(const Shared<RenderTexture>& like) {
    return Get(like->Width(), like->Height(), like->DepthBits(), like->ColorFormat(), 0, like->filter, like->wrap);
}

void RenderTextureFactory::Release(const Shared<RenderTexture>& rt) {
    if (!rt) return;
    // Releasing the same texture twice throws too, since the first release took it off the list.
    if (!m_TemporaryRTs.Contains(rt)) {
        throw Error(fmt::format("Attempting to remove a RenderTexture that was not allocated: {}", rt->name));
    }
    m_TemporaryRTs.Remove(rt);
    RenderTexture::ReleaseTemporary(rt);
}

void RenderTextureFactory::ReleaseAll() {
    for (const Shared<RenderTexture>& rt : m_TemporaryRTs) RenderTexture::ReleaseTemporary(rt);
    m_TemporaryRTs.Clear();
}

void ImageEffectContext::Reset() {
    profile = nullptr;
    camera = nullptr;
    materialFactory = nullptr;
    renderTextureFactory = nullptr;
    mInterrupted = false;
}

}  // namespace kage
