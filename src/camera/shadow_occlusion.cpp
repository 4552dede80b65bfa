/*
 * Builds, keeps and frees what the character shadows are drawn with: hidden cameras, their maps
 * and the caster and blur materials. OnCreated claims the scene's instance and overrides the saved
 * settings, and OnFirstFrame makes the cameras and then, through CreateCameraRT, the maps.
 * CheckShadowRenderTextures later drops or remakes maps as the settings or the device require.
 * OnDisabled frees the maps but leaves the cameras, which go in OnDestroyed; both return at once
 * for a rejected duplicate. A self-shadow object takes the same path but has one map and never
 * registers.
 */
#include "camera/shadow_occlusion.h"

#include "camera/screen_effect_shader.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

// The settings that every scene gets, whatever its asset says.
constexpr float kLightSourceNear = 30;
constexpr float kShadowArea = 1.5f;
constexpr float kShadowAreaScale = 20;
constexpr Vector2 kOutlineCenterOffset{23, 23};
constexpr float kOcclusionFarClip = 150;
constexpr float kSelfShadowFarClip = 30;
constexpr float kAuxiliaryDepth = -100;
constexpr int kSelfShadowDepthBits = 16;

Shared<RenderTexture> MakeTarget(int size, int depthBits, std::string_view name) {
    const auto texture = MakeShared<RenderTexture>(size, size, depthBits);
    texture->name = std::string(name);
    // Reads past an edge repeat the border texels instead of wrapping round to the opposite side.
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

// Makes it at that size, or gives it that size.
void Fit(Shared<RenderTexture>& texture, int size, int depthBits, std::string_view name) {
    if (!texture) {
        texture = MakeTarget(size, depthBits, name);
        return;
    }
    // The texture object stays the same, so whoever shares it sees the new size. Only the size
    // changes here: the depth bits and the name count just for a new texture.
    texture->Release();
    texture->Resize(size, size);
}

}  // namespace

void ShadowOcclusion::OnCreated() {
    if (!isSelfShadowObject) {
        // Returns before anything is made or hooked up. s_instance still names the first
        // component, so IsOwn is false here, and the later OnDisabled and OnDestroyed leave the
        // units and the registration alone.
        if (s_instance) return SceneObject::DestroyImmediate(Ref<Component>(this));
        s_instance = this;
    }
    shadowColorPropId = ShaderValues::IdOf("_ShadowOcclusionColor");
    shadowRTMarginPropId = ShaderValues::IdOf("_ShadowOcclusionRTMargin");
    shadowRTPropId = ShaderValues::IdOf("_ShadowOcclusionRT");
    shadowVPPropId = ShaderValues::IdOf("_ShadowOcclusionVP");
    shaowOutlineVPPropId = ShaderValues::IdOf("_ShadowOcclusionOutlineVP");
    shadowRTSizePropId = ShaderValues::IdOf("_ShadowOcclusionRTSize");
    shadowBlurRTPropId = ShaderValues::IdOf("_ShadowOcclusionBlurRT");
    shadowOutlineRTPropId = ShaderValues::IdOf("_ShadowOcclusionOutlineRT");
    shadowOutlineBlurRTPropId = ShaderValues::IdOf("_ShadowOcclusionOutlineBlurRT");
    selfShadowFarClipPlanePropId = ShaderValues::IdOf("_SelfShadowFarClipPlane");
    selfShadowVPropId = ShaderValues::IdOf("_SelfShadowV");
    selfShadowVPPropId = ShaderValues::IdOf("_SelfShadowVP");
    selfShadowRTPropId = ShaderValues::IdOf("_SelfShadowRT");
    selfShadowRTSizePropId = ShaderValues::IdOf("_SelfShadowRTSize");
    selfSoftShadowPropId = ShaderValues::IdOf("_SelfSoftShadow");
    thisTransform = Transform();

    const Shared<ShaderValues> globals = Shader::Globals();
    // Until a real map is bound, shaders that sample these names read white, which is also what an
    // occlusion map cleared to the default clearColor holds.
    for (const int id : {shadowRTPropId, shadowBlurRTPropId, shadowOutlineBlurRTPropId, selfShadowRTPropId}) {
        globals->SetTexture(id, Texture::White());
    }
    lightSourceNear = kLightSourceNear;
    // A mask has one bit for each layer, so the shift selects this single layer.
    shadowLayers = 1 << Layers::kInvisible;
    shadowArea = kShadowArea;
    shadowAreaScale = kShadowAreaScale;
    centerOffset = {};
    outlineCenterOffset = kOutlineCenterOffset;
    selfShadowLayers = 1 << Layers::kPlayer;

    selfShadowCB = std::make_shared<DrawList>("SelfShadowCB");
    shadowOcclusionCB = std::make_shared<DrawList>("ShadowOcclusionCB");
    shadowOcclusionOutlineCB = std::make_shared<DrawList>("ShadowOcclusionOutlineCB");
    // The hook needs a Camera on this very object. SelfShadowObject does not depend on one, since
    // its proxies on the preview cameras lead to UpdateShadowCamera.
    if (const Ref<Camera> carrier = GetComponent<Camera>()) {
        carrier->beforeCulling.Add({this, &ShadowOcclusion::OnBeforeRender});
    }
}

