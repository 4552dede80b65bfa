// One drawing of the world by one camera: culling, shadows, the queues, and the image effects.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/internal/draw_call.h"
#include "engine/render/renderer.h"

namespace kage {

// The part of the plane across the light that a box covers, seen along the light (`toLight` keeps lines parallel).
Rect AlongLight(const Matrix4x4& toLight, const Bounds& bounds);

// The part of the light's clip-space square that a camera's view covers where it lies within the light's clip box
// (the part of the world whose shading reads the shadow map), seen along the light; none where they do not meet.
// `worldToClip` is the camera's projection and view, `toLight` the shadow map's projection.
std::optional<Rect> ViewAlongLight(const Matrix4x4& worldToClip, const Matrix4x4& toLight);

// The pixels of `viewport` that a camera's drawn share of it covers, rounded outward and kept within the viewport.
std::optional<Rect> DrawnBox(const Rect& viewport, std::optional<Rect> share);

// The share of a shadow map (0 to 1 across) that the light's clip-space square `read` covers, cut to the map; the
// whole map for none.
std::optional<Rect> ShareOfShadowMap(std::optional<Rect> read);

// The rows of `viewport` (pixels of the target) across which every pixel's sight line points below the horizon by
// more than `margin` (the sine of its angle below it), for a view whose projection is a perspective that does not
// turn the picture; none where no row does, or for another projection. Such rows lie together.
std::optional<Rect> RowsBelowHorizon(const Matrix4x4& view, const Matrix4x4& projection, const Rect& viewport,
                                     float margin);

// Game code runs in the hooks, where it may destroy anything or render other cameras. So the hooks come first, and
// only then is the queue of plain pointers built and a target bound.
class CameraPass {
public:
    CameraPass(Camera& camera, Shared<Shader> replacement, std::string_view replacementTag);
    ~CameraPass();

    void Run();

private:
    struct Seen {
        Ref<Renderer> renderer;
        float distance = 0;
    };

    // One material of a renderer, or else a group of batches.
    struct Item {
        int sortingOrder = 0;
        int queue = 0;
        float distance = 0;
        int sequence = 0;
        Renderer* renderer = nullptr;
        int materialIndex = 0;
        const BatchGroup* group = nullptr;

        bool IsOpaque() const { return queue <= RenderQueue::LastOpaque; }
        bool operator<(const Item& other) const;
    };

    // Kept from pass to pass for their memory.
    struct Lists {
        std::vector<Seen> seen;
        std::vector<Item> queue;
    };
    static std::vector<Lists> sSpareLists;

    void Aim();
    float DistanceTo(Vector3 point) const { return Vector3::Dot(point - mViewpoint.position, mViewpoint.forward); }
    void Cull();
    void FillQueue();
    bool IsReplaced(const Material& material) const;

    ViewUniforms LitView(const Rect& viewport) const;
    // Fills in the view's shadow terms; nothing if there are no shadows.
    Shared<RenderTexture> DrawShadowMap(ViewUniforms& view);
    void DrawWorld(RenderTexture& target, const Rect& viewport);
    void DrawSky(const Rect& viewport);
    DrawCall CallFor(Renderer& renderer, int materialIndex) const;
    void DrawThroughEffects(const List<Ref<ImageEffect>>& effects, const Shared<RenderTexture>& target,
                            const Rect& viewport);

    Ref<Camera> mCamera;
    Shared<Shader> mReplacement;
    std::string mReplacementTag;
    Viewpoint mViewpoint;
    // The geometry last built, and whose: a renderer's materials are drawn one after another, and nothing moves while
    // a pass draws, so its bones are posed once for all of them. Kept from the start of DrawWorld to its end.
    mutable const Renderer* mGeometryOf = nullptr;
    mutable Renderer::Geometry mGeometry;
    Lists mLists;
};

}  // namespace kage
