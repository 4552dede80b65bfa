/*
 * Draws a radial blur that callers start with a strength, a loss per frame and a duration; each
 * frame lowers the strength, and the render hook blurs with what is left.
 */
#include "camera/vex_radio_blur.h"

#include "camera/camera_manager.h"
#include "camera/screen_effect_shader.h"
#include "engine/render/graphics.h"

namespace kage {

void VexRadioBlur::OnCreated() {
    blurShader = ScreenEffectShader::Find(kShader);
    if (blurShader) blurMat = MakeShared<Material>(blurShader);
    mStayFrame = 0;
    mFrameIndex = 0;
}

void VexRadioBlur::StartBlur(float factor, float speed, int stayFrame) {
    blurFactor = factor;
    mSpeed = speed;
    mStayFrame = stayFrame;
    mFrameIndex = 0;
}

void VexRadioBlur::OnFrame() {
    if (blurFactor > 0) blurFactor -= mSpeed;
    if (mStayFrame == 0) return;
    // With a stay of 3, the third frame brings the counter to 3, clears the strength and closes
    // the blur through the camera manager.
    if (++mFrameIndex >= mStayFrame) {
        blurFactor = 0;
        mFrameIndex = 0;
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CloseRadioBlur();
    }
}

void VexRadioBlur::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // The fade can step below zero, so any factor that is not positive gives a plain copy.
    if (!blurMat || blurFactor <= 0) return Graphics::Blit(source, destination);
    blurMat->SetFloat("_BlurFactor", blurFactor);
    blurMat->SetVector("_BlurCenter", blurCenter);
    Graphics::Blit(source, destination, blurMat);
}

void VexRadioBlur::OnDestroyed() {
    blurShader = nullptr;
    blurMat = nullptr;
}

}  // namespace kage