Ref<Camera> ShadowOcclusion::MakeCamera(std::string name) {
    const Ref<SceneObject> holder = SceneObject::Create(std::move(name));
    const Ref<Camera> camera = holder->AddComponent<Camera>();
    camera->SetEnabled(false);
    camera->allowMultisampling = false;
    return camera;
}

void ShadowOcclusion::OnFirstFrame() {
    shadowOcclusionCaster = ScreenEffectShader::Find(kCasterShader);
    shadowOcclusionBlurMtrl = ScreenEffectShader::MakeMaterial(kBlurShader);
    selfShadowCaster = ScreenEffectShader::Find(kSelfCasterShader);
    if (selfShadowCaster) selfShadowCasterMtrl = MakeShared<Material>(selfShadowCaster);
    shadowOcclusionDyniamicCaster = ScreenEffectShader::Find(kDynamicCasterShader);

    // Placed before the first update refreshes it, so start from the direction that it will have.
    RefreshLightDir();
    const float margin = shadowRTMargin;
    shadowCamera = MakeCamera("ShadowOcclusionCamera");
    shadowCamera->orthographic = true;
    shadowCamera->orthographicSize = shadowArea;
    shadowCamera->cullingMask = shadowLayers;
    shadowCamera->depth = kAuxiliaryDepth;
    shadowCamera->clear = CameraClear::Color;
    shadowCamera->backgroundColor = clearColor;
    shadowCamera->farClipPlane = kOcclusionFarClip;
    // Keeps drawing off the border: a margin of 0.01 gives a viewport of 0.98 and leaves about
    // 2.56 of the 256 texels free on each side. With clamped reads, a place outside the map then
    // gets the border's clear colour, not a shadow smeared outward from the edge.
    shadowCamera->viewport = {margin, margin, 1 - 2 * margin, 1 - 2 * margin};
    shadowCameraTransform = shadowCamera->Transform();

    // Takes the settings as they stand at the call, so shadowCamera must be complete by now, and
    // later changes to it do not reach the copies. What differs is overwritten after each copy.
    const auto copy = [&](std::string name) {
        const Ref<Camera> camera = MakeCamera(std::move(name));
        camera->orthographic = true;
        camera->orthographicSize = shadowCamera->orthographicSize;
        camera->cullingMask = shadowCamera->cullingMask;
        camera->depth = shadowCamera->depth;
        camera->clear = shadowCamera->clear;
        camera->backgroundColor = shadowCamera->backgroundColor;
        camera->farClipPlane = shadowCamera->farClipPlane;
        camera->nearClipPlane = shadowCamera->nearClipPlane;
        camera->viewport = shadowCamera->viewport;
        return camera;
    };
    outlineShadowCamera = copy("QueltoOutlineShadowCamera");
    // With the fixed settings this is 1.5 * 20 = 30. The map is no larger than the close one, so
    // it covers far more ground with much coarser texels.
    outlineShadowCamera->orthographicSize = shadowArea * shadowAreaScale;
    outlineShadowCameraTransform = outlineShadowCamera->Transform();

    selfShadowCamera = copy("SelfShadowCamera");
    selfShadowCamera->farClipPlane = kSelfShadowFarClip;
    selfShadowCamera->cullingMask = selfShadowLayers;
    // Half of 1.5 is 0.75: a tight view of one unit, which spends the map's texels on the model.
    selfShadowCamera->orthographicSize = shadowCamera->orthographicSize / 2;
    // This map holds depth, not a tint, so texels that no mesh covers must read as far away.
    selfShadowCamera->backgroundColor = clearDepthColor;
    selfShadowCameraTransform = selfShadowCamera->Transform();

    clearCam = MakeCamera("ShadowOcclusionClearCamera");
    clearCam->clear = CameraClear::Color;
    clearCam->backgroundColor = clearColor;
    // With no layer to draw, a render of this camera does nothing but clear its target.
    clearCam->cullingMask = 0;
    clearCamGo = clearCam->Object();
    // Has to come last: it returns without shadowCamera, and the clearing needs clearCam.
    CreateCameraRT();
}

