/*
 * Blurs the camera's picture through a chain of small temporary textures and copies the result to
 * the destination. The settings live in statics shared by all instances: the first frame publishes
 * an instance's own values there, and every later frame copies the statics back over its fields.
 * To change a running blur, write the statics, because a value put in a field lasts only until the
 * next OnFrame.
 */
#include "camera/kotrel_blur.h"

#include "camera/image_effect_sizes.h"
#include "camera/screen_effect_shader.h"
#include "engine/render/graphics.h"
#include "engine/render/shader.h"

namespace kage {

Shared<RenderTexture> Kotrel_Blur::Blur(const Shared<RenderTexture>& source, const Shared<Material>& material,
                                        int downSampleNum, float spread, int iterations) {
    const float widthMod = ShiftFactor(downSampleNum);
    // With a shift of 2 and a spread of 3 the factor is 0.25, so this pass gets 0.75 and the
    // rounds below get 0.75, 1.75 and 2.75.
    material->SetFloat("_DownSampleValue", spread * widthMod);
    source->filter = TextureFilter::Bilinear;
    const int width = ShiftedSide(source->Width(), downSampleNum);
    const int height = ShiftedSide(source->Height(), downSampleNum);
    const RenderTextureFormat format = source->ColorFormat();
    Shared<RenderTexture> a = RenderTexture::GetTemporary(width, height, 0, 1, format);
    a->filter = TextureFilter::Bilinear;
    Graphics::Blit(source, a, material, 0);
    for (int round = 0; round < iterations; ++round) {
        material->SetFloat("_DownSampleValue", static_cast<float>(round) + widthMod * spread);
        const Shared<RenderTexture> b = RenderTexture::GetTemporary(width, height, 0, 1, format);
        Graphics::Blit(a, b, material, 1);
        // Each texture goes back as soon as the next pass has read it, so the loop holds at most
        // two at a time. With 0 iterations the result is the down-sampled copy from pass 0.
        RenderTexture::ReleaseTemporary(a);
        a = RenderTexture::GetTemporary(width, height, 0, 1, format);
        Graphics::Blit(b, a, material, 2);
        RenderTexture::ReleaseTemporary(b);
    }
    return a;
}

void Kotrel_Blur::OnCreated() { CurShader = ScreenEffectShader::Find(ShaderName); }

void Kotrel_Blur::OnFirstFrame() {
    ChangeValue = DownSampleNum;
    ChangeValue2 = BlurSpreadSize;
    ChangeValue3 = BlurIterations;
}

void Kotrel_Blur::OnFrame() {
    DownSampleNum = ChangeValue;
    BlurSpreadSize = ChangeValue2;
    BlurIterations = ChangeValue3;
}

void Kotrel_Blur::OnDisabled() { CurMaterial = nullptr; }

void Kotrel_Blur::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!CurShader) return Graphics::Blit(source, destination);
    // Built on the first draw, and again after OnDisabled has dropped it.
    if (!CurMaterial) CurMaterial = MakeShared<Material>(CurShader);
    const Shared<RenderTexture> blurred = Blur(source, CurMaterial, DownSampleNum, BlurSpreadSize, BlurIterations);
    Graphics::Blit(blurred, destination);
    RenderTexture::ReleaseTemporary(blurred);
}

}  // namespace kage
