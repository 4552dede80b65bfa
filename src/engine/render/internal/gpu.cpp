#include "engine/render/internal/gpu.h"

#include <cstdlib>
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/render/graphics.h"

namespace kage {
namespace {

Gpu* gCurrent = nullptr;
// Counts the contexts there have been, so that an object of an earlier one is never mistaken for a live one.
uint32_t gContextNumber = 0;

// In the order of BlendFactor.
constexpr GLenum kBlendFactors[] = {GL_ZERO,      GL_ONE,
                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// NaN gives 0.
int ToPixel(float coordinate) {
    return coordinate > 0 ? static_cast<int>(std::min(coordinate + 0.5f, 2.0f * Texture::kLargestSide)) : 0;
}

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    const int left = ToPixel(box.x), bottom = ToPixel(box.y);
    set(left, bottom, std::max(ToPixel(box.x + box.width) - left, 0),
        std::max(ToPixel(box.y + box.height) - bottom, 0));
}

bool Mirrors(const Matrix4x4& matrix) {
    const Vector3 z = Vector3::Cross(matrix.MultiplyVector({1, 0, 0}), matrix.MultiplyVector({0, 1, 0}));
    return Vector3::Dot(z, matrix.MultiplyVector({0, 0, 1})) < 0;
}

// The keyword of the fog mode in a view's fog parameters, whose x is 0 for no fog and 1 + the `FogMode` otherwise.
uint32_t FogKeyword(const ViewUniforms& view) {
    const float mode = view.fogParams.x;
    if (mode < 0.5f) return 0;
    if (mode < 1.5f) return ShaderDefinition::kFogLinear;
    return mode < 2.5f ? ShaderDefinition::kFogExponential : ShaderDefinition::kFogExponentialSquared;
}

uint32_t KeywordsOf(const DrawCall& call, const ShaderDefinition& shader, uint32_t fog) {
    uint32_t bits = fog;
    if (!call.bones.empty()) bits |= ShaderDefinition::kSkinned;
    if (call.lightmap) bits |= ShaderDefinition::kLightmap;
    if (call.shadowMap) bits |= ShaderDefinition::kShadows;
    if (call.stencil != StencilUse::Inside) bits |= ShaderDefinition::kMask;
    if (shader.readsWhiteMainTexture && Gpu::SamplesWhiteMainTexture(call)) bits |= ShaderDefinition::kWhiteMainTexture;

    const Shared<ShaderValues> globals = Shader::Globals();
    for (size_t index = ShaderDefinition::kEngineKeywords; index < shader.keywords.size(); ++index) {
        const int id = shader.keywords[index].id;
        const bool on = call.material->IsKeywordEnabled(id) || globals->IsKeywordEnabled(id) ||
                        (call.block && call.block->IsKeywordEnabled(id));
        if (on) bits |= 1u << index;
    }
    return bits;
}

void ApplyState(const PassState& state) {
    const bool blends = state.source != BlendFactor::One || state.destination != BlendFactor::Zero;
    Enable(GL_BLEND, blends);
    // Alpha adds up as coverage does, so that a picture drawn into a texture can be laid over another.
    glBlendFuncSeparate(kBlendFactors[static_cast<int>(state.source)],
                        kBlendFactors[static_cast<int>(state.destination)], GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Enable(GL_CULL_FACE, state.cull != CullFace::Off);
    glCullFace(state.cull == CullFace::Front ? GL_FRONT : GL_BACK);
    // A test that always passes and writes nothing is no test, and the driver then need not touch the depth at all.
    Enable(GL_DEPTH_TEST, state.depthTest != DepthTest::Always || state.depthWrite);
    glDepthFunc(GL_NEVER + static_cast<GLenum>(state.depthTest));
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
    Enable(GL_POLYGON_OFFSET_FILL, state.offsetFactor != 0 || state.offsetUnits != 0);
    glPolygonOffset(state.offsetFactor, state.offsetUnits);
}

void ApplyStencil(StencilUse use, int depth) {
    Enable(GL_STENCIL_TEST, use != StencilUse::Inside || depth > 0);
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, use == StencilUse::Push ? GL_INCR : use == StencilUse::Pop ? GL_DECR : GL_KEEP);
}

// A fresh store each time, so that the driver need not wait for the draws that read the last one.
void Stream(const GpuObject& buffer, uint32_t binding, size_t blockSize, const void* data, size_t size) {
    glBindBufferBase(GL_UNIFORM_BUFFER, binding, buffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(blockSize), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(std::min(size, blockSize)), data);
}

std::string GlText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

// Mesa's software rasteriser with its drawing threads (LP_NUM_THREADS unset, or not 0) frees a scene's fence while the
// last thread to signal it may still hold the fence's lock: at the first clear or draw into a new target it takes a
// scene whose fence reads as signalled without locking it, and that thread's unlock then writes into the freed block,
// which can corrupt the heap. A glFinish waits for each fence under its lock, so that every signaller has left it.
bool FenceFreedWhileHeld() {
    const char* threads = std::getenv("LP_NUM_THREADS");
    return GlText(GL_RENDERER).find("llvmpipe") != std::string::npos && !(threads && std::string_view(threads) == "0");
}

}  // namespace

uint32_t GpuObject::Name() const { return gCurrent && mContext == gContextNumber ? mName : 0; }

bool GpuObject::Ensure(Kind kind) {
    if (Name() != 0) return false;
    mKind = kind;
    mContext = gContextNumber;
    switch (kind) {
        case Kind::Texture:
            glGenTextures(1, &mName);
            break;
        case Kind::Buffer:
            glGenBuffers(1, &mName);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &mName);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &mName);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &mName);
            break;
        case Kind::Program:
            mName = glCreateProgram();
            break;
    }
    return true;
}

