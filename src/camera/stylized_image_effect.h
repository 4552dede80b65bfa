// Painterly looks of the picture (pencil, a second pencil, gouache, outline), and a frozen screenshot shown in their
// place once one has been taken.
#pragma once

#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;
class Texture;

class StylizedImageEffect : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Hidden/StylizedImageEffect";
    static constexpr std::string_view kNoise = "Tex/sie_noise";

    // The value is the shader pass.
    enum class Type { PENCIL_STROKE, PENCIL_STROKE2, GOUACHE, DELINEATE };

    SAVED Type type = Type::PENCIL_STROKE;
    SAVED float blend = 1;
    SAVED float intensity = 1;
    SAVED bool grayScale = false;
    SAVED float magicColor = 0.2f;
    SAVED float magicSensitivity = 5;
    SAVED float magicGradThresh = 0.01f;
    SAVED bool overlay = false;
    Shared<Shader> shader;
    Shared<Material> mtrl;
    Shared<Texture> noise;
    bool doRenderScreenshot = false;
    Shared<RenderTexture> screenshotRT;

    // While playing: the next picture is kept and shown from then on; the component switches itself on.
    void RenderScreenshot();
    void ReleaseScreenshot();
    Shared<RenderTexture> GetScreenshot() const { return screenshotRT; }

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace kage
