#include "camera/screen_effect_shader.h"

#include "app/core/log_manager.h"
#include "base/list.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/bundle_file.h"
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
    // The built-in file logs every failed load of a damaged texture itself, so a path that failed is not asked for
    // again while the same file is in use.
    static const BundleFile* failedIn = nullptr;
    static List<std::string> failed;
    const BundleFile* file = BuiltInAssets::File().Get();
    if (file != failedIn) {
        failedIn = file;
        failed.Clear();
    }
    if (failed.Contains(std::string(path))) return nullptr;
    const Shared<Texture> texture = BuiltInAssets::Load<Texture>(path);
    if (!texture) {
        failed.Add(std::string(path));
        ReportOnce(path, "the texture is missing or damaged");
    }
    return texture;
}

}  // namespace kage
