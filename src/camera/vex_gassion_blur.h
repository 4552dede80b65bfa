// A two-pass gaussian blur of a camera's picture, which effect templates put on cameras of their own.
#pragma once

#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;

class VexGassionBlur : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Tarnwick/GassionBlur";

    Shared<Shader> blurShader;
    Shared<Material> blurMat;
    // The sampling steps across and up, in viewport units.
    SAVED float onePixelWidth = 0.00029296875f;
    SAVED float onePixelHeight = 0.00029296875f;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnFirstFrame() override;
};

}  // namespace kage
