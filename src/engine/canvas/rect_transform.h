// A transform with a rectangle, laid out against the rectangle of its parent.
#pragma once

#include <array>
#include <optional>

#include "engine/canvas/internal/canvas_parts.h"
#include "engine/core/scene_transform.h"

namespace kage {

class Camera;

// The anchors are two points of the parent's rectangle, (0, 0) being its lower left and (1, 1) its upper right. The
// pivot is the point of this rectangle, in the same measure, that is its local origin. Changing either keeps the other
// values, and so moves the rectangle.
class RectTransform final : public SceneTransform {
public:
    RectTransform() { ReportMoves(); }

    // The same transform as a rectangle, or nothing if it is a plain one.
    static Ref<RectTransform> Of(Ref<SceneTransform> transform);

    SAVED Vector2 AnchorMin() const { return mAnchorMin; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, mAnchorMax); }
    SAVED Vector2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(mAnchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    SAVED Vector2 Pivot() const { return mPivot; }
    void SetPivot(Vector2 pivot);
    // How much larger it is than the box between the anchors; its size when they coincide.
    SAVED Vector2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vector2 size);
    // From the pivot's place in the box between the anchors to the pivot.
    SAVED Vector2 AnchoredPosition() const { return mAnchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    PROPERTY Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);

    // From each anchor to its corner. Setting one leaves the other corner where it is.
    PROPERTY Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    PROPERTY Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    PROPERTY Rect LocalRect() const { return mRect; }
    // The actual size, whatever the anchors.
    PROPERTY Vector2 Size() const { return {mRect.width, mRect.height}; }
    void SetSize(Vector2 size);
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    // Where a screen point meets the rectangle's plane; false if it does not. Without a camera, as on an overlay
    // canvas, world units are pixels.
    bool ScreenToWorld(Vector2 screen, Ref<Camera> camera, Vector3& world) const;
    bool ScreenToLocal(Vector2 screen, Ref<Camera> camera, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen, Ref<Camera> camera) const;
    static Vector2 WorldToScreen(Vector3 world, Ref<Camera> camera);
    static Ray RayThrough(Vector2 screen, Ref<Camera> camera);
    bool IsCrossedBy(const Ray& ray) const;

    // For a root canvas: overrides size and place, without touching the values above, until it changes parent.
    NO_SCRIPT void Drive(Vector2 size, Vector3 localPosition);
    NO_SCRIPT void StopDriving();
    NO_SCRIPT const detail::CanvasParts& Parts() const;

private:
    void OnLocalPositionSet() override;
    void OnAttached(bool keptWorldPose) override;

    std::optional<Vector2> Crossing(const Ray& ray) const;
    Rect AnchorBox() const;
    Vector2 AnchorOrigin() const;
    void Place();
    void PlaceChildren();

    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mSizeDelta{100, 100};
    Vector2 mAnchoredPosition;
    std::optional<Vector2> mDrivenSize;
    Rect mRect;
    mutable detail::CanvasParts mParts;
};

}  // namespace kage
