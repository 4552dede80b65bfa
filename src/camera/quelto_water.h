// A water surface. Before a camera draws it, it renders a planar reflection of the scene, and in its richest mode a
// refraction, into two square textures that its material reads; every frame it moves the material's waves.
//
// The views are rendered on every draw only while the local player stands inside one of its render bounds (or when
// it has none, or there is no player). Outside them a view is rendered once after each change, as an empty frame
// that holds only the cleared background, so that far water keeps reflecting the current sky.
#pragma once

#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

class Camera;
class MeshRenderer;
class Renderer;
class RenderTexture;

class QueltoWater : public Component {
public:
    enum class WaterMode { Simple = 0, Reflective = 1, Refractive = 2 };

    // A box in the water's own space, turned about the vertical; a negative size counts as its absolute value.
    struct RenderBounds {
        SAVED float rotation = 0;
        SAVED Bounds bounds;
    };

    // The layer to which the reflection objects move while the reflection renders.
    static constexpr int reflectionObjLayerIndex = 6;
    // The layer of water, which neither view shows.
    static constexpr int kWaterLayer = 4;
    static constexpr float kViewFarClip = 256, kViewNearClip = 1;

    // Mark every water's reflection (refraction) out of date, and for water out of range one more empty frame.
    static void SetReflectionNeedUpdate();
    static void SetRefractionNeedUpdate();

    // The smaller of what the water can do and what it is set to.
    WaterMode GetWaterMode() const;
    WaterMode FindHardwareWaterSupport();
    // The local player's transform, or none.
    PROPERTY Ref<SceneTransform> renderBoundsCheckPoint() const;
    bool InTheRenderBounds() const;

    static Matrix4x4 CalculateReflectionMatrix(Vector4 plane);
    // The water's plane in the camera's space, facing the side `sideSign`, pushed by `offset` along the normal.
    static Vector4 CameraSpacePlane(const Matrix4x4& worldToCamera, Vector3 pos, Vector3 normal, float sideSign,
                                    float offset);
    Vector4 CameraSpacePlane(Ref<Camera> cam, Vector3 pos, Vector3 normal, float sideSign) const;
    // x − n·y, n being x / y rounded to the nearest integer, halves to even.
    static float IEEERemainder(double x, double y);
    static void AbsBoundsSize(Bounds& bounds);
    // Whether the entry, in the space of the water whose world-to-local matrix is given, holds the point.
    static bool Contains(const RenderBounds& entry, const Matrix4x4& worldToLocal, Vector3 point);
    // The waves' offsets at `seconds` since the scene loaded.
    static Vector4 WaveOffset(Vector4 speed, Vector4 scale, double seconds);

    SAVED WaterMode waterMode = WaterMode::Refractive;
    // Per-pixel lights are not drawn by this renderer, so this changes nothing; the scene files set it.
    SAVED bool disablePixelLights = true;
    // 0 or less gives no views.
    SAVED int textureSize = 512;
    SAVED float clipPlaneOffset = 0.07f;
    SAVED int reflectLayers = -1;
    SAVED int refractLayers = -1;
    SAVED bool specular = false;
    SAVED bool foam = false;
    SAVED List<Ref<SceneObject>> reflectionObjs;
    SAVED List<RenderBounds> renderBounds;
    SAVED bool renderBoundsVisible = true;

    List<int> reflectionObjsLayers;
    bool inTheRenderBounds = false;
    bool inTheRenderBoundsPrevFrame = true;
    // By rendering camera; the water owns the cameras. An entry whose rendering camera is gone is dropped.
    Map<Ref<Camera>, Ref<Camera>> m_ReflectionCameras;
    Map<Ref<Camera>, Ref<Camera>> m_RefractionCameras;
    // From the pool of temporary textures, and given back to it.
    Shared<RenderTexture> m_ReflectionTexture;
    Shared<RenderTexture> m_RefractionTexture;
    WaterMode m_HardwareWaterSupport = WaterMode::Refractive;
    int m_OldReflectionTextureSize = 0;
    int m_OldRefractionTextureSize = 0;
    bool aEmptyFrameNeedUpdate = true;
    bool reflectionNeedUpdate = true;
    bool refractionNeedUpdate = true;
    Ref<Renderer> _render;
    Ref<MeshRenderer> _meshRender;

    static inline List<Ref<QueltoWater>> s_waters;
    static inline bool s_InsideWater = false;

    // How many times each view has rendered; for tests and the benchmark.
    int reflectionRenders = 0;
    int refractionRenders = 0;

    void CreateWaterObjects(Ref<Camera> currentCamera, Ref<Camera>& reflectionCamera, Ref<Camera>& refractionCamera);
    void UpdateCameraModes(Ref<Camera> src, Ref<Camera> dest) const;
    void PreReflectionObjs();
    void PostReflectionObjs();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnWillRender();
    void RenderViews(const Ref<Camera>& current, WaterMode mode);
    void DropGoneCameras();
    void Hook();
    Ref<Camera> MakeViewCamera(std::string name);
};

// Hands its object's direction, as a light's, to the water shader.
class QueltoWaterLight : public Component {
private:
    void OnFrame() override;
};

}  // namespace kage
