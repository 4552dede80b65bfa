#include "camera/screen_effect_shader.h"

#include "app/core/log_manager.h"
#include "base/list.h"
#include "engine/assets/built_in_assets.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kage {
namespace {

// The names already told of, so that a broken effect started every frame logs once.
List<std::string>& Reported() {
    static List<std::string> names;
    return names;
}

void ReportOnce(std::string_view name, std::string_view why) {
    if (Reported().Contains(std::string(name))) return;
    Reported().Add(std::string(name));
    LogManager::LogError("screen effect ", name, ": ", why);
}

}  // namespace

Shared<Shader> ScreenEffectShader::Find(std::string_view name) {
    const Shared<Shader> shader = Shader::Find(name);
    if (!shader) {
        ReportOnce(name, "the shader is missing");
        return nullptr;
    }
    try {
        shader->RequireCompiles();
    } catch (const std::exception& failure) {
        ReportOnce(name, failure.what());
        return nullptr;
    }
    return shader;
}

Shared<Material> ScreenEffectShader::MakeMaterial(std::string_view name) {
    const Shared<Shader> shader = Find(name);
    return shader ? MakeShared<Material>(shader) : nullptr;
}

Shared<Texture> ScreenEffectShader::BuiltInTexture(std::string_view path) {
    const Shared<Texture> texture = BuiltInAssets::Load<Texture>(path);
    if (!texture) ReportOnce(path, "the texture is missing");
    return texture;
}

}  // namespace kage
