// Depth of field: what lies nearer or farther than the focal distance blurs by its distance from it, and fades move
// the focus in from 30 units or out to 30, counted in frames. The component is enabled only while its active flag is
// on: the end of a fade-out switches it off.
#pragma once

#include "engine/render/camera.h"

namespace kage {

class Material;

class KotrelDepthOfField : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Unlit/Kotrel_PostEffect_DepthOfField";
    // Where fades start and end, and where the focus rests once a fade-out has ended, in world units.
    static constexpr float kFadeDistance = 30;
    static constexpr float kRestingDistance = 200;

    Shared<Material> mat;
    // In world units, held within the camera's clip range when drawn.
    SAVED float focalDistance = 10;
    SAVED float nearBlurScale = 0;
    SAVED float farBlurScale = 50;
    SAVED int downSample = 1;
    SAVED int sampleScale = 1;
    Ref<Camera> mCamera;
    bool mEabled = false;
    // Units a frame.
    float mFadeInIndex = 0;
    bool mFadeIn = false;
    float mFadeOutIndex = 0;
    bool mFadeOut = false;

    // The focus comes in from 30 units to 0 over `frames` frames and holds there.
    void OnFadeInDepthOfField(int frames);
    // The focus goes out from 0 to 30 units over `frames` frames, then the effect switches itself off.
    void OnFadeOutDepthOfField(int frames);

    // The focal distance as the shader compares it: its share of the clip range past the near plane.
    NO_SCRIPT static float FocalFraction(const Camera& camera, float distance);

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
};

}  // namespace kage
