// A GLSL program with its passes and default values. docs/rendering.md describes the file format.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/shared.h"
#include "engine/render/shader_values.h"

namespace kage {

struct ShaderDefinition;

// Lower queues draw first. Those up to LastOpaque draw front to back and before the sky, the rest back to front.
struct RenderQueue {
    static constexpr int Background = 1000;
    static constexpr int Geometry = 2000;
    static constexpr int AlphaTest = 2450;
    static constexpr int LastOpaque = 2500;
    static constexpr int Transparent = 3000;
    static constexpr int Overlay = 4000;
};

// The names of the shaders that are part of the engine.
struct BuiltInShader {
    static constexpr std::string_view Lit = "Kage/Lit";
    static constexpr std::string_view Unlit = "Kage/Unlit";
    static constexpr std::string_view Particles = "Kage/Particles";
    static constexpr std::string_view Line = "Kage/Line";
    static constexpr std::string_view Interface = "Kage/Interface";
    static constexpr std::string_view Sky = "Kage/Sky";
    static constexpr std::string_view Copy = "Kage/Copy";
    static constexpr std::string_view ShadowCaster = "Kage/ShadowCaster";
    // Stands in for a shader that is missing or does not compile.
    static constexpr std::string_view Broken = "Kage/Broken";
};

class Shader {
public:
    NO_SCRIPT explicit Shader(std::unique_ptr<ShaderDefinition> definition);
    ~Shader();

    // Reads a shader file; throws Error, naming `path` and the line, if its directives are malformed. The GLSL itself
    // is compiled when it is first drawn, and a failure then is logged once.
    static Shared<Shader> Parse(std::string_view source, std::string_view path);
    // Throws Error if a pass does not compile with every keyword off. Without a graphics context it cannot tell.
    void RequireCompiles() const;
    // From now on Find gives it, in place of any other of its name.
    static void Register(Shared<Shader> shader);
    // A built-in or registered shader, or nothing.
    static Shared<Shader> Find(std::string_view name);

    // The values and keywords that every shader sees.
    static Shared<ShaderValues> Globals();

    PROPERTY const std::string& Name() const;
    PROPERTY int Queue() const;
    PROPERTY int PassCount() const;
    // Empty if it has no such tag.
    std::string Tag(std::string_view tag) const;
    NO_SCRIPT const ShaderValues& Defaults() const;
    NO_SCRIPT ShaderDefinition& Definition() const { return *mDefinition; }

    // It draws with its first level of detail that is not above this, or else with its last.
    int maximumLod = std::numeric_limits<int>::max();

private:
    std::unique_ptr<ShaderDefinition> mDefinition;
};

}  // namespace kage
