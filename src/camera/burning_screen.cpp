/*
 * Draws the burn as an image effect over the camera's picture, taking either the live source or a
 * kept screenshot as the picture that burns. Requests to keep or release the screenshot are flags,
 * consumed at the next render. The screenshot is a temporary texture held across frames, so it is
 * given back on release, on replacement and on destruction.
 */
#include "camera/burning_screen.h"

#include "camera/screen_effect_shader.h"
#include "engine/render/graphics.h"

namespace kage {

void BurningScreen::OnCreated() {
    shader = ScreenEffectShader::Find(kShader);
    if (!shader) return SetEnabled(false);
    mtrl = MakeShared<Material>(shader);
}

void BurningScreen::OnDestroyed() {
    shader = nullptr;
    mtrl = nullptr;
    ReleaseScreenshotImmediately();
}

void BurningScreen::ReleaseScreenshotImmediately() {
    RenderTexture::ReleaseTemporary(screenshotRT);
    // Clearing the reference makes the next render fall back to the live source.
    screenshotRT = nullptr;
}

void BurningScreen::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!mtrl || !shader) {
        SetEnabled(false);
        return Graphics::Blit(source, destination);
    }
    // Release is handled before capture, so with both flags set the old screenshot goes and a new
    // one is still taken.
    if (std::exchange(releaseScreenshot, false)) ReleaseScreenshotImmediately();
    if (std::exchange(renderScreenshot, false)) {
        ReleaseScreenshotImmediately();
        screenshotRT = RenderTexture::GetTemporary(source->Width(), source->Height(), 0, 1, source->ColorFormat());
        Graphics::Blit(source, screenshotRT);
    }
    mtrl->SetTexture("_SrcTex", screenshotRT ? screenshotRT : source);
    const float burnt = std::clamp(progress, 0.0f, 1.0f);
    if (type == Type::Type2) {
        mtrl->SetFloat("_Progress2", burnt * 6.5f);
        return Graphics::Blit(source, destination, mtrl, 2);
    }
    const bool upright = vertical > 0;
    mtrl->SetFloat("_LeftOrRight", leftOrRight ? 1.0f : 0.0f);
    // The full range depends on the direction: vertical 1 ends at 3.5, vertical -1 at 3.4, and 0,
    // which counts as not upright, at 2.8.
    mtrl->SetFloat("_Progress", burnt * (vertical * (upright ? 0.7f : -0.6f) + 2.8f));
    mtrl->SetFloat("_Vertical", vertical);
    mtrl->SetVector("_Params", {upright ? 0.7f : 0.35f, 0, 0, 0});
    if (!leftOrRight) return Graphics::Blit(source, destination, mtrl, 0);
    // The second pass reads what the first one wrote, so it needs a texture between them.
    const Shared<RenderTexture> half =
        RenderTexture::GetTemporary(source->Width(), source->Height(), 0, 1, source->ColorFormat());
    Graphics::Blit(source, half, mtrl, 0);
    Graphics::Blit(half, destination, mtrl, 1);
    RenderTexture::ReleaseTemporary(half);
}

}  // namespace kage
