/*
 * Keeps a pool of temporary render textures and manages the GPU storage behind each texture. A
 * texture leaves the pool in GetTemporary and enters it through ReleaseTemporary, stamped with the
 * frame by which gTrim later drops it. Resize ends in Release, which also marks anything derived
 * from the old pixels as stale.
 */
#include "engine/render/render_texture.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/internal/painter.h"

namespace kage {
namespace {

constexpr int kFramesKeptInPool = 15;

struct Pooled {
    Shared<RenderTexture> texture;
    int frameReleased = 0;
};
List<Pooled> gPool;

const FrameSystem gTrim(FramePhase::Present, [] {
    // Released in frame 100, a texture stays through frame 115 and goes in frame 116.
    gPool.RemoveIf([](const Pooled& entry) { return Time::FrameCount() - entry.frameReleased > kFramesKeptInPool; });
});
const FrameSystem gReset(FramePhase::Shutdown, [] { gPool.Clear(); });

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, int samples, RenderTextureFormat format)
    : Texture(width, height, WithoutPixels{}),
      mDepthBits(depthBits),
      mSamples(std::max(samples, 1)),
      mColorFormat(format == RenderTextureFormat::ARGB32 ? RenderTextureFormat::Default : format) {
    wrap = TextureWrap::Clamp;
}

Shared<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, int samples,
                                                  RenderTextureFormat format) {
    // The constructor stores ARGB32 as Default, so without the same step here such a request would
    // never match.
    if (format == RenderTextureFormat::ARGB32) format = RenderTextureFormat::Default;
    const int index = gPool.FindIndex([&](const Pooled& entry) {
        const RenderTexture& pooled = *entry.texture;
        // A width of 0 matches a pooled texture 1 wide, and 0 samples match 1, but depthBits must
        // be equal: 16 does not match 24.
        return pooled.Width() == std::clamp(width, 1, kLargestSide) &&
               pooled.Height() == std::clamp(height, 1, kLargestSide) && pooled.mDepthBits == depthBits &&
               pooled.mSamples == std::max(samples, 1) && pooled.mColorFormat == format;
    });
    if (index < 0) return MakeShared<RenderTexture>(width, height, depthBits, samples, format);
    // Leaving the pool keeps it from being handed out twice. Its last user may have changed filter
    // and wrap, so both are set back.
    const Shared<RenderTexture> texture = gPool.RemoveAt(index).texture;
    texture->filter = TextureFilter::Bilinear;
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

void RenderTexture::ReleaseTemporary(Shared<RenderTexture> texture) {
    // A second release of the same texture is ignored, or two later callers could be given it at
    // once.
    if (!texture || gPool.FindIndex([&](const Pooled& entry) { return entry.texture == texture; }) >= 0) return;
    gPool.Add({std::move(texture), Time::FrameCount()});
}

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
    if (format != RenderTextureFormat::ARGBHalf) return true;
    const Gpu* gpu = Gpu::Current();
    return gpu && gpu->DrawsIntoHalfFloats();
}

// The base reads `owner` before mOwner takes it, because bases are initialised ahead of members.
DepthTexture::DepthTexture(Shared<RenderTexture> owner)
    : Texture(owner ? owner->Width() : 1, owner ? owner->Height() : 1, WithoutPixels{}), mOwner(std::move(owner)) {
    filter = TextureFilter::Point;
    wrap = TextureWrap::Clamp;
}

void RenderTexture::Resize(int width, int height) {
    SetSize(width, height);
    Release();
}

void RenderTexture::Release() {
    Changed();
    // The remembered clear describes the old storage; kept, it could make a needed clear of the
    // new storage look redundant.
    mCleared.reset();
    for (GpuObject* object : {&mFramebuffer, &mSampledFramebuffer, &mSampledColor, &mDepth, &mImage}) object->Reset();
}

Shared<Texture> RenderTexture::ReadBack() {
    const auto copy = MakeShared<Texture>(Width(), Height());
    painter::SettleFor(*this);
    if (Gpu* gpu = Gpu::Current()) gpu->Read(*this, copy->EditPixels());
    return copy;
}

}  // namespace kage