void GpuObject::Reset() {
    if (mName != 0 && Name() != 0) {
        switch (mKind) {
            case Kind::Texture:
                glDeleteTextures(1, &mName);
                break;
            case Kind::Buffer:
                glDeleteBuffers(1, &mName);
                break;
            case Kind::VertexArray:
                glDeleteVertexArrays(1, &mName);
                break;
            case Kind::Framebuffer:
                glDeleteFramebuffers(1, &mName);
                break;
            case Kind::Renderbuffer:
                glDeleteRenderbuffers(1, &mName);
                break;
            case Kind::Program:
                glDeleteProgram(mName);
                break;
        }
    }
    mName = 0;
}

Gpu::Gpu() : mWhiteCube(Texture::Cube(List<Shared<Texture>>::Filled(6, Texture::White()))) {
    gCurrent = this;
    ++gContextNumber;
    mViewBuffer.Ensure(GpuObject::Kind::Buffer);
    mBoneBuffer.Ensure(GpuObject::Kind::Buffer);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    mFinishesBetweenTargets = FenceFreedWhileHeld();
    GLint extensions = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint index = 0; index < extensions; ++index) {
        const std::string_view name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
        if (name == "GL_EXT_color_buffer_half_float" || name == "GL_EXT_color_buffer_float") mHalfFloatTargets = true;
    }
}

Gpu::~Gpu() { gCurrent = nullptr; }

Gpu* Gpu::Current() { return gCurrent; }
std::string Gpu::RendererName() { return GlText(GL_RENDERER); }
std::string Gpu::VendorName() { return GlText(GL_VENDOR); }

void Gpu::SetTarget(RenderTexture& target, const Rect& viewport, std::optional<Rect> box) {
    Create(target);
    target.mUnresolved = target.mSampledFramebuffer.Name() != 0;
    mFramebuffer = (target.mUnresolved ? target.mSampledFramebuffer : target.mFramebuffer).Name();
    mViewport = viewport;
    mBox = box;
    BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    SetBox(&glViewport, viewport);
}

void Gpu::SetView(const ViewUniforms& view) {
    Stream(mViewBuffer, kViewBinding, sizeof view, &view, sizeof view);
    mFogKeyword = FogKeyword(view);
}

void Gpu::SetScissor(std::optional<Rect> scissor) {
    if (mBox) {
        // Outside both is outside the box; an empty scissor draws nothing.
        const Rect box = *mBox, within = scissor.value_or(box);
        const Vector2 low = Vector2::Max(box.Min(), within.Min()), high = Vector2::Min(box.Max(), within.Max());
        scissor = Rect::MinMax(low, Vector2::Max(low, high));
    }
    SetWholeScissor(scissor);
}

