/*
 * Redraws the picture with the shader pass that `type` names, or shows a stored screenshot in its
 * place. RenderScreenshot makes an empty texture and raises doRenderScreenshot; the next picture
 * is drawn in style, copied into the texture, and the flag falls. From then on the copy is shown
 * until ReleaseScreenshot drops it. Without a shader the component switches itself off.
 */
#include "camera/stylized_image_effect.h"

#include "camera/screen_effect_shader.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"

namespace kage {

void StylizedImageEffect::OnCreated() {
    shader = ScreenEffectShader::Find(kShader);
    if (!shader) return SetEnabled(false);
    mtrl = MakeShared<Material>(shader);
    noise = ScreenEffectShader::BuiltInTexture(kNoise);
}

void StylizedImageEffect::OnDestroyed() {
    shader = nullptr;
    mtrl = nullptr;
    noise = nullptr;
    ReleaseScreenshot();
}

void StylizedImageEffect::RenderScreenshot() {
    // An earlier screenshot is dropped first, so a new request takes a fresh picture.
    ReleaseScreenshot();
    screenshotRT = MakeShared<RenderTexture>(Screen::Width(), Screen::Height(), 0, 1, RenderTextureFormat::ARGB32);
    doRenderScreenshot = true;
    SetEnabled(true);
}

void StylizedImageEffect::ReleaseScreenshot() {
    screenshotRT = nullptr;
    doRenderScreenshot = false;
}

void StylizedImageEffect::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!mtrl || !shader) {
        SetEnabled(false);
        return Graphics::Blit(source, destination);
    }
    // While the flag is up the texture exists but has not been filled, so it must not be shown
    // yet.
    if (screenshotRT && !doRenderScreenshot && screenshotRT->IsCreated()) {
        return Graphics::Blit(screenshotRT, destination);
    }
    mtrl->SetFloat("_Blend", blend);
    mtrl->SetTexture("_SrcTex", source);
    mtrl->SetTexture("iChannel1", source);
    mtrl->SetTexture("_NoiseTex", noise);
    // Without a noise texture the size counts as 1, which keeps the divisions below valid.
    const float noiseWidth = noise ? static_cast<float>(noise->Width()) : 1;
    const float noiseHeight = noise ? static_cast<float>(noise->Height()) : 1;
    mtrl->SetVector("_NoiseTexSize", {1 / noiseWidth, 1 / noiseHeight, noiseWidth, noiseHeight});
    mtrl->SetFloat("_Intensity", intensity);
    mtrl->SetFloat("_Grayscale", grayScale ? 1.0f : 0.0f);
    mtrl->SetFloat("_MagicColor", magicColor);
    mtrl->SetFloat("_MagicSensitivity", magicSensitivity);
    mtrl->SetFloat("_MagicGradThresh", magicGradThresh);
    mtrl->SetFloat("_Overlay", overlay ? 1.0f : 0.0f);
    Graphics::Blit(source, destination, mtrl, static_cast<int>(type));
    if (!doRenderScreenshot || !screenshotRT) return;
    doRenderScreenshot = false;
    // The texture was made at screen size, which the picture may not share.
    if (screenshotRT->Width() != source->Width() || screenshotRT->Height() != source->Height()) {
        screenshotRT->Resize(source->Width(), source->Height());
    }
    // Copies the destination rather than the source, so the stored picture has the style in it.
    Graphics::Blit(destination, screenshotRT);
}

}  // namespace kage
