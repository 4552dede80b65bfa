// What a shader file says, and the programs that have been compiled from it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/map.h"
#include "engine/render/gpu_object.h"
#include "engine/render/shader.h"

namespace kage {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};
// In GL's order.
enum class DepthTest { Never, Less, Equal, LEqual, Greater, NotEqual, GEqual, Always };
enum class CullFace { Off, Back, Front };

struct PassState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    // A material in a transparent queue blends by its alpha and leaves the depth buffer alone.
    bool blendByQueue = false;
    CullFace cull = CullFace::Back;
    DepthTest depthTest = DepthTest::LEqual;
    bool depthWrite = true;
    bool colorWrite = true;
    float offsetFactor = 0;
    float offsetUnits = 0;

    bool operator==(const PassState&) const = default;
};

struct Uniform {
    // Of its name; for <texture>_TexelSize, of that texture's.
    int id = 0;
    int location = 0;
    uint32_t glType = 0;
    int count = 1;
    bool isTexelSize = false;
    Vector4 fallback{};
};

// One pass compiled with one set of keywords.
struct ShaderProgram {
    GpuObject object;
    bool linked = false;
    // Why it did not link, for whoever asks again.
    std::string failure;
    std::vector<Uniform> uniforms;
    // Whether its variants with a keyword compiled ahead have been put in the pass's `ahead`, or are not to be.
    bool aheadDue = false;
};

struct ShaderPass {
    std::string name;
    PassState state;
    std::string source;
    // By a bit for each of ShaderDefinition::keywords.
    std::map<uint32_t, ShaderProgram> programs;
    // Variants to be compiled before they are first drawn: those drawn, each with one of the keywords compiled ahead.
    std::vector<uint32_t> ahead;
};

struct ShaderLevel {
    int lod = 0;
    std::deque<ShaderPass> passes;
};

struct ShaderKeyword {
    std::string name;
    int id;
};

struct ShaderDefinition {
    // The engine itself turns these on. They are the first keywords of every shader. The fog's three follow the
    // view's fog mode. kWhiteMainTexture marks a draw whose "_MainTex" is white (none is given), only in a shader
    // that names WHITE_MAIN_TEX, so that the others compile no second variant of the same text.
    static constexpr uint32_t kSkinned = 1, kLightmap = 2, kShadows = 4, kMask = 8;
    static constexpr uint32_t kFogLinear = 16, kFogExponential = 32, kFogExponentialSquared = 64;
    static constexpr uint32_t kWhiteMainTexture = 128;
    static constexpr size_t kEngineKeywords = 8;

    // Throws Error.
    static std::unique_ptr<ShaderDefinition> Parse(std::string_view source, std::string_view path);
    ShaderLevel& LevelFor(int maximumLod);

    std::string name;
    std::string path;
    int queue = RenderQueue::Geometry;
    Map<std::string, std::string> tags;
    ShaderValues defaults;
    std::vector<ShaderKeyword> keywords;
    // The bits of the keywords that play turns on while the shader is drawn, whose variants are compiled ahead.
    uint32_t ahead = 0;
    // The text before the first pass.
    std::string sharedSource;
    // None is empty.
    std::deque<ShaderLevel> levels;
    bool failureLogged = false;
    // Whether its text names WHITE_MAIN_TEX.
    bool readsWhiteMainTexture = false;
};

// The files of the folder "shaders".
const Map<std::string, std::string_view>& BuiltInShaderFiles();
// The one among them that is put in front of every shader.
inline constexpr std::string_view kShaderPrelude = "prelude.glsl";

}  // namespace kage
