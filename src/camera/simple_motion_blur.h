// Motion blur by accumulation: each picture is blended into the last ones, and a camera that moves far in a frame
// softens the trail and blends a half-size picture.
#pragma once

#include "base/math.h"
#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;

class SimpleMotionBlur : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Hidden/Quelto/Motion Blur";

    Shared<Shader> motionBlurShader;
    Shared<Material> motionBlurMaterial;
    // 0 keeps only the new picture; towards 1 the trail lasts longer.
    SAVED float blurAmount = 0.84f;
    SAVED bool blurEnhance = true;
    // How strongly a unit of camera travel in a frame reduces the trail's size.
    SAVED int blurEnhanceValue = 5;
    Shared<RenderTexture> accumulationTexture;
    // The camera's position at the last picture.
    Vector3 wPos;

    // The reduction for a frame's camera travel: at least 1, held so that no side falls below a pixel.
    NO_SCRIPT static int TravelFactor(float travel, int enhanceValue);

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnFirstFrame() override;
    void OnDisabled() override;
    Shared<Material> GetMaterial();
};

}  // namespace kage
