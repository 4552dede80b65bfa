// A radial blur of the camera's picture about a point of the screen, weakening frame by frame.
#pragma once

#include "base/math.h"
#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;

class VexRadioBlur : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Vex/PostEffect/RadioBlur";

    // `speed` is taken off the factor each frame; after `stayFrame` frames, unless 0, the blur switches itself off.
    void StartBlur(float blurFactor, float speed, int stayFrame);

    Shared<Shader> blurShader;
    Shared<Material> blurMat;
    float blurFactor = 0;
    // Viewport coordinates of the centre.
    Vector4 blurCenter{0.5f, 0.4f, 0, 0};
    int mStayFrame = 0;
    int mFrameIndex = 0;
    float mSpeed = 0;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

}  // namespace kage
