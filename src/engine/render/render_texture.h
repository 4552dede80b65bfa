// A texture that cameras draw into.
#pragma once

#include "engine/render/texture.h"

namespace kage {

// Its pixels live on the GPU alone: ReadBack fetches them.
class RenderTexture final : public Texture {
public:
    // Any `depthBits` above 0 gives it a 24-bit depth buffer and a stencil.
    RenderTexture(int width, int height, int depthBits = 24, int samples = 1);

    // From a pool, with whatever picture it last held. What lies unused in the pool for some frames is freed.
    static Shared<RenderTexture> GetTemporary(int width, int height, int depthBits = 0, int samples = 1);
    static void ReleaseTemporary(Shared<RenderTexture> texture);

    PROPERTY int DepthBits() const { return mDepthBits; }
    PROPERTY int Samples() const { return mSamples; }

    void Resize(int width, int height) override;
    // Frees the GPU's storage, which comes back, cleared, at the next use.
    void Release();
    PROPERTY bool IsCreated() const { return mFramebuffer.Name() != 0; }
    // Transparent black when there is no GL context.
    Shared<Texture> ReadBack();

private:
    friend class Gpu;

    int mDepthBits;
    int mSamples;
    GpuObject mFramebuffer;
    GpuObject mDepth;
    // With several samples, drawing goes here and is resolved into the image before that is read.
    GpuObject mSampledFramebuffer;
    GpuObject mSampledColor;
    bool mUnresolved = false;
};

}  // namespace kage
