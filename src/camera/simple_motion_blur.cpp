/*
 * Blends each picture into accumulationTexture and shows that texture, so the trail is what
 * earlier pictures left in it. The camera's travel since the last picture, measured from wPos,
 * gives a factor that first coarsens the trail and, when larger, halves the new picture too.
 * Disabling drops the texture, and the next picture starts a new trail.
 */
#include "camera/simple_motion_blur.h"

#include "camera/screen_effect_shader.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphics.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

// More than any side can be divided by: a teleport softens to a pixel and no further.
constexpr float kLargestFactor = 1 << 14;

}  // namespace

int SimpleMotionBlur::TravelFactor(float travel, int enhanceValue) {
    const float factor = travel * static_cast<float>(enhanceValue) + 1;
    // Written as a negation so that a NaN ends here as well as a negative enhanceValue. A travel
    // of 0.3 at strength 5 gives 2.5, cut to 2.
    if (!(factor >= 1)) return 1;
    return static_cast<int>(std::min(factor, kLargestFactor));
}

// Without this the first picture would measure its travel from wPos's initial value.
void SimpleMotionBlur::OnFirstFrame() { wPos = Transform()->Position(); }

void SimpleMotionBlur::OnDisabled() {
    accumulationTexture = nullptr;
    // The material goes just when the shader is there to build it again from.
    if (motionBlurShader) motionBlurMaterial = nullptr;
}

Shared<Material> SimpleMotionBlur::GetMaterial() {
    if (!motionBlurShader) motionBlurShader = ScreenEffectShader::Find(kShader);
    if (!motionBlurShader) return nullptr;
    if (motionBlurMaterial && motionBlurMaterial->GetShader() == motionBlurShader) return motionBlurMaterial;
    motionBlurMaterial = MakeShared<Material>(motionBlurShader);
    return motionBlurMaterial;
}

void SimpleMotionBlur::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    const Shared<Material> material = GetMaterial();
    if (!material) return Graphics::Blit(source, destination);
    const int width = source->Width(), height = source->Height();
    if (!accumulationTexture || accumulationTexture->Width() != width || accumulationTexture->Height() != height) {
        accumulationTexture = MakeShared<RenderTexture>(width, height, 0);
        // A new texture starts as the current picture, so the first blend has no undefined content
        // to mix in.
        Graphics::Blit(source, accumulationTexture);
    }
    const Vector3 position = Transform()->Position();
    const int factor = TravelFactor(Vector3::Distance(position, wPos), blurEnhanceValue);
    wPos = position;
    const bool enhance = blurEnhance && blurAmount > 0;
    // Shrinking the trail and stretching it back softens it: at factor 4 a trail 1920 wide passes
    // through 480.
    if (factor >= 2 && enhance) {
        const Shared<RenderTexture> small =
            RenderTexture::GetTemporary(std::max(width / factor, 1), std::max(height / factor, 1));
        Graphics::Blit(accumulationTexture, small);
        Graphics::Blit(small, accumulationTexture);
        RenderTexture::ReleaseTemporary(small);
    }
    // An amount of 0 gives 1, and the default 0.84 gives 0.58.
    material->SetFloat("_BlurAmount", 1 - 0.5f * blurAmount);
    Shared<RenderTexture> input = source;
    Shared<RenderTexture> taken;
    // True from factor 4 upwards, since factor / 2 is a whole-number division.
    if (std::min(2, factor / 2) == 2 && enhance) {
        taken = RenderTexture::GetTemporary(std::max(width / 2, 1), std::max(height / 2, 1));
        Graphics::Blit(source, taken);
        input = taken;
    }
    Graphics::Blit(input, accumulationTexture, material, 0);
    Graphics::Blit(accumulationTexture, destination);
    RenderTexture::ReleaseTemporary(taken);
}

}  // namespace kage
