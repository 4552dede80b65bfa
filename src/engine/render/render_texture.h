// A texture that cameras draw into.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/texture.h"

namespace kage {

namespace painter {
struct Contents;
}

// How a render texture stores its colour. Default is 8-bit RGBA, which every device draws into; Half needs a device
// that can draw into half floats (SupportsFormat), and a texture asked for in a format that the device lacks gets
// 8-bit RGBA.
enum class RenderTextureFormat { Default, ARGB32, ARGBHalf, R8 };

// Its pixels live on the GPU alone: ReadBack fetches them.
class RenderTexture final : public Texture {
public:
    // Any `depthBits` above 0 gives it a 24-bit depth buffer and a stencil.
    RenderTexture(int width, int height, int depthBits = 24, int samples = 1,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    // From a pool, with whatever picture it last held. What lies unused in the pool for some frames is freed.
    static Shared<RenderTexture> GetTemporary(int width, int height, int depthBits = 0, int samples = 1,
                                              RenderTextureFormat format = RenderTextureFormat::Default);
    static void ReleaseTemporary(Shared<RenderTexture> texture);
    // Whether the device draws into that format; without a GL context, only the 8-bit ones.
    static bool SupportsFormat(RenderTextureFormat format);

    PROPERTY int DepthBits() const { return mDepthBits; }
    PROPERTY int Samples() const { return mSamples; }
    PROPERTY RenderTextureFormat ColorFormat() const { return mColorFormat; }

    void Resize(int width, int height) override;
    // Frees the GPU's storage, which comes back, cleared, at the next use.
    void Release();
    PROPERTY bool IsCreated() const { return mFramebuffer.Name() != 0; }
    // Transparent black when there is no GL context.
    Shared<Texture> ReadBack();
    // Taken anew, and unlike any other render texture's, at every clear, draw and loss of storage that may change its
    // pixels: while it stays the same, so do they, and whatever was worked out from them holds.
    NO_SCRIPT uint64_t Changes() const { return mChanges; }

private:
    friend class Gpu;
    friend struct painter::Contents;

    // A clear of a part of it (a viewport, within a box if there was one) after which nothing has drawn into it: the
    // same clear again would change nothing.
    struct Cleared {
        Rect viewport;
        std::optional<Rect> box;
        std::optional<Color> color;
        bool depth = false;
    };

    void Changed() { mChanges = ++sLastChange; }

    static inline uint64_t sLastChange = 0;

    int mDepthBits;
    int mSamples;
    RenderTextureFormat mColorFormat;
    GpuObject mFramebuffer;
    GpuObject mDepth;
    // With several samples, drawing goes here and is resolved into the image before that is read.
    GpuObject mSampledFramebuffer;
    GpuObject mSampledColor;
    bool mUnresolved = false;
    uint64_t mChanges = ++sLastChange;
    std::optional<Cleared> mCleared;
};

// The depth buffer of a render texture without several samples, sampled as a texture: red holds the depth from 0 at the
// near plane to 1 at the far one, as the projection left it. It holds its texture, which must not be the target of the
// draw that samples it.
class DepthTexture final : public Texture {
public:
    explicit DepthTexture(Shared<RenderTexture> owner);
    PROPERTY Shared<RenderTexture> Owner() const { return mOwner; }

private:
    Shared<RenderTexture> mOwner;
};

}  // namespace kage
