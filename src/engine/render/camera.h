// A point of view from which the world is drawn.
#pragma once

#include <optional>

#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/render/render_texture.h"

namespace kage {

class Shader;

// What a camera wipes before it draws. Sky is Color where the scene has no sky material.
enum class CameraClear { Sky, Color, Depth, Nothing };

// Flags of what a camera's image effects may sample besides its picture. With either, the globals
// "_CameraDepthTexture" (a DepthTexture) and "_CameraDepthParams" (near, far, 1 if orthographic else 0, 0) hold the
// camera's depth while its effects run, and the camera draws without several samples. No normals are kept:
// DepthNormals gives the depth alone.
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2 };

// Enabled cameras draw every frame, lowest `depth` first. A camera looks along its transform's z axis and ignores its
// scale; in view space it looks along -z, as GL does.
class Camera final : public Component {
public:
    // The first enabled camera whose object has the tag "MainCamera".
    PROPERTY static Ref<Camera> Main();
    // The one that is drawing now.
    PROPERTY static Ref<Camera> Current();
    // The enabled ones, in drawing order.
    PROPERTY static List<Ref<Camera>> All();

    // Draws now, whether or not it is enabled. A camera that is already drawing ignores the request.
    void Render();
    // Draws with `shader` in place of each material's own. With a `tag`, only materials whose shader has the same
    // value for it as `shader` are drawn.
    void RenderWithShader(Shared<Shader> shader, std::string_view tag);

    // The part of the target that it covers.
    PROPERTY Rect PixelRect() const;
    PROPERTY int PixelWidth() const;
    PROPERTY int PixelHeight() const;

    // Each of these follows the fields and the transform until it is set, and again once it is reset.
    PROPERTY float Aspect() const;
    void SetAspect(float aspect) { mAspect = aspect; }
    void ResetAspect() { mAspect.reset(); }
    PROPERTY Matrix4x4 ViewMatrix() const;
    void SetViewMatrix(const Matrix4x4& matrix) { mView = matrix; }
    void ResetViewMatrix() { mView.reset(); }
    PROPERTY Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { mProjection = matrix; }
    void ResetProjectionMatrix() { mProjection.reset(); }
    PROPERTY Matrix4x4 CullingMatrix() const;
    void SetCullingMatrix(const Matrix4x4& matrix) { mCulling = matrix; }
    void ResetCullingMatrix() { mCulling.reset(); }
    // The part of the viewport (0 to 1 across it, from its lower left) that a render clears and draws into; the rest of
    // the target keeps what it held. Until it is set, and again once it is reset, all of it.
    std::optional<Rect> DrawnRect() const { return mDrawn; }
    void SetDrawnRect(Rect share) { mDrawn = share; }
    void ResetDrawnRect() { mDrawn.reset(); }
    // The projection with `plane`, given in view space, as its near plane.
    Matrix4x4 ObliqueProjection(Vector4 plane) const;

    // Screen points are pixels and viewport points run from 0 to 1, both from the lower left. Their z is the distance
    // ahead of the camera, negative behind it.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    // Whether any of the box may lie inside the view.
    bool Sees(const Bounds& bounds) const;

    SAVED CameraClear clear = CameraClear::Sky;
    SAVED Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    SAVED float depth = 0;
    SAVED int cullingMask = Layers::kEverything;
    // By layer, how far ahead its objects are still drawn; 0, or no entry, means up to the far plane.
    SAVED List<float> layerCullDistances;
    SAVED bool orthographic = false;
    // Half the height of the view.
    SAVED float orthographicSize = 5;
    // Vertical, in degrees.
    SAVED float fieldOfView = 60;
    SAVED float nearClipPlane = 0.3f;
    SAVED float farClipPlane = 1000;
    SAVED Rect viewport{0, 0, 1, 1};
    SAVED bool allowMultisampling = true;
    // DepthTextureMode flags.
    SAVED int depthTextureMode = 0;
    PROPERTY bool WantsDepthTexture() const { return depthTextureMode != 0; }
    // Nothing means the screen.
    SAVED Shared<RenderTexture> targetTexture;

    Event<void()> beforeCulling;
    Event<void()> beforeDrawing;
    // Before the image effects.
    Event<void()> afterDrawing;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::optional<float> mAspect;
    std::optional<Matrix4x4> mView;
    std::optional<Matrix4x4> mProjection;
    std::optional<Matrix4x4> mCulling;
    std::optional<Rect> mDrawn;
    bool mDrawing = false;
};

// Reworks the picture of the camera on its object. Several run in the order in which they were added.
class ImageEffect : public Component {
public:
    // Must fill `destination`, usually through Graphics::Blit.
    virtual void OnRenderImage(Shared<RenderTexture> source, Shared<RenderTexture> destination) = 0;
};

}  // namespace kage
