// The picture burning away, across or along the screen, optionally over a frozen screenshot of it.
#pragma once

#include "engine/render/camera.h"

namespace kage {

class Material;
class Shader;

class BurningScreen : public ImageEffect {
public:
    static constexpr std::string_view kShader = "Hidden/BurningScreen";

    enum class Type { Type1, Type2 };

    SAVED Type type = Type::Type1;
    // 0 untouched to 1 burnt away.
    SAVED float progress = 0;
    SAVED bool leftOrRight = false;
    SAVED float vertical = 0;
    Shared<Shader> shader;
    Shared<Material> mtrl;
    Shared<RenderTexture> screenshotRT;
    bool renderScreenshot = false;
    bool releaseScreenshot = false;

    // The next picture is kept and burns in place of the live one.
    void RenderScreenshotAtTheEndOfFrame() { renderScreenshot = true; }
    void ReleaseScreenshotImmediately();

    void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace kage