void Gpu::SetWholeScissor(std::optional<Rect> scissor) {
    Enable(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) SetBox(&glScissor, *scissor);
}

void Gpu::Clear(std::optional<Color> color, bool depth) {
    ApplyState(mState.emplace());
    SetScissor(mViewport);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void Gpu::SetState(const DrawCall& call, PassState state) {
    if (state.blendByQueue && call.material->Queue() > RenderQueue::LastOpaque) {
        state.source = BlendFactor::SrcAlpha;
        state.destination = BlendFactor::OneMinusSrcAlpha;
        state.depthWrite = false;
    }
    if (call.material->doubleSided) state.cull = CullFace::Off;
    if (call.ignoreDepth) state.depthTest = DepthTest::Always;
    if (call.stencil != StencilUse::Inside) state.colorWrite = state.depthWrite = false;
    if (mState != state) ApplyState(mState.emplace(state));

    const bool mirrored = Mirrors(call.toWorld) != Graphics::InvertCulling();
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    ApplyStencil(call.stencil, call.stencilDepth);
    SetScissor(call.scissor);
}

bool Gpu::Draw(const DrawCall& call, ShaderDefinition& shader, ShaderPass& pass) {
    CompileAhead(shader, pass);
    const ShaderProgram& program = Compile(shader, pass, KeywordsOf(call, shader, mFogKeyword));
    if (!program.linked) return false;
    Prepare(*call.mesh);
    // The sub-meshes lie one after another in the index buffer.
    Mesh::IndexRange range = call.mesh->mUploadedRanges.Get(call.subMesh);
    for (int index = call.subMesh + 1; index < call.subMesh + call.subMeshCount; ++index) {
        range.count += call.mesh->mUploadedRanges.Get(index).count;
    }
    if (range.count == 0) return true;

    glUseProgram(program.object.Name());
    SetUniforms(call, program);
    // A draw without bones compares nothing: an empty span's data may be null, which memcmp may not be given.
    const bool newBones =
        !call.bones.empty() && (call.bones.size() != mStreamedBones.size() ||
                                std::memcmp(call.bones.data(), mStreamedBones.data(), call.bones.size_bytes()) != 0);
    if (newBones) {
        Stream(mBoneBuffer, kBonesBinding, Mesh::kMostBones * sizeof(Matrix4x4), call.bones.data(),
               call.bones.size_bytes());
        mStreamedBones.assign(call.bones.begin(), call.bones.end());
    }
    SetState(call, pass.state);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.first * sizeof(uint32_t)));
    return true;
}

void Gpu::Read(RenderTexture& source, std::span<uint8_t> rgba) {
    Resolve(source);
    BindFramebuffer(GL_FRAMEBUFFER, source.mFramebuffer.Name());
    if (source.mColorFormat != RenderTextureFormat::ARGBHalf) {
        glReadPixels(0, 0, source.Width(), source.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return;
    }
    // Half floats are read as floats, which every float target allows, and clamped into bytes.
    std::vector<float> values(rgba.size());
    glReadPixels(0, 0, source.Width(), source.Height(), GL_RGBA, GL_FLOAT, values.data());
    for (size_t index = 0; index < rgba.size(); ++index) {
        rgba[index] = static_cast<uint8_t>(std::lround(std::clamp(values[index], 0.0f, 1.0f) * 255));
    }
}

void Gpu::Show(RenderTexture& picture, int width, int height) {
    Resolve(picture);
    SetWholeScissor(std::nullopt);
    BindFramebuffer(GL_READ_FRAMEBUFFER, picture.mFramebuffer.Name());
    BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Gpu::BindFramebuffer(uint32_t target, uint32_t framebuffer) {
    // Asked of GL, which also knows of a bound framebuffer deleted, and so of its name made again.
    if (mFinishesBetweenTargets && target != GL_READ_FRAMEBUFFER) {
        GLint drawn = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
        if (static_cast<uint32_t>(drawn) != framebuffer) {
            glFinish();
            ++mFinishes;
        }
    }
    glBindFramebuffer(target, framebuffer);
}

}  // namespace kage
