/*
 * Keeps a rectangle's cached mRect and its local position in step with its anchors, pivot, size
 * and offset. The setters store a value and end in Place, which finds the box between the anchors
 * from the parent's cached rectangle, stores the local position and goes on into the children, so
 * results flow from parent to child. A position set on the transform itself goes the opposite way,
 * through OnLocalPositionSet, back into the anchored position. The screen queries turn a point
 * into a ray and meet it with the rectangle's plane.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace kage {
namespace {

// How far in front of an overlay its rays start.
constexpr float kOverlayDepth = 10000;

}  // namespace

Ref<RectTransform> RectTransform::Of(Ref<SceneTransform> transform) {
    SceneTransform* found = transform.Get();
    return found && typeid(*found) == typeid(RectTransform) ? static_cast<RectTransform*>(found) : nullptr;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    mPivot = pivot;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    mSizeDelta = size;
    Place();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    mAnchoredPosition = position;
    Place();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    return {mAnchoredPosition.x, mAnchoredPosition.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    const Vector3 local = LocalPosition();
    // The depth goes first, since Place keeps whatever z is stored while it sets x and y.
    if (local.z != position.z) StoreLocalPosition({local.x, local.y, position.z});
    SetAnchoredPosition({position.x, position.y});
}

Vector2 RectTransform::OffsetMin() const { return mAnchoredPosition - Vector2::Scale(mSizeDelta, mPivot); }
Vector2 RectTransform::OffsetMax() const { return OffsetMin() + mSizeDelta; }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Written without its setter so that Place runs once, with both values new. Offsets (-40, -25)
    // and (60, 25) with a centred pivot give a size of (100, 50) and a position of (10, 0).
    mSizeDelta = max - min;
    SetAnchoredPosition(min + Vector2::Scale(mSizeDelta, mPivot));
}

void RectTransform::SetSize(Vector2 size) {
    // Takes off what the anchors already give: asking for 150 across a box of 200 stores a size
    // delta of -50.
    const Rect box = AnchorBox();
    SetSizeDelta({size.x - box.width, size.y - box.height});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const float left = mRect.x, right = left + mRect.width, bottom = mRect.y, top = bottom + mRect.height;
    return {TransformPoint({left, bottom, 0}), TransformPoint({left, top, 0}), TransformPoint({right, top, 0}),
            TransformPoint({right, bottom, 0})};
}

Ray RectTransform::RayThrough(Vector2 screen, Ref<Camera> camera) {
    return camera ? camera->ScreenPointToRay(screen) : Ray{{screen.x, screen.y, -kOverlayDepth}, Vector3::Forward()};
}

// Solves origin + distance * direction = position + x * right + y * up, which needs no inverse of the whole pose.
std::optional<Vector2> RectTransform::Crossing(const Ray& ray) const {
    const Matrix4x4& pose = LocalToWorld();
    const Vector3 right = pose.MultiplyVector({1, 0, 0}), up = pose.MultiplyVector({0, 1, 0});
    const Vector3 offset = ray.origin - pose.MultiplyPoint({0, 0, 0});
    const Vector3 acrossUp = Vector3::Cross(ray.direction, up), acrossRight = Vector3::Cross(offset, right);
    const float determinant = Vector3::Dot(right, acrossUp);
    // The determinant is zero if the ray runs along the plane or the rectangle is scaled flat. The
    // quotient is the distance, and a negative one lies behind the ray's start.
    if (determinant == 0 || Vector3::Dot(up, acrossRight) / determinant < 0) return {};
    return Vector2{Vector3::Dot(offset, acrossUp) / determinant,
                   Vector3::Dot(ray.direction, acrossRight) / determinant};
}

bool RectTransform::IsCrossedBy(const Ray& ray) const {
    const std::optional<Vector2> point = Crossing(ray);
    return point && mRect.Contains(*point);
}

bool RectTransform::ScreenToLocal(Vector2 screen, Ref<Camera> camera, Vector2& local) const {
    const std::optional<Vector2> point = Crossing(RayThrough(screen, camera));
    if (point) local = *point;
    return point.has_value();
}

bool RectTransform::ScreenToWorld(Vector2 screen, Ref<Camera> camera, Vector3& world) const {
    const std::optional<Vector2> point = Crossing(RayThrough(screen, camera));
    if (point) world = TransformPoint({point->x, point->y, 0});
    return point.has_value();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen, Ref<Camera> camera) const {
    return IsCrossedBy(RayThrough(screen, camera));
}

Vector2 RectTransform::WorldToScreen(Vector3 world, Ref<Camera> camera) {
    const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return {screen.x, screen.y};
}

void RectTransform::Drive(Vector2 size, Vector3 localPosition) {
    mDrivenSize = size;
    if (!detail::Identical(localPosition, LocalPosition())) StoreLocalPosition(localPosition);
    Place();
}

void RectTransform::StopDriving() {
    // Lays out again from the values that Drive left alone; a second call finds nothing to undo.
    if (std::exchange(mDrivenSize, std::nullopt)) Place();
}

const detail::CanvasParts& RectTransform::Parts() const {
    mParts.Refresh(*Object());
    return mParts;
}

void RectTransform::OnLocalPositionSet() {
    const Vector3 local = LocalPosition();
    mAnchoredPosition = Vector2{local.x, local.y} - AnchorOrigin();
}

void RectTransform::OnAttached(bool keptWorldPose) {
    mDrivenSize.reset();
    // Must precede Place, which would otherwise move the transform to its old anchored position
    // under the new parent.
    if (keptWorldPose) OnLocalPositionSet();
    Place();
}

Rect RectTransform::AnchorBox() const {
    const Ref<RectTransform> parent = Of(Parent());
    // Without a rectangle above, the box is a point at the origin: the size delta is then the
    // whole size, and the anchored position the local one.
    if (!parent) return {};
    const Rect& around = parent->mRect;
    return {around.x + mAnchorMin.x * around.width, around.y + mAnchorMin.y * around.height,
            (mAnchorMax.x - mAnchorMin.x) * around.width, (mAnchorMax.y - mAnchorMin.y) * around.height};
}

Vector2 RectTransform::AnchorOrigin() const {
    const Rect box = AnchorBox();
    return {box.x + mPivot.x * box.width, box.y + mPivot.y * box.height};
}

void RectTransform::Place() {
    const Rect box = AnchorBox();
    const Vector2 size = mDrivenSize.value_or(Vector2{box.width, box.height} + mSizeDelta);
    const Vector2 pivot = mDrivenSize ? Vector2{0.5f, 0.5f} : mPivot;
    if (!mDrivenSize) {
        const Vector2 place = AnchorOrigin() + mAnchoredPosition;
        const Vector3 local{place.x, place.y, LocalPosition().z};
        if (!detail::Identical(local, LocalPosition())) StoreLocalPosition(local);
    }
    const Rect rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    // Children are laid out against this rectangle alone, not its place, so an unchanged one ends
    // the descent here.
    if (detail::Identical(std::exchange(mRect, rect), rect)) return;
    NoteReportedMove();
    PlaceChildren();
}

void RectTransform::PlaceChildren() {
    for (int index = 0; index < ChildCount(); ++index) {
        // A plain child is passed over with all below it: a rectangle under a plain transform has
        // an empty anchor box, so it does not depend on this one.
        if (const Ref<RectTransform> child = Of(GetChild(index))) child->Place();
    }
}

}  // namespace kage
