/*
 * Picks the depth source that the camera already renders, sets the matching shader keyword and the
 * settings on a material made on first use, and draws the picture through it. Without a camera or
 * a material the picture is copied unchanged.
 */
#include "camera/gray_gradient_image_effect.h"

#include "camera/screen_effect_shader.h"
#include "engine/render/graphics.h"

namespace kage {

// A range of 0 gives 1, 0.5 gives 2, and 1 gives 1000, where the floor prevents a division by
// zero.
float GrayGradientImageEffect::RangeValue(float range) { return 1 / std::max(1 - range, 0.001f); }

void GrayGradientImageEffect::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) {
        SetEnabled(false);
        return Graphics::Blit(source, destination);
    }
    if (!mtrl) mtrl = ScreenEffectShader::MakeMaterial(kShader);
    if (!mtrl) return Graphics::Blit(source, destination);
    constexpr int kDepth = static_cast<int>(DepthTextureMode::Depth);
    constexpr int kDepthNormals = static_cast<int>(DepthTextureMode::DepthNormals);
    // Plain depth wins when the camera renders both kinds, and is asked for when it renders
    // neither.
    std::string_view keyword = "_DEPTH";
    if ((camera->depthTextureMode & kDepth) == 0) {
        if ((camera->depthTextureMode & kDepthNormals) != 0) {
            keyword = "_DEPTH_NORMALS";
        } else {
            camera->depthTextureMode |= kDepth;
        }
    }
    // The material is kept between frames, so both keywords are cleared before one is set.
    mtrl->DisableKeyword("_DEPTH");
    mtrl->DisableKeyword("_DEPTH_NORMALS");
    mtrl->EnableKeyword(keyword);
    mtrl->SetFloat("_Range", RangeValue(range));
    mtrl->SetColor("_Tint", tint);
    mtrl->SetFloat("_Intensity", intensity);
    Graphics::Blit(source, destination, mtrl);
}

}  // namespace kage
