// Compiling shaders, and handing them their values.
#include <GLES3/gl3.h>

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/render/internal/gpu.h"

namespace kage {
namespace {

// The uniforms that a draw call supplies itself.
const int kObjectToWorldId = ShaderValues::IdOf("_ObjectToWorld");
const int kBonesPerVertexId = ShaderValues::IdOf("_BonesPerVertex");
const int kMainTextureId = ShaderValues::IdOf("_MainTex");
const int kLightmapId = ShaderValues::IdOf("_Lightmap");
const int kLightmapTilingId = ShaderValues::IdOf("_Lightmap_ST");

// Serves shaders and programs alike, as both GL log readers have this signature. GL ends the text
// with a zero within the given size, so a log is cut after 2047 characters.
std::string InfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
    char text[2048] = {};
    read(object, sizeof text, nullptr, text);
    return text;
}

// Returns what the compiler objected to, or nothing.
std::optional<std::string> AttachStage(GLuint program, GLenum stage, const std::string& body) {
    // GLSL ES wants the version directive first in the source, so the shader's own text cannot
    // carry it. The stage macro lets one body hold both stages.
    const char* parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n",
                           body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::optional<std::string> failure;
    if (!compiled) failure = InfoLog(&glGetShaderInfoLog, shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here and goes with the program, so a failed
    // stage needs no cleanup of its own.
    glDeleteShader(shader);
    return failure;
}

// Compiles both stages from the same body and stops at the first failure, so a broken vertex stage
// hides what the fragment stage would report.
std::optional<std::string> Link(GLuint program, const std::string& body) {
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        if (auto failure = AttachStage(program, stage, body)) return failure;
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) return InfoLog(&glGetProgramInfoLog, program);

    // GLSL ES 3.00 cannot name a block's binding in its source, so it is set on the linked
    // program. A program that does not use a block has no index for it, and is left alone.
    for (const auto& [name, binding] : {std::pair{"View", kViewBinding}, std::pair{"Bones", kBonesBinding}}) {
        const GLuint block = glGetUniformBlockIndex(program, name);
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, binding);
    }
    return std::nullopt;
}

bool RemoveSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Lists the uniforms that can be set one by one, with the id under which ValueSource looks each
// up.
std::vector<Uniform> UniformsOf(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Uniform> uniforms;
    for (GLint index = 0; index < count; ++index) {
        Uniform uniform;
        char text[128] = {};
        glGetActiveUniform(program, index, sizeof text, nullptr, &uniform.count, &uniform.glType, text);
        uniform.location = glGetUniformLocation(program, text);
        // The members of blocks have no location.
        if (uniform.location < 0) continue;

        std::string_view name = text;
        // GL reports an array by its first element, "_Name[0]", and that ending has to go before
        // the others can be recognised. "_MainTex_TexelSize" then gets the id of "_MainTex" and
        // the flag, so that VectorOf can measure the texture, while "_MainTex_ST" keeps its whole
        // name and falls back to a tiling of 1 and an offset of 0.
        RemoveSuffix(name, "[0]");
        uniform.isTexelSize = RemoveSuffix(name, "_TexelSize");
        if (name.ends_with("_ST")) uniform.fallback = {1, 1, 0, 0};
        uniform.id = ShaderValues::IdOf(name);
        uniforms.push_back(uniform);
    }
    return uniforms;
}

// Finds the values of one draw call's uniforms.
class ValueSource {
public:
    explicit ValueSource(const DrawCall& call) : mCall(call) {}

    // The nearest layer wins: the call's block, its material, the globals, then the defaults of
    // the shader that the call names. A value of another type under the same id counts as absent,
    // and the search goes on.
    template <class T>
    const T* Find(int id) const {
        const ShaderValues* const layers[] = {mCall.block, mCall.material, mGlobals.Get()};
        for (const ShaderValues* layer : layers) {
            if (const T* value = layer ? std::get_if<T>(layer->Find(id)) : nullptr) return value;
        }
        return mCall.shader ? std::get_if<T>(mCall.shader->Defaults().Find(id)) : nullptr;
    }

