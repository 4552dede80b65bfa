#include "camera/vex_gassion_blur.h"

#include "camera/screen_effect_shader.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace kage {

void VexGassionBlur::OnFirstFrame() {
    blurShader = ScreenEffectShader::Find(kShader);
    if (blurShader) blurMat = MakeShared<Material>(blurShader);
}

void VexGassionBlur::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!blurMat) return Graphics::Blit(source, destination);
    // The first pass goes through a texture of its own: a draw may not read the texture that it writes.
    const Shared<RenderTexture> between = RenderTexture::GetTemporary(source->Width(), source->Height());
    blurMat->SetVector("offsets", {0, onePixelWidth, 0, 0});
    Graphics::Blit(source, between, blurMat);
    blurMat->SetVector("offsets", {onePixelHeight, 0, 0, 0});
    Graphics::Blit(between, destination, blurMat);
    RenderTexture::ReleaseTemporary(between);
}

}  // namespace kage
