// Draws the shadows that fall on characters, from hidden cameras on the scene camera: the geometry of the layer
// "InVisible" seen from the light into two small maps around the followed unit, which tint units standing in its
// shadow, and the followed unit's own skinned meshes into a depth map, by which it shades itself.
//
// A scene has one, reached through Instance: a second destroys itself when it is created, and only the registered
// one clears the registration and gives the units their materials back when it goes. The model previews derive
// SelfShadowObject from it, which never registers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"

namespace kage {

class Camera;
class DrawList;
class IUnitObject;
class Light;
class Material;
class Mesh;
class Renderer;
class RenderTexture;
class Shader;

class ShadowOcclusion : public Component {
public:
    static constexpr std::string_view KEYWORD_SELF_SHADOW = "SELF_SHADOW";
    static constexpr std::string_view KEYWORD_CLEARLY = "SHADOW_OCCLUSION_CLEARLY";
    static constexpr std::string_view KEYWORD_BLURRY = "SHADOW_OCCLUSION_BLURRY";
    static constexpr std::string_view kCasterShader = "Hidden/ShadowOcclusion/ShadowOcclusionCaster";
    static constexpr std::string_view kBlurShader = "Hidden/ShadowOcclusion/ShadowOcclusionBlur";
    static constexpr std::string_view kSelfCasterShader = "Hidden/QueltoShadow/ShadowOcclusionSelfCaster";
    static constexpr std::string_view kDynamicCasterShader = "Hidden/ShadowOcclusion/ShadowOcclusionCasterDynamic";
    // The edge of each occlusion map.
    static constexpr int kOcclusionMapSize = 256;
    // Squared distances from the camera to the followed unit beyond which a smaller self-shadow map, or none, is used.
    static constexpr float kHalfMapDistanceSq = 35, kQuarterMapDistanceSq = 55, kNoSelfShadowDistanceSq = 88;

    struct MeshData {
        List<Vector3> vertices;
        List<uint32_t> triangles;
    };

    PROPERTY static Ref<ShadowOcclusion> Instance() { return s_instance; }

    PROPERTY bool SelfShadow() const { return selfShadow; }
    void SetSelfShadow(bool on) { selfShadow = on; }

    // Destroys the component at once.
    void Destroy();
    // Nothing when quality culls the occlusion; the local player's model is followed and prepared clearly, any other
    // unit's blurry.
    void SetShadowOcclusionMaterial(Ref<IUnitObject> unitObject);
    // Gives the object's renderers the material that receives the characters' shadows, blurry.
    void SetShadowOcclusionMaterial(Ref<SceneObject> go);
    // Gives the unit model's own materials back.
    void UndoShadowOcclusionMaterial(Ref<IUnitObject> unitObject);
    void SetMaterialData(Ref<SceneObject> go, bool useShadowOcclusion, bool isClearlyOrBlurry);
    void SetFollowingTarget(Ref<SceneTransform> target) { followingTarget = target; }
    Ref<SceneTransform> GetFollowingTarget() const { return followingTarget; }
    void SetAllUnitObjectsMaterials();
    void UndoAllUnitObjectsMaterials();
    // Draws the dynamic casters into whatever `cam` targets, over what it holds, when the quality allows them.
    void DrawDynamicCasters(Ref<Camera> cam, std::string renderTypeStr);
    // One mesh, in world space, of everything under the scene's ShadowOcclusionDummyRoot; built once.
    void SetupShadowOcclusionCombinedMesh();
    // 8 units from the aim point on the main camera's side, shifted toward its right and raised by the slope.
    static Vector3 CalcSelfShadowCameraPos(Vector3 mainCamPos, Vector3 mainCamRight, Vector3 lookAtDelta,
                                           Vector3 targetPos, float hTrack, float vTrack);

    SAVED Color shadowColor{0.5f, 0.5f, 0.5f, 1};
    SAVED int shadowLayers = 0;
    SAVED int selfShadowLayers = 0;
    SAVED float shadowArea = 2;
    SAVED float shadowAreaScale = 20;
    SAVED float lightSourceNear = 5;
    SAVED Vector2 centerOffset{};
    SAVED Vector2 outlineCenterOffset{};
    SAVED Vector3 lightDir{-1, -1, -1};
    SAVED Ref<Light> dirLight;
    SAVED bool selfShadow = false;
    SAVED bool selfSoftShadow = false;
    SAVED bool occlusionEnabled = false;

    Shared<Shader> selfShadowCaster;
    Shared<Material> selfShadowCasterMtrl;
    Shared<Shader> shadowOcclusionCaster;
    Shared<Shader> shadowOcclusionDyniamicCaster;
    // Never made; kept for the scene files that name it.
    Shared<Material> shadowOcclusionCasterMtrl;
    Shared<Material> shadowOcclusionBlurMtrl;
    Ref<SceneTransform> thisTransform;

