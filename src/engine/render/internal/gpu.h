// The only part of the engine that speaks GL.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/internal/draw_call.h"
#include "engine/render/internal/shader_definition.h"

namespace kage {

// The window makes one once its context is current, and destroys it before the context. It uploads textures, meshes
// and programs as they are first drawn.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    // Null when there is no context.
    static Gpu* Current();
    static std::string RendererName();
    static std::string VendorName();
    // Whether the draw's "_MainTex" would be the missing texture's white, which reads as 1 everywhere.
    static bool SamplesWhiteMainTexture(const DrawCall& call);
    // Whether render textures may hold half floats, which GL ES 3.0 draws into only with an extension.
    bool DrawsIntoHalfFloats() const { return mHalfFloatTargets; }
    // Whether a change of the drawn framebuffer first waits for all the drawing before it (BindFramebuffer), and how
    // many times it has. Decided as the context starts; set here only by tests.
    bool FinishesBetweenTargets() const { return mFinishesBetweenTargets; }
    void SetFinishesBetweenTargets(bool on) { mFinishesBetweenTargets = on; }
    uint64_t Finishes() const { return mFinishes; }

    // The caller keeps `target` alive while it draws.
    // With a `box` (in the target's pixels), its clears and draws touch nothing outside it.
    void SetTarget(RenderTexture& target, const Rect& viewport, std::optional<Rect> box = {});
    void SetView(const ViewUniforms& view);
    // Within the viewport. The stencil goes with the depth.
    void Clear(std::optional<Color> color, bool depth);
    // Makes the pass's program for these keywords, unless it has been made. Returns the complaint if that fails.
    std::optional<std::string> Build(ShaderDefinition& shader, ShaderPass& pass, uint32_t keywords);
    // False if the pass does not compile.
    bool Draw(const DrawCall& call, ShaderDefinition& shader, ShaderPass& pass);

    void Read(RenderTexture& source, std::span<uint8_t> rgba);
    // Stretches `picture` over the window's own framebuffer.
    void Show(RenderTexture& picture, int width, int height);

private:
    ShaderProgram& Compile(ShaderDefinition& shader, ShaderPass& pass, uint32_t keywords);
    // Compiles one of the pass's variants that are due ahead, unless a program has already been compiled in this
    // frame: the keywords that play turns on then find their program made, one frame paying for one at a time.
    void CompileAhead(ShaderDefinition& shader, ShaderPass& pass);
    void SetUniforms(const DrawCall& call, const ShaderProgram& program);
    void SetState(const DrawCall& call, PassState state);
    // Within the target's box, if it has one.
    void SetScissor(std::optional<Rect> scissor);
    // Whatever the box: for work on a whole target.
    static void SetWholeScissor(std::optional<Rect> scissor);

    // Each of these leaves the object bound.
    void Prepare(Mesh& mesh);
    void Prepare(Texture& texture);
    void Upload(Texture& texture);
    void BindShadowMap(RenderTexture& map);
    void BindDepth(DepthTexture& depth);

    // These change which framebuffer is bound.
    void Create(RenderTexture& target);
    void Resolve(RenderTexture& target);
    // Every framebuffer is bound through here. `target` is GL_FRAMEBUFFER, GL_READ_FRAMEBUFFER or GL_DRAW_FRAMEBUFFER.
    void BindFramebuffer(uint32_t target, uint32_t framebuffer);

    GpuObject mViewBuffer;
    GpuObject mBoneBuffer;
    // What the bone buffer holds: the sub-meshes of one skinned renderer are drawn one after another with the same
    // bones, which need reach the driver only once.
    std::vector<Matrix4x4> mStreamedBones;
    Shared<Texture> mWhiteCube;
    uint32_t mFramebuffer = 0;
    Rect mViewport{};
    // What the target's clears and draws keep within, in its pixels; from SetTarget.
    std::optional<Rect> mBox;
    // What GL has been told, if that is known.
    std::optional<PassState> mState;
    // The keyword of the bound view's fog mode, or none.
    uint32_t mFogKeyword = 0;
    // The frame in which a program was last compiled.
    int mCompiledFrame = -1;
    bool mHalfFloatTargets = false;
    bool mFinishesBetweenTargets = false;
    uint64_t mFinishes = 0;
};

// Where the uniform blocks of prelude.glsl are bound.
inline constexpr uint32_t kViewBinding = 0, kBonesBinding = 1;

}  // namespace kage
