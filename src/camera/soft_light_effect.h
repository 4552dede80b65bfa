// A soft glow: the down-sampled blur of the picture blended back over it in soft light.
#pragma once

#include <string>

#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;

class SoftLightEffect : public ImageEffect {
public:
    SAVED std::string ShaderName = "Hidden/SoftLightEffect";
    Shared<Shader> CurShader;
    Shared<Material> CurMaterial;
    SAVED int DownSampleNum = 2;
    SAVED float BlurSpreadSize = 3;
    SAVED int BlurIterations = 3;
    // How much of the blur shows, 0 to 1.
    SAVED float BlendFactor = 0.7f;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnCreated() override;
};

}  // namespace kage
