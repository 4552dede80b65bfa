/*
 * Blurs the picture, then blends the blur back over it with a later pass of the same material; if
 * no shader was found at creation, the picture passes through unchanged.
 */
#include "camera/soft_light_effect.h"

#include "camera/kotrel_blur.h"
#include "camera/screen_effect_shader.h"
#include "engine/render/graphics.h"

namespace kage {

void SoftLightEffect::OnCreated() { CurShader = ScreenEffectShader::Find(ShaderName); }

void SoftLightEffect::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!CurShader) return Graphics::Blit(source, destination);
    if (!CurMaterial) CurMaterial = MakeShared<Material>(CurShader);
    const Shared<RenderTexture> blurred =
        Kotrel_Blur::Blur(source, CurMaterial, DownSampleNum, BlurSpreadSize, BlurIterations);
    CurMaterial->SetTexture("_SourceTex", source);
    // The default of 0.7 reaches the shader as 0.35.
    CurMaterial->SetFloat("_BlendFactor", BlendFactor * 0.5f);
    Graphics::Blit(blurred, destination, CurMaterial, 3);
    // Released after the blit, which still reads it.
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace kage
