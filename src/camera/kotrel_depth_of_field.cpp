/*
 * Draws depth of field by blurring a reduced copy of the picture and letting the shader's second
 * pass combine it with the sharp source by focal distance. Enabling asks the camera for depth and
 * builds the material, and disabling undoes both. The fade methods only set a start distance, a
 * step and flags; OnFrame then moves the distance, so a fade advances only while the component is
 * enabled.
 */
#include "camera/kotrel_depth_of_field.h"

#include "camera/image_effect_sizes.h"
#include "camera/screen_effect_shader.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphics.h"

namespace kage {
namespace {

constexpr int kDepthFlag = static_cast<int>(DepthTextureMode::Depth);

}  // namespace

void KotrelDepthOfField::OnEnabled() {
    mCamera = GetComponent<Camera>();
    // Sets the depth bit alone and leaves the camera's other depth modes as they are.
    if (mCamera) mCamera->depthTextureMode |= kDepthFlag;
    mat = ScreenEffectShader::MakeMaterial(kShader);
}

void KotrelDepthOfField::OnDisabled() {
    if (mCamera) mCamera->depthTextureMode &= ~kDepthFlag;
    mCamera = nullptr;
    mat = nullptr;
}

void KotrelDepthOfField::OnFadeInDepthOfField(int frames) {
    mEabled = true;
    focalDistance = kFadeDistance;
    // 0 frames gives an infinite step, which ends the fade on the next frame.
    mFadeInIndex = kFadeDistance / static_cast<float>(frames);
    mFadeIn = true;
}

void KotrelDepthOfField::OnFadeOutDepthOfField(int frames) {
    focalDistance = 0;
    mEabled = true;
    mFadeOutIndex = kFadeDistance / static_cast<float>(frames);
    mFadeOut = true;
}

void KotrelDepthOfField::OnFrame() {
    if (mFadeIn) {
        focalDistance -= mFadeInIndex;
        // At 60 frames the step is 0.5, so 30 reaches exactly 0 on frame 60 and the flag clears on
        // frame 61, when the value falls below 0 and is put back.
        if (focalDistance < 0) {
            focalDistance = 0;
            mFadeIn = false;
        }
    }
    if (mFadeOut) {
        focalDistance += mFadeOutIndex;
        if (focalDistance > kFadeDistance) {
            mFadeOut = false;
            mFadeIn = false;
            mEabled = false;
            // The resting distance has to be set after the fade's own value is finished with, so
            // that the next use does not begin at just over 30.
            focalDistance = kRestingDistance;
            SetEnabled(false);
        }
    }
}

float KotrelDepthOfField::FocalFraction(const Camera& camera, float distance) {
    const float nearPlane = camera.nearClipPlane, farPlane = camera.farClipPlane;
    // std::clamp needs its lower bound no greater than its upper one, and the division below needs
    // a range that is not zero. The negated test turns away NaN planes as well.
    if (!(farPlane > nearPlane)) return 0;
    const float focal = std::clamp(distance, nearPlane, farPlane);
    // With planes at 1 and 101 and a distance of 31, the point lies 30 units ahead of the camera
    // and the result is 30 / 100 = 0.3.
    const Vector3 point = camera.Transform()->Position() + camera.Transform()->Forward() * (focal - nearPlane);
    return camera.WorldToViewportPoint(point).z / (farPlane - nearPlane);
}

void KotrelDepthOfField::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // An inactive effect passes the picture on, never a frame left unwritten.
    if (!mEabled || !mat) return Graphics::Blit(source, destination);
    if (!mCamera) mCamera = GetComponent<Camera>();
    if (!mCamera) return Graphics::Blit(source, destination);
    const int width = ShiftedSide(source->Width(), downSample), height = ShiftedSide(source->Height(), downSample);
    const Shared<RenderTexture> a = RenderTexture::GetTemporary(width, height, 0, 1, source->ColorFormat());
    const Shared<RenderTexture> b = RenderTexture::GetTemporary(width, height, 0, 1, source->ColorFormat());
    Graphics::Blit(source, a);
    const float scale = static_cast<float>(sampleScale);
    mat->SetVector("_offset", {0, scale, 0, 0});
    // The first pass blurs along y from a into b and the second along x back into a, so a ends up
    // holding the full blur.
    Graphics::Blit(a, b, mat, 0);
    mat->SetVector("_offset", {scale, 0, 0, 0});
    Graphics::Blit(b, a, mat, 0);
    mat->SetTexture("_BlurTex", a);
    mat->SetFloat("_focalDistance", FocalFraction(*mCamera, focalDistance));
    mat->SetFloat("_nearBlurScale", nearBlurScale);
    mat->SetFloat("_farBlurScale", farBlurScale);
    Graphics::Blit(source, destination, mat, 1);
    // Released only now, because the last pass still reads a through _BlurTex.
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
}

}  // namespace kage
