/*
 * Makes the frame's bloom texture and hands it to the uber material. Prepare filters the picture
 * into a quarter-size texture, halves it down a chain of blur buffers and climbs back up, then
 * binds the result with its settings. It uses the model and the context unchecked, so active() has
 * to hold first. When it returns false, the uber material has not been touched.
 */
#include "camera/image_effect_behaviour.h"
#include "camera/snow_effect.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace kage {
namespace {

// Above this share of the snow the bloom is gone; below the threshold the snow takes none of it.
constexpr float kSnowHidesBloom = 0.98f;
constexpr float kNoSnow = 0.001f;

// The values are passed to Blit as pass numbers, so their order must match the passes of the bloom
// shader.
enum BloomPass { kPrefilter, kFirstDownsample, kDownsample, kUpsample };

}  // namespace

bool BloomComponent::active() const {
    return model && model->enabled() && model->settings().bloom.intensity > 0 && context && !context->interrupted();
}

bool BloomComponent::Prepare(const Shared<RenderTexture>& source, Material& uber) {
    float snow = 0;
    if (const Ref<SnowEffect> snowing = SnowEffect::Instance();
        snowing && snowing->SnowEnabled() && snowing->blend > kNoSnow) {
        // With bloomAtten 1 and blend 0.5 this is 0.5, which halves the intensity below.
        snow = snowing->bloomAtten * snowing->blend;
    }
    if (snow > kSnowHidesBloom) return false;

    const BloomSettings& bloom = model->settings().bloom;
    const Shared<Material> bloomMat = context->materialFactory->Get(std::string(ImageEffectBehaviour::kBloomShader));
    bloomMat->ClearKeywords();
    const int tw = context->width() / 4, th = context->height() / 4;
    // Too small a picture has no quarter to bloom, and log2 of nothing would be minus infinity.
    if (tw < 1 || th < 1) return false;
    // A height of 1080 gives th 270, whose log2 is about 8.08; with radius 4, logh is 4.08, so
    // there are 4 levels and the sample scale is 0.58. The fraction carries the radius smoothly
    // between whole levels. The clamp to a million keeps the conversion to int defined for extreme
    // radii.
    const float logh = std::log2(static_cast<float>(th)) + bloom.radius - 8;
    const float loghTruncated = std::trunc(std::clamp(logh, -1e6f, 1e6f));
    const int iterations = std::clamp(static_cast<int>(loghTruncated), 1, k_MaxPyramidBlurLevel);

    const float lthresh = bloom.thresholdLinear();
    bloomMat->SetFloat("_Threshold", lthresh);
    // The small addend keeps the division below finite when the threshold or the soft knee is 0. A
    // threshold of 1 with a knee of 0.5 gives a curve of about {0.5, 1, 0.5}.
    const float knee = lthresh * bloom.softKnee + 1e-5f;
    bloomMat->SetVector("_Curve", {lthresh - knee, knee * 2, 0.25f / knee, 0});
    const float sampleScale = 0.5f + logh - loghTruncated;
    bloomMat->SetFloat("_SampleScale", sampleScale);

    RenderTextureFactory& textures = *context->renderTextureFactory;
    const Shared<RenderTexture> prefiltered = textures.Get(tw, th);
    Graphics::Blit(source, prefiltered, bloomMat, kPrefilter);

    Shared<RenderTexture> last = prefiltered;
    for (int level = 0; level < iterations; ++level) {
        m_BlurBuffer1[level] = textures.Get(std::max(last->Width() / 2, 1), std::max(last->Height() / 2, 1));
        Graphics::Blit(last, m_BlurBuffer1[level], bloomMat, level == 0 ? kFirstDownsample : kDownsample);
        last = m_BlurBuffer1[level];
    }
    // Starts at the second smallest level, since `last` already holds the smallest. With a single
    // level the loop is skipped and that level is the result.
    for (int level = iterations - 2; level >= 0; --level) {
        const Shared<RenderTexture>& baseTex = m_BlurBuffer1[level];
        bloomMat->SetTexture("_BaseTex", baseTex);
        m_BlurBuffer2[level] = textures.Get(baseTex->Width(), baseTex->Height());
        Graphics::Blit(last, m_BlurBuffer2[level], bloomMat, kUpsample);
        last = m_BlurBuffer2[level];
    }
    // Everything but `last` goes back to the factory, because the uber material has yet to sample
    // it. Clearing all the slots keeps a later call with fewer levels from finding old textures.
    for (int level = 0; level < k_MaxPyramidBlurLevel; ++level) {
        for (Shared<RenderTexture>* slot : {&m_BlurBuffer1[level], &m_BlurBuffer2[level]}) {
            if (*slot && *slot != last) textures.Release(*slot);
            *slot = nullptr;
        }
    }
    // At least one level always runs, so `last` is never this texture.
    textures.Release(prefiltered);

    uber.SetTexture("_BloomTex", last);
    uber.SetVector("_Bloom_Settings", {sampleScale, bloom.intensity * (1 - snow), 0, 0});
    uber.EnableKeyword("BLOOM");
    return true;
}

}  // namespace kage
