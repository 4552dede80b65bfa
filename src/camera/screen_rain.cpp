/*
 * Lays a rain effect over the camera's picture and lets a finger wipe it. OnFrame notes where the
 * first touch is, and OnRenderImage hands that place to the material and draws the picture. The
 * wipe textures live from frame to frame, so the wiping carries on, while the two reduced pictures
 * are borrowed for a single draw. All drawing needs the material made in OnCreated; without it the
 * component passes the picture on and turns itself off.
 */
#include "camera/screen_rain.h"

#include "camera/screen_effect_shader.h"
#include "common/player_prefs_manager.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"

namespace kage {
namespace {

// Releases the storage at once instead of waiting for the last holder to let go of the texture.
void Lose(Shared<RenderTexture>& texture) {
    if (texture) texture->Release();
    texture = nullptr;
}

Shared<RenderTexture> Blank(int width, int height) {
    const auto texture = MakeShared<RenderTexture>(width, height, 0);
    // A new render texture has undefined contents, and the wipe builds on what its textures
    // already hold.
    Graphics::Clear(texture, Color::Black());
    return texture;
}

// Its storage on the device is gone, as after the context was lost.
bool IsLost(const Shared<RenderTexture>& texture) {
    // Without a context the storage cannot be judged, so a texture that exists then counts as
    // kept.
    return !texture || (Graphics::HasContext() && !texture->IsCreated());
}

}  // namespace

void ScreenRain::OnCreated() {
    mtrl = ScreenEffectShader::MakeMaterial(kShader);
    srcTexPropId = ShaderValues::IdOf("_SrcTex");
    blendPropId = ShaderValues::IdOf("_Blend");
    wipeTexPropId = ShaderValues::IdOf("_WipeTex");
    wipeCanvasTexPropId = ShaderValues::IdOf("_WipeCanvasTex");
    wipeCanvas2TexPropId = ShaderValues::IdOf("_WipeCanvas2Tex");
    wipeScreenPosPropId = ShaderValues::IdOf("_WipeScreenPos");
    wipeScreenSizePropId = ShaderValues::IdOf("_WipeScreenSize");
    wipeSizePropId = ShaderValues::IdOf("_WipeSize");
    moreRainAmountPropId = ShaderValues::IdOf("_MoreRainAmount");
    wipeScreenPos = kNoFinger;
}

void ScreenRain::OnFrame() {
    if (!wipe) return;
    if (Input::TouchCount() == 0 || Input::GetTouch(0).IsOver()) {
        // Lifting the finger must reset the position, or the wipe would go on at the last place
        // touched.
        wipeScreenPos = kNoFinger;
        return;
    }
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    if (prefs && prefs->SetCamRainState() == 0) return;
    wipeScreenPos = Input::GetTouch(0).position;
}

void ScreenRain::DestroyWipeRT() { Lose(wipeRT); }

void ScreenRain::DestroyWipeRTCanvas() {
    Lose(wipeRTCanvas);
    Lose(wipeRTCanvas2);
}

void ScreenRain::OnDestroyed() {
    mtrl = nullptr;
    DestroyWipeRT();
    DestroyWipeRTCanvas();
}

void ScreenRain::DrawWipe(const Shared<RenderTexture>& source) {
    const int width = source->Width(), height = source->Height();
    if (IsLost(wipeRT) || wipeRT->Width() != width || wipeRT->Height() != height) {
        DestroyWipeRT();
        wipeRT = Blank(width, height);
    }
    // The canvases are made and dropped as a pair, so the size of the first speaks for both. A
    // change of size or a lost context starts the wiping over from black.
    if (IsLost(wipeRTCanvas) || IsLost(wipeRTCanvas2) || wipeRTCanvas->Width() != width ||
        wipeRTCanvas->Height() != height) {
        DestroyWipeRTCanvas();
        wipeRTCanvas = Blank(width, height);
        wipeRTCanvas2 = MakeShared<RenderTexture>(width, height, 0);
    }
    mtrl->SetTexture(wipeTexPropId, wipeRT);
    mtrl->SetTexture(wipeCanvasTexPropId, wipeRTCanvas);
    mtrl->SetTexture(wipeCanvas2TexPropId, wipeRTCanvas2);
    mtrl->SetVector(wipeScreenPosPropId, {wipeScreenPos.x, wipeScreenPos.y, 0, 0});
    // Touches are measured on the screen, so its size goes along with the position, not that of
    // the picture, which may differ.
    mtrl->SetVector(wipeScreenSizePropId,
                    {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0, 0});
    mtrl->SetVector(wipeSizePropId, {wipeSizeX, wipeSizeY, 0, 0});
    Graphics::Blit(nullptr, wipeRT, mtrl, 2);
    Graphics::Blit(nullptr, wipeRTCanvas, mtrl, 3);
    Graphics::Blit(nullptr, wipeRTCanvas2, mtrl, 4);
    // The order of these draws matters. Pass 4 writes into the second canvas, and this copy puts
    // its result into the first, which is what the next frame starts from.
    Graphics::Blit(wipeRTCanvas2, wipeRTCanvas);
    mtrl->EnableKeyword("WIPE");
}

void ScreenRain::OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) {
    if (!mtrl) {
        SetEnabled(false);
        return Graphics::Blit(source, destination);
    }
    if (wipe) {
        DrawWipe(source);
    } else {
        // Switching the wipe off frees its textures, so switching it on again begins with fresh
        // black ones.
        DestroyWipeRT();
        DestroyWipeRTCanvas();
        mtrl->DisableKeyword("WIPE");
    }
    mtrl->SetFloat(moreRainAmountPropId, moreRainAmount);
    mtrl->SetFloat(blendPropId, blend);
    // The full-size picture reaches the passes through this property, since the last draw takes
    // the reduced drops as its input.
    mtrl->SetTexture(srcTexPropId, source);
    // A picture under three pixels across still gets a one-pixel texture, never an empty one.
    const int width = std::max(source->Width() / kDownscale, 1);
    const int height = std::max(source->Height() / kDownscale, 1);
    const RenderTextureFormat format = source->ColorFormat();
    const Shared<RenderTexture> small = RenderTexture::GetTemporary(width, height, 0, 1, format);
    const Shared<RenderTexture> drops = RenderTexture::GetTemporary(width, height, 0, 1, format);
    Graphics::Blit(source, small);
    // Pass 0 works at the reduced size to save pixels; pass 1 then writes at the destination's
    // size.
    Graphics::Blit(small, drops, mtrl, 0);
    Graphics::Blit(drops, destination, mtrl, 1);
    // Returned only after the last draw that reads them, since the pool may hand them out again.
    RenderTexture::ReleaseTemporary(small);
    RenderTexture::ReleaseTemporary(drops);
}

}  // namespace kage
