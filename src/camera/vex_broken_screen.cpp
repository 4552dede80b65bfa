/*
 * Draws two full-screen overlays, each through its own shader, texture and clock. Both follow one
 * path: the first frame loads the shader and texture, each render sets the material's values and
 * blits through it, and each frame update wears the effect down until it asks the camera manager
 * to close it. The broken screen fades by frames, the blood by seconds.
 */
#include "camera/vex_broken_screen.h"

#include <algorithm>
#include <array>

#include "camera/camera_manager.h"
#include "camera/screen_effect_shader.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"

namespace kage {
namespace {

// The clock of the splashes' shaders starts again after this many seconds.
constexpr float kClockWrap = 100;
// A second of drying for the blood.
constexpr float kBloodDrying = 0.3f;

// Past the wrap it restarts at 0 exactly and drops the remainder.
float Advance(float clock) {
    const float next = clock + Time::Delta();
    return next > kClockWrap ? 0 : next;
}

// Fills the caller's own field through the reference, so the material lasts from draw to draw
// until OnDisabled lets it go; the next draw then makes a new one.
Shared<Material>& MaterialOf(Shared<Material>& material, const Shared<Shader>& shader) {
    if (!material && shader) material = MakeShared<Material>(shader);
    return material;
}

}  // namespace

void VexBrokenScreen::OnFirstFrame() {
    Texture2 = ScreenEffectShader::BuiltInTexture(kTexture);
    SCShader = ScreenEffectShader::Find(kShader);
    // The stay is counted from this first frame; StartBrokenScreen sets its length but does not
    // rewind the count.
    mIndex = 0;
}

void VexBrokenScreen::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    // The picture still has to reach the destination, so without a shader or texture it is copied
    // unchanged.
    if (!SCShader || !Texture2) return Graphics::Blit(source, destination);
    TimeX = Advance(TimeX);
    const Shared<Material>& material = MaterialOf(SCMaterial, SCShader);
    material->SetFloat("_TimeX", TimeX);
    material->SetFloat("_Fade", Fade);
    material->SetFloat("_Shadow", Shadow);
    material->SetTexture("_MainTex2", Texture2);
    Graphics::Blit(source, destination, material);
}

void VexBrokenScreen::OnFrame() {
    // With a stay of 60, the first 59 frames leave Fade alone and the 60th takes off the first
    // share. From 0.5 at 0.025 a frame, the fade then lasts about 20 frames, whatever the frame
    // rate.
    if (++mIndex < mStayFrame) return;
    Fade -= mFadeSpeed;
    if (Fade <= 0) {
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CloseBrokenScreen();
    }
}

void VexBrokenScreen::OnDisabled() { SCMaterial = nullptr; }

void VexBrokenScreen::OnDestroyed() {
    SCMaterial = nullptr;
    Texture2 = nullptr;
}

void VexBloodScreen::OnFirstFrame() {
    Texture2 = ScreenEffectShader::BuiltInTexture(kTexture);
    SCShader = ScreenEffectShader::Find(kShader);
}

void VexBloodScreen::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!SCShader || !Texture2) return Graphics::Blit(source, destination);
    TimeX = Advance(TimeX);
    const Shared<Material>& material = MaterialOf(SCMaterial, SCShader);
    material->SetFloat("_TimeX", TimeX);
    material->SetFloat("_Value", LightReflect);
    const std::array<float, 12> stains = {Blood_1, Blood_2, Blood_3, Blood_4,  Blood_5,  Blood_6,
                                          Blood_7, Blood_8, Blood_9, Blood_10, Blood_11, Blood_12};
    // The names run one ahead of the stains, Blood_1 to _Value2 and Blood_12 to _Value13, because
    // _Value carries LightReflect. The order must match that of the array above.
    static constexpr std::array<std::string_view, 12> kNames = {"_Value2",  "_Value3",  "_Value4",  "_Value5",
                                                                "_Value6",  "_Value7",  "_Value8",  "_Value9",
                                                                "_Value10", "_Value11", "_Value12", "_Value13"};
    for (size_t index = 0; index < stains.size(); ++index) {
        material->SetFloat(kNames[index], std::clamp(stains[index], 0.0f, 1.0f));
    }
    material->SetTexture("_MainTex2", Texture2);
    Graphics::Blit(source, destination, material);
}

void VexBloodScreen::OnFrame() {
    // From 1 it takes about 3.3 seconds to reach 0. The other stains keep their strength until the
    // effect closes.
    Blood_2 -= kBloodDrying * Time::Delta();
    if (Blood_2 <= 0) {
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CloseBloodScreen();
    }
}

void VexBloodScreen::OnDisabled() { SCMaterial = nullptr; }

void VexBloodScreen::OnDestroyed() {
    SCMaterial = nullptr;
    Texture2 = nullptr;
}

}  // namespace kage