void ShadowOcclusion::ClearTexture(const Shared<RenderTexture>& texture, Color color) {
    if (!texture || !clearCam) return;
    clearCam->backgroundColor = color;
    clearCam->targetTexture = texture;
    clearCam->Render();
}

void ShadowOcclusion::CreateCameraRT() {
    // UpdateRTSize can call this before the first frame. Nothing is lost by returning, as
    // OnFirstFrame calls it again once the cameras exist.
    if (!shadowCamera) return;
    if (!isSelfShadowObject) {
        // The four are made and freed together, so the first stands for all; in the other branch
        // Fit still makes one that is missing.
        if (!shadowRT) {
            shadowRT = MakeTarget(kOcclusionMapSize, 0, "ShadowOcclusionRT");
            shadowBlurRT = MakeTarget(kOcclusionMapSize, 0, "ShadowOcclusionRT");
            shadowOutlineRT = MakeTarget(kOcclusionMapSize, 0, "ShadowOcclusionRT");
            shadowOutlineBlurRT = MakeTarget(kOcclusionMapSize, 0, "ShadowOcclusionRT");
        } else {
            for (Shared<RenderTexture>* texture : {&shadowRT, &shadowBlurRT, &shadowOutlineRT, &shadowOutlineBlurRT}) {
                Fit(*texture, kOcclusionMapSize, 0, "ShadowOcclusionRT");
            }
        }
    }
    // A size of 0 or less would make an empty texture: such a setting gives no self-shadow.
    const int size = selfShadowRTSize;
    // The limit is 4 because the smallest map has an edge of size / 4: a size of 4 gives 4, 2 and
    // 1, while 3 would end in 0. The default 1024 gives 1024, 512 and 256.
    const bool self = selfShadow && size >= 4;
    if (self) {
        Fit(selfShadowRT, size, kSelfShadowDepthBits, "SelfShadowRT");
        if (!isSelfShadowObject) {
            Fit(selfShadowRT2, size / 2, kSelfShadowDepthBits, "SelfShadowRT");
            Fit(selfShadowRT3, size / 4, kSelfShadowDepthBits, "SelfShadowRT");
        }
    }
    if (!isSelfShadowObject) {
        ClearTexture(shadowRT, clearColor);
        ClearTexture(shadowOutlineRT, clearColor);
    }
    if (self) {
        ClearTexture(selfShadowRT, clearDepthColor);
        if (!isSelfShadowObject) {
            ClearTexture(selfShadowRT2, clearDepthColor);
            ClearTexture(selfShadowRT3, clearDepthColor);
        }
    }
    // ClearTexture leaves its texture as the target, so without this clearCam would go on holding
    // the last map cleared.
    if (clearCam) clearCam->targetTexture = nullptr;
}

void ShadowOcclusion::DestroySelfShadowTextures() {
    for (Shared<RenderTexture>* texture : {&selfShadowRT, &selfShadowRT2, &selfShadowRT3}) {
        // Release frees the device's copy even if someone else still shares the texture object;
        // dropping the reference alone would not.
        if (*texture) (*texture)->Release();
        *texture = nullptr;
    }
}

