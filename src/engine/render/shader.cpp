/*
 * Holds the registry of shaders by name, the global values and thin accessors over
 * ShaderDefinition. Register and Find both go through Shaders, which parses the built-in files
 * whenever the map is empty, and so again at the first use after Shutdown.
 */
#include "engine/render/shader.h"

#include "engine/core/engine.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/internal/shader_definition.h"

namespace kage {
namespace {

Map<std::string, Shared<Shader>> gShaders;
Shared<ShaderValues> gGlobals;

Map<std::string, Shared<Shader>>& Shaders() {
    if (gShaders.IsEmpty()) {
        for (const auto& [file, source] : BuiltInShaderFiles()) {
            if (file == kShaderPrelude) continue;
            const Shared<Shader> shader = Shader::Parse(source, file);
            // Keyed by the shader's own name, not by its file.
            gShaders.Set(shader->Name(), shader);
        }
    }
    return gShaders;
}

const FrameSystem gReset(FramePhase::Shutdown, [] {
    gShaders.Clear();
    gGlobals = nullptr;
});

}  // namespace

Shader::Shader(std::unique_ptr<ShaderDefinition> definition) : mDefinition(std::move(definition)) {}
// Defaulted here because unique_ptr needs the complete ShaderDefinition to destroy it, and the
// header only declares that type.
Shader::~Shader() = default;

Shared<Shader> Shader::Parse(std::string_view source, std::string_view path) {
    return MakeShared<Shader>(ShaderDefinition::Parse(source, path));
}

void Shader::RequireCompiles() const {
    Gpu* gpu = Gpu::Current();
    if (!gpu) return;
    // Goes through the levels whatever maximumLod is, and stops at the first pass that fails.
    for (ShaderLevel& level : mDefinition->levels) {
        for (ShaderPass& pass : level.passes) {
            if (const std::optional<std::string> failure = gpu->Build(*mDefinition, pass, 0)) throw Error(*failure);
        }
    }
}

// Shaders() loads the built-in ones first; a shader put straight into the empty map would keep
// them from loading.
void Shader::Register(Shared<Shader> shader) { Shaders().Set(shader->Name(), shader); }

Shared<Shader> Shader::Find(std::string_view name) {
    const Shared<Shader>* shader = Shaders().Find(name);
    return shader ? *shader : nullptr;
}

Shared<ShaderValues> Shader::Globals() {
    if (!gGlobals) gGlobals = MakeShared<ShaderValues>();
    return gGlobals;
}

const std::string& Shader::Name() const { return mDefinition->name; }
int Shader::Queue() const { return mDefinition->queue; }
// Follows maximumLod: with levels 300 and 100, a maximum of 200 counts the passes of level 100.
int Shader::PassCount() const { return static_cast<int>(mDefinition->LevelFor(maximumLod).passes.size()); }
const ShaderValues& Shader::Defaults() const { return mDefinition->defaults; }

std::string Shader::Tag(std::string_view tag) const {
    const std::string* value = mDefinition->tags.Find(tag);
    return value ? *value : std::string();
}

}  // namespace kage
