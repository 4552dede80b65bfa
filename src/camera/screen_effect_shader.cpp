#include "camera/screen_effect_shader.h"

#include "base/list.h"
#include "common/log_manager.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace kage {
namespace {

// What was already told of, so that a broken effect started every frame logs once an engine's life: a name without a
// shader, or a shader that does not compile. A shader registered later under the same name is told of afresh.
struct Told {
    std::string name;
    Shared<Shader> shader;
};
List<Told> gTold;

// The built-in file logs every failed load of a damaged texture itself, so a path that failed is told of and asked
// for once while the same file is in use. The file is held so that a later one cannot take its place unseen.
Shared<BundleFile> gFailedIn;
List<std::string> gFailed;

const FrameSystem gForget(FramePhase::Shutdown, [] {
    gTold.Clear();
    gFailedIn = nullptr;
    gFailed.Clear();
});

void ReportOnce(std::string_view name, const Shared<Shader>& shader, std::string_view why) {
    const auto same = [&](const Told& entry) { return entry.name == name && entry.shader.Get() == shader.Get(); };
    if (gTold.FindIndex(same) >= 0) return;
    gTold.Add({.name = std::string(name), .shader = shader});
    LogManager::LogError("screen effect ", name, ": ", why);
}

}  // namespace

Shared<Shader> ScreenEffectShader::Find(std::string_view name) {
    const Shared<Shader> shader = Shader::Find(name);
    if (!shader) {
        ReportOnce(name, nullptr, "the shader is missing");
        return nullptr;
    }
    try {
        shader->RequireCompiles();
    } catch (const std::exception& failure) {
        ReportOnce(name, shader, failure.what());
        return nullptr;
    }
    return shader;
}

Shared<Material> ScreenEffectShader::MakeMaterial(std::string_view name) {
    const Shared<Shader> shader = Find(name);
    return shader ? MakeShared<Material>(shader) : nullptr;
}

Shared<Texture> ScreenEffectShader::BuiltInTexture(std::string_view path) {
    const Shared<BundleFile> file = BuiltInAssets::File();
    if (file.Get() != gFailedIn.Get()) {
        gFailedIn = file;
        gFailed.Clear();
    }
    if (gFailed.Contains(std::string(path))) return nullptr;
    const Shared<Texture> texture = BuiltInAssets::Load<Texture>(path);
    if (!texture) {
        gFailed.Add(std::string(path));
        LogManager::LogError("screen effect ", path, ": the texture is missing or damaged");
    }
    return texture;
}

}  // namespace kage
