// The grey screen: the camera's picture without colour for a number of frames, 2147483647 meaning until it is closed.
#pragma once

#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;

class VexColorGray : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Vex/PostEffect/ColorGray";

    void StartGray(int delayResume) { mIndex = delayResume; }
    void ResetIndex(int index) { mIndex = index; }

    Shared<Shader> colorShader;
    Shared<Material> colorMat;
    // Frames left to show it. The grey never closes itself: its callers close it.
    int mIndex = 0;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

// The inverted screen for a number of frames; after them it copies, still enabled, and a negative count ends it.
class VexColorRevert : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Vex/PostEffect/ColorRevert";

    void StartRevert(int delayResume) { mIndex = delayResume; }

    Shared<Shader> colorShader;
    Shared<Material> colorMat;
    int mIndex = 0;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kage