    // The call's main texture goes before any layer. The lightmap comes from the call alone, so a
    // material's value for it is not consulted.
    Texture* TextureOf(int id) const {
        if (id == kMainTextureId && mCall.mainTexture) return mCall.mainTexture;
        if (id == kLightmapId) return mCall.lightmap;
        const auto* texture = Find<Shared<Texture>>(id);
        return texture ? texture->Get() : nullptr;
    }

    Matrix4x4 MatrixOf(int id) const {
        const Matrix4x4* matrix = id == kObjectToWorldId ? &mCall.toWorld : Find<Matrix4x4>(id);
        return matrix ? *matrix : Matrix4x4{};
    }

    // A texel size follows whichever texture TextureOf picks: one of 256 by 128 gives {1/256,
    // 1/128, 256, 128}, and none gives four ones.
    Vector4 VectorOf(const Uniform& uniform) const {
        if (uniform.isTexelSize) {
            const Texture* texture = TextureOf(uniform.id);
            const float width = texture ? texture->Width() : 1, height = texture ? texture->Height() : 1;
            return {1 / width, 1 / height, width, height};
        }
        if (uniform.id == kLightmapTilingId) return mCall.lightmapScaleOffset;
        if (uniform.id == kBonesPerVertexId) return {static_cast<float>(mCall.bonesPerVertex), 0, 0, 0};
        const Vector4* vector = Find<Vector4>(uniform.id);
        return vector ? *vector : uniform.fallback;
    }

private:
    // Only referred to, so a ValueSource must not outlive its call.
    const DrawCall& mCall;
    Shared<ShaderValues> mGlobals = Shader::Globals();
};

void SetNumbers(const Uniform& uniform, const ValueSource& values) {
    if (uniform.glType == GL_FLOAT_MAT4) {
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, values.MatrixOf(uniform.id).m.data());
        return;
    }
    // Only an array takes a list; a lone vec4 goes on to VectorOf. A list of ten fills an array of
    // eight with its first eight, and a shorter list leaves the remaining elements as the program
    // last held them.
    if (uniform.glType == GL_FLOAT_VEC4 && uniform.count > 1) {
        const auto* list = values.Find<List<Vector4>>(uniform.id);
        if (!list || list->IsEmpty()) return;
        glUniform4fv(uniform.location, std::min(list->Count(), uniform.count), &list->data()->x);
        return;
    }
    // Narrower uniforms take the leading components, so a plain float is the x of its vector.
    const Vector4 v = values.VectorOf(uniform);
    switch (uniform.glType) {
        case GL_FLOAT:
            return glUniform1f(uniform.location, v.x);
        case GL_FLOAT_VEC2:
            return glUniform2f(uniform.location, v.x, v.y);
        case GL_FLOAT_VEC3:
            return glUniform3f(uniform.location, v.x, v.y, v.z);
        case GL_FLOAT_VEC4:
            return glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
    }
}

}  // namespace

std::optional<std::string> Gpu::Build(ShaderDefinition& shader, ShaderPass& pass, uint32_t keywords) {
    ShaderProgram& program = pass.programs[keywords];
    // Built before: the same answer, so that a shader that failed once keeps failing for RequireCompiles too.
    if (!program.object.Ensure(GpuObject::Kind::Program)) {
        return program.linked ? std::nullopt : std::optional<std::string>(program.failure);
    }

    // Noted before the outcome is known: a failed compile also uses up the frame's turn in
    // CompileAhead.
    mCompiledFrame = Time::FrameCount();
    std::string body;
    // Bit i stands for the shader's keyword i, so keywords of 5 define the first and the third.
    for (size_t index = 0; index < shader.keywords.size(); ++index) {
        if (keywords >> index & 1) body += fmt::format("#define {}\n", shader.keywords[index].name);
    }
    // The line count starts again after the prelude, so that the compiler's complaints count from
    // the shader's shared source.
    body +=
        fmt::format("{}\n#line 1\n{}{}", *BuiltInShaderFiles().Find(kShaderPrelude), shader.sharedSource, pass.source);

    const std::optional<std::string> failure = Link(program.object.Name(), body);
    program.linked = !failure;
    if (failure) {
        program.failure = fmt::format("{}: the shader does not compile: {}", shader.path, *failure);
        return program.failure;
    }
    program.uniforms = UniformsOf(program.object.Name());
    return std::nullopt;
}

