// Drops of rain on the lens, over the main camera's picture, which the player can wipe away with a finger. Worked on
// a third of the screen's size.
#pragma once

#include "base/math.h"
#include "engine/render/camera.h"

namespace kage {

class Material;

class ScreenRain : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Hidden/ScreenRain";
    // Where the finger is when there is none.
    static constexpr Vector2 kNoFinger{-9000, -9000};
    // The share of the screen's width and height on which the drops are worked.
    static constexpr int kDownscale = 3;

    void DestroyWipeRT();
    void DestroyWipeRTCanvas();

    // How much rain is on the lens, from 0 to 1; the rain writes it every frame.
    float blend = 1;
    SAVED float moreRainAmount = 1;
    SAVED bool wipe = true;
    SAVED float wipeSizeX = 0.8f;
    SAVED float wipeSizeY = 8.5f;
    Shared<Material> mtrl;
    Shared<RenderTexture> wipeRT;
    Shared<RenderTexture> wipeRTCanvas;
    Shared<RenderTexture> wipeRTCanvas2;
    // In pixels from the lower left.
    Vector2 wipeScreenPos = kNoFinger;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override { DestroyWipeRT(), DestroyWipeRTCanvas(); }
    void OnDestroyed() override;
    void DrawWipe(const Shared<RenderTexture>& source);

    int srcTexPropId = -1;
    int blendPropId = -1;
    int wipeTexPropId = -1;
    int wipeCanvasTexPropId = -1;
    int wipeCanvas2TexPropId = -1;
    int wipeScreenPosPropId = -1;
    int wipeScreenSizePropId = -1;
    int wipeSizePropId = -1;
    int moreRainAmountPropId = -1;
};

}  // namespace kage
