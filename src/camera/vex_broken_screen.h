// Full-screen splashes that the scripts start: cracked glass, and blood. Each removes itself once it has faded; the
// camera manager holds at most one of each.
#pragma once

#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;
class Texture;

class VexBrokenScreen : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Vex/PostEffect/Broken_Screen";
    static constexpr std::string_view kTexture = "Tex/break";

    // The cracks show at full strength for `frame` frames, then fade.
    void StartBrokenScreen(int frame) { mStayFrame = frame; }

    Shared<Shader> SCShader;
    // Seconds, running from 0 to 100 and round again.
    float TimeX = 1;
    float Fade = 0.5f;
    float Shadow = 0;
    // Made on first use.
    Shared<Material> SCMaterial;
    Shared<Texture> Texture2;
    int mStayFrame = 60;
    int mIndex = 0;
    // Taken off Fade each frame after the stay.
    float mFadeSpeed = 0.025f;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

class VexBloodScreen : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Vex/PostEffect/Blood_Screen";
    static constexpr std::string_view kTexture = "Tex/bloodscreen";

    Shared<Shader> SCShader;
    float TimeX = 1;
    // The strengths of the twelve stains, each held to 0..1 when drawn. Blood_2 dries at 0.3 a second and ends it.
    float Blood_1 = 1;
    float Blood_2 = 1;
    float Blood_3 = 0;
    float Blood_4 = 0;
    float Blood_5 = 0;
    float Blood_6 = 0;
    float Blood_7 = 0;
    float Blood_8 = 0;
    float Blood_9 = 0;
    float Blood_10 = 0;
    float Blood_11 = 0;
    float Blood_12 = 0;
    float LightReflect = 1;
    Shared<Material> SCMaterial;
    Shared<Texture> Texture2;

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

}  // namespace kage