    Ref<Camera> shadowCamera;
    Ref<SceneTransform> shadowCameraTransform;
    Ref<Camera> outlineShadowCamera;
    Ref<SceneTransform> outlineShadowCameraTransform;
    Ref<Camera> selfShadowCamera;
    Ref<SceneTransform> selfShadowCameraTransform;
    Ref<SceneObject> clearCamGo;
    Ref<Camera> clearCam;

    Shared<RenderTexture> shadowRT;
    Shared<RenderTexture> shadowBlurRT;
    Shared<RenderTexture> shadowOutlineRT;
    Shared<RenderTexture> shadowOutlineBlurRT;
    Shared<RenderTexture> selfShadowRT;
    Shared<RenderTexture> selfShadowRT2;
    Shared<RenderTexture> selfShadowRT3;

    Ref<SceneTransform> followingTarget;
    List<Shared<Material>> playerMtrls;
    List<Ref<Renderer>> playerRenders;
    int updateShadowCameraFlag = -1;
    // The share of each map kept empty at every border.
    SAVED float shadowRTMargin = 0.01f;

    int shadowColorPropId = -1;
    int shadowRTMarginPropId = -1;
    int shadowRTPropId = -1;
    int shadowVPPropId = -1;
    int shaowOutlineVPPropId = -1;
    int shadowRTSizePropId = -1;
    int shadowBlurRTPropId = -1;
    int shadowOutlineRTPropId = -1;
    int shadowOutlineBlurRTPropId = -1;
    int selfShadowFarClipPlanePropId = -1;
    int selfShadowVPropId = -1;
    int selfShadowVPPropId = -1;
    int selfShadowRTPropId = -1;
    int selfShadowRTSizePropId = -1;
    int selfSoftShadowPropId = -1;

    SAVED Color clearColor = Color::White();
    // The far depth, packed into four 8-bit channels.
    SAVED Color clearDepthColor{0.9960784f, 0.9960884f, 0.3476563f, 0};
    // Paints the occlusion tint pure red.
    SAVED bool useHugeRTSizeForDebug = false;
    SAVED Vector3 cameraLookAtDelta{0, 0.8f, 0};

    NO_SCRIPT std::shared_ptr<DrawList> selfShadowCB;
    NO_SCRIPT std::shared_ptr<DrawList> shadowOcclusionCB;
    NO_SCRIPT std::shared_ptr<DrawList> shadowOcclusionOutlineCB;
    Shared<Mesh> shadowOcclusionCombinedMesh;
    SAVED int selfShadowRTSize = 1024;
    bool isSelfShadowObject = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    void OnFirstFrame() override;

    void CreateCameraRT();
    void CheckShadowRenderTextures();
    void UpdateShadowCamera();
    void SetShadowCameraTransform(Vector2 offset, Ref<SceneTransform> camTransform);
    void SetSelfShadowCameraTransform();
    void RefreshLightDir();
    void DestroySelfShadowTextures();
    void DestroyOcclusionTextures();
    void ClearTexture(const Shared<RenderTexture>& texture, Color color);
    // Hidden, never saved and without parent; disabled, so that only a request draws it.
    Ref<Camera> MakeCamera(std::string name);
    static void SetupCommandBuffer(DrawList& cb, const Shared<RenderTexture>& rt, Color clearColor,
                                   const Matrix4x4& viewMat, const Matrix4x4& projMat, float viewPortMargin);

    // False for a duplicate that removed itself at creation: it made nothing, and must leave the scene's instance and
    // the units alone.
    bool IsOwn() const { return isSelfShadowObject || s_instance == this; }

private:
    // The part of a blurred map last drawn, with the changes of the map and of the blurred map as they then stood:
    // while neither has changed since, that part holds what a blur would draw again (the blur reads nothing else).
    struct Blurred {
        uint64_t mapChanges = 0;
        uint64_t blurredChanges = 0;
        Rect part;
    };

    // Draws the part of `blurred` that is read, unless it already holds that part's blur of `map`.
    static void BlurPart(const Shared<RenderTexture>& map, const Shared<RenderTexture>& blurred,
                         const Shared<Material>& blur, int pass, Rect part, std::optional<Blurred>& last);

    void OnBeforeRender();
    void DrawOcclusionMaps();
    void DrawSelfShadow();
    void SetSelfShadowKeyword(bool on);

    std::optional<Blurred> closeBlurred, outlineBlurred;

    static inline Ref<ShadowOcclusion> s_instance;
};

// Marks the root whose meshes make up the combined occlusion mesh.
class ShadowOcclusionDummyRoot : public Component {};

}  // namespace kage
