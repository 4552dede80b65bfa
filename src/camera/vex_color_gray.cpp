/*
 * Two full-screen effects that draw through their material while a frame count is not 0, and copy
 * the picture unchanged otherwise. Each makes its material on the first frame and lowers its count
 * by one a frame; the revert also asks the camera manager to close it when the count drops below
 * 0.
 */
#include "camera/vex_color_gray.h"

#include "camera/camera_manager.h"
#include "camera/screen_effect_shader.h"
#include "engine/render/graphics.h"

namespace kage {
namespace {

void DrawOrCopy(const Shared<Material>& material, int frames, const Shared<RenderTexture>& source,
                const Shared<RenderTexture>& destination) {
    // A shader that was not found leaves the material null, and the picture is then copied
    // whatever the count.
    if (material && frames != 0) return Graphics::Blit(source, destination, material);
    Graphics::Blit(source, destination);
}

}  // namespace

void VexColorGray::OnFirstFrame() {
    colorShader = ScreenEffectShader::Find(kShader);
    if (colorShader) colorMat = MakeShared<Material>(colorShader);
}

void VexColorGray::OnFrame() {
    // A negative count goes straight to 0.
    if (mIndex != 0) mIndex = std::max(mIndex - 1, 0);
}

void VexColorGray::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    DrawOrCopy(colorMat, mIndex, source, destination);
}

void VexColorRevert::OnFirstFrame() {
    colorShader = ScreenEffectShader::Find(kShader);
    if (colorShader) colorMat = MakeShared<Material>(colorShader);
}

void VexColorRevert::OnFrame() {
    if (mIndex == 0) return;
    if (--mIndex < 0) {
        mIndex = 0;
        if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CloseColorRevert();
    }
}

void VexColorRevert::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    DrawOrCopy(colorMat, mIndex, source, destination);
}

}  // namespace kage
