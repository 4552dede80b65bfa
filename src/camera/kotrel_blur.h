// The camera's full-screen blur, which a skill's clip and the dialogue focus switch on and off through its enabled
// state: the picture down-sampled, blurred in two passes a round, and stretched back.
#pragma once

#include <string>

#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;

class Kotrel_Blur : public ImageEffect {
public:
    SAVED std::string ShaderName = "Kotrel_Blur";
    Shared<Shader> CurShader;
    Shared<Material> CurMaterial;
    // Each step halves the sides; held within 0 to 31.
    SAVED int DownSampleNum = 2;
    SAVED float BlurSpreadSize = 3;
    SAVED int BlurIterations = 3;

    // The settings of the blur that started last, which every blur takes over each frame.
    static inline int ChangeValue = 0;
    static inline float ChangeValue2 = 0;
    static inline int ChangeValue3 = 0;
    PROPERTY static float VChangeValue2() { return ChangeValue2; }
    static void SetVChangeValue2(float value) { ChangeValue2 = value; }

    // The down-sampled blur of `source`, for SoftLightEffect too: a temporary texture that the caller gives back.
    NO_SCRIPT static Shared<RenderTexture> Blur(const Shared<RenderTexture>& source, const Shared<Material>& material,
                                                int downSampleNum, float spread, int iterations);

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
};

}  // namespace kage
