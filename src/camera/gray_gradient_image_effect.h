// The picture turned grey by depth and tinted: near things keep their colour, the far ones go grey.
#pragma once

#include "base/math.h"
#include "engine/render/camera.h"

namespace kage {

class Material;

class GrayGradientImageEffect : public ImageEffect {
public:
    // Spelt as the shader asset is.
    static constexpr std::string_view kShader = "Hiddel/Quetlo/GrayGradientImageEffect";

    // 0 to 1: how much of the depth stays in colour.
    SAVED float range = 0;
    SAVED Color tint = Color::White();
    SAVED float intensity = 1;
    Shared<Material> mtrl;

    // 1 / max(1 - range, 0.001).
    NO_SCRIPT static float RangeValue(float range);

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnDestroyed() override { mtrl = nullptr; }
};

}  // namespace kage