void ShadowOcclusion::DestroyOcclusionTextures() {
    for (Shared<RenderTexture>* texture : {&shadowRT, &shadowBlurRT, &shadowOutlineRT, &shadowOutlineBlurRT}) {
        if (*texture) (*texture)->Release();
        *texture = nullptr;
    }
}

void ShadowOcclusion::CheckShadowRenderTextures() {
    if (!selfShadow) DestroySelfShadowTextures();
    // Without a context nothing is ever on the device, and nothing can be lost from it.
    const bool device = Graphics::HasContext();
    // A null texture does not count as lost; the callers test for missing ones separately.
    const auto lost = [&](const Shared<RenderTexture>& texture) { return device && texture && !texture->IsCreated(); };
    if (isSelfShadowObject) {
        if (selfShadow && (!selfShadowRT || lost(selfShadowRT))) CreateCameraRT();
        return;
    }
    const std::array occlusion{shadowRT, shadowBlurRT, shadowOutlineRT, shadowOutlineBlurRT};
    const std::array self{selfShadowRT, selfShadowRT2, selfShadowRT3};
    const bool occlusionMissing = std::ranges::any_of(occlusion, [](const auto& texture) { return !texture; });
    const bool selfMissing = selfShadow && std::ranges::any_of(self, [](const auto& texture) { return !texture; });
    const bool selfLost = selfShadow && std::ranges::any_of(self, lost);
    // One missing or lost map is enough to refit and clear the whole set, so the others lose their
    // contents too and must be drawn again.
    if (occlusionMissing || selfMissing || std::ranges::any_of(occlusion, lost) || selfLost) CreateCameraRT();
}

void ShadowOcclusion::OnEnabled() {
    if (IsOwn()) SetAllUnitObjectsMaterials();
}

void ShadowOcclusion::OnDisabled() {
    if (!IsOwn()) return;
    UndoAllUnitObjectsMaterials();
    // The cameras outlive the maps, so they let go of them before the maps are released.
    // CheckShadowRenderTextures makes new maps when it next finds them missing.
    if (shadowCamera) shadowCamera->targetTexture = nullptr;
    if (outlineShadowCamera) outlineShadowCamera->targetTexture = nullptr;
    DestroyOcclusionTextures();
    if (selfShadowCamera) selfShadowCamera->targetTexture = nullptr;
    DestroySelfShadowTextures();
}

void ShadowOcclusion::OnDestroyed() {
    if (!IsOwn()) return;
    // False for a self-shadow object, whose end must not unregister the scene's instance. The
    // registration is cleared last, so Instance still answers with this component while the units
    // get their materials back.
    const bool registered = s_instance == this;
    shadowOcclusionBlurMtrl = nullptr;
    selfShadowCasterMtrl = nullptr;
    shadowOcclusionCasterMtrl = nullptr;
    shadowOcclusionCaster = nullptr;
    shadowOcclusionDyniamicCaster = nullptr;
    selfShadowCaster = nullptr;
    for (const Ref<Camera> camera : {shadowCamera, outlineShadowCamera, selfShadowCamera}) {
        // MakeCamera gave each camera an object of its own without a parent, so the whole object
        // has to go, not just the component.
        if (camera) SceneObject::Destroy(camera->Object());
    }
    SceneObject::Destroy(clearCamGo);
    DestroyOcclusionTextures();
    DestroySelfShadowTextures();
    UndoAllUnitObjectsMaterials();
    for (std::shared_ptr<DrawList>* list : {&selfShadowCB, &shadowOcclusionCB, &shadowOcclusionOutlineCB}) {
        // Emptied before it is let go, so that another holder of the list is left with no draws
        // that refer to freed resources.
        if (*list) (*list)->Clear();
        list->reset();
    }
    shadowOcclusionCombinedMesh = nullptr;
    playerMtrls.Clear();
    playerRenders.Clear();
    if (registered) s_instance = nullptr;
}

void ShadowOcclusion::Destroy() { SceneObject::DestroyImmediate(Ref<Component>(this)); }

}  // namespace kage