// However many passes and variants fail, a shader's failure is logged once. The first call for a
// variant also queues those with one more of the ahead keywords: with ahead 0b110 and keywords
// 0b010, only 0b110 is queued.
ShaderProgram& Gpu::Compile(ShaderDefinition& shader, ShaderPass& pass, uint32_t keywords) {
    const std::optional<std::string> failure = Build(shader, pass, keywords);
    if (failure && !std::exchange(shader.failureLogged, true)) Log::Error("{}", *failure);
    if (!std::exchange(pass.programs[keywords].aheadDue, true)) {
        // After the highest bit the shift gives 0, which is what ends the loop when `ahead` uses
        // that bit.
        for (uint32_t bit = 1; bit != 0 && bit <= shader.ahead; bit <<= 1) {
            if ((shader.ahead & bit) && !(keywords & bit)) pass.ahead.push_back(keywords | bit);
        }
    }
    return pass.programs[keywords];
}

void Gpu::CompileAhead(ShaderDefinition& shader, ShaderPass& pass) {
    // Drops variants that a draw has reached since they were queued. `contains` goes first because
    // indexing would add an entry for a program that nobody has made.
    while (!pass.ahead.empty() && pass.programs.contains(pass.ahead.back()) &&
           pass.programs[pass.ahead.back()].aheadDue) {
        pass.ahead.pop_back();
    }
    if (pass.ahead.empty() || mCompiledFrame == Time::FrameCount()) return;
    const uint32_t keywords = pass.ahead.back();
    pass.ahead.pop_back();
    // Its own variants with a second such keyword wait for their first draw.
    pass.programs[keywords].aheadDue = true;
    const std::optional<std::string> failure = Build(shader, pass, keywords);
    if (failure && !std::exchange(shader.failureLogged, true)) Log::Error("{}", *failure);
}

// Must choose as SetUniforms does for a plain 2D sampler: no texture, or a cube in its place,
// becomes white.
bool Gpu::SamplesWhiteMainTexture(const DrawCall& call) {
    const Texture* texture = ValueSource(call).TextureOf(kMainTextureId);
    return !texture || texture == Texture::White().Get() || texture->IsCube();
}

// GL sets uniforms on the program in use, so `program` has to be that one. Its samplers take
// texture units in the order of the list, from 0.
void Gpu::SetUniforms(const DrawCall& call, const ShaderProgram& program) {
    const ValueSource values(call);
    int unit = 0;
    for (const Uniform& uniform : program.uniforms) {
        const bool cube = uniform.glType == GL_SAMPLER_CUBE, shadow = uniform.glType == GL_SAMPLER_2D_SHADOW;
        if (!cube && !shadow && uniform.glType != GL_SAMPLER_2D) {
            SetNumbers(uniform, values);
            continue;
        }
        // Comes before the texture is prepared, since binding, uploading and sampling settings all
        // act on the active unit.
        glActiveTexture(GL_TEXTURE0 + unit);
        glUniform1i(uniform.location, unit++);
        if (shadow) {
            if (call.shadowMap) BindShadowMap(*call.shadowMap);
        } else if (Texture* texture = values.TextureOf(uniform.id); texture && texture->IsCube() == cube) {
            Prepare(*texture);
        } else {
            // A missing texture, or one of the wrong shape for the sampler, is replaced by white
            // of the right shape.
            Prepare(cube ? *mWhiteCube : *Texture::White());
        }
    }
}

}  // namespace kage
