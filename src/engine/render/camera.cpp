/*
 * Keeps the list of enabled cameras, runs their drawing, and converts points between world,
 * viewport and screen. World and screen conversions meet in viewport space, where x and y run from
 * 0 to 1 across the picture and z is the distance in front of the camera. They all build on
 * ViewMatrix, ProjectionMatrix and PixelRect, so a matrix override changes drawing queries and
 * point conversions alike.
 */
#include "engine/render/camera.h"

#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/render/internal/camera_pass.h"
#include "engine/render/internal/frustum.h"

namespace kage {
namespace {

// In the order of enabling.
List<Camera*> gCameras;
Ref<Camera> gCurrent;

// Where the line of sight through a viewport point crosses the near plane, and a second point further along it.
std::pair<Vector3, Vector3> SightLineInView(const Matrix4x4& projection, Vector2 point) {
    const Matrix4x4 unproject = projection.Inverse();
    // Viewport coordinates run from 0 to 1 and clip coordinates from -1 to 1, so 0.75 becomes 0.5.
    const Vector2 clip = point * 2 - Vector2::One();
    return {unproject.MultiplyPoint({clip.x, clip.y, -1}), unproject.MultiplyPoint({clip.x, clip.y, 0.9f})};
}

}  // namespace

Ref<Camera> Camera::Main() {
    // With several tagged cameras, the one enabled earliest wins.
    return gCameras.FirstWhere([](const Camera* camera) { return camera->Object()->Tag() == "MainCamera"; });
}

Ref<Camera> Camera::Current() { return gCurrent; }

List<Ref<Camera>> Camera::All() {
    List<Ref<Camera>> cameras(gCameras.begin(), gCameras.end());
    // Sorts a copy, so gCameras keeps the order of enabling that Main relies on.
    if (cameras.Count() > 1) cameras.Sort([](Ref<Camera> a, Ref<Camera> b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnabled() { gCameras.Add(this); }
void Camera::OnDisabled() { gCameras.Remove(this); }

void Camera::Render() { RenderWithShader(nullptr, {}); }

void Camera::RenderWithShader(Shared<Shader> shader, std::string_view tag) {
    // A camera asked to render while it is already drawing returns at once, which stops endless
    // recursion. Another camera may still render inside it, so the outer one is put back as
    // current afterwards.
    if (std::exchange(mDrawing, true)) return;
    const Ref<Camera> outer = std::exchange(gCurrent, this);
    Guarded(typeid(Camera), "Render", [&] { CameraPass(*this, std::move(shader), tag).Run(); });
    gCurrent = outer;
    mDrawing = false;
}

Rect Camera::PixelRect() const {
    const Vector2 size =
        targetTexture ? Vector2{static_cast<float>(targetTexture->Width()), static_cast<float>(targetTexture->Height())}
                      : Screen::Size();
    const auto toPixels = [&](Vector2 share) {
        return Vector2{std::round(Math::Clamp01(share.x) * size.x), std::round(Math::Clamp01(share.y) * size.y)};
    };
    // Rounds the edges rather than the size, so viewports that share an edge meet without a gap.
    // On a target 101 pixels wide split at 0.5, both use 51 as the edge and get widths of 51 and
    // 50.
    return Rect::MinMax(toPixels(viewport.Min()), toPixels(viewport.Max()));
}

int Camera::PixelWidth() const { return static_cast<int>(PixelRect().width); }
int Camera::PixelHeight() const { return static_cast<int>(PixelRect().height); }

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // The lower bound of one pixel avoids a division by zero when the viewport is empty.
    return mAspect.value_or(std::max(pixels.width, 1.0f) / std::max(pixels.height, 1.0f));
}

Matrix4x4 Camera::ViewMatrix() const {
    if (mView) return *mView;
    const Quaternion unturn = Quaternion::Inverse(Transform()->Rotation());
    // Undoes the camera's position and rotation, then flips z, so what lies ahead has a negative
    // z. For an unturned camera at (0, 0, -10), the world's origin lands at (0, 0, -10).
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(unturn * -Transform()->Position(), unturn, Vector3::One());
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (mProjection) return *mProjection;
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    // The orthographic size is half the height: size 5 with aspect 2 shows 20 by 10 units.
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::CullingMatrix() const { return mCulling ? *mCulling : ProjectionMatrix() * ViewMatrix(); }

// Eric Lengyel, "Oblique View Frustum Depth Projection and Clipping".
Matrix4x4 Camera::ObliqueProjection(Vector4 plane) const {
    Matrix4x4 projection = ProjectionMatrix();
    // `plane` is in view space. This is the corner of the far plane on the side its normal points
    // to.
    const Vector4 farCorner = projection.Inverse() * Vector4{Math::Sign(plane.x), Math::Sign(plane.y), 1, 1};
    // Near clipping happens where the z and w rows add up to zero. Their sum is now a multiple of
    // `plane`, which thus becomes the near plane, and the factor places the corner exactly on the
    // far plane.
    projection.SetRow(2, plane * (2 / Vector4::Dot(plane, farCorner)) - projection.GetRow(3));
    return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = ViewMatrix().MultiplyPoint(point);
    const Vector4 clip = ProjectionMatrix() * Vector4{seen.x, seen.y, seen.z, 1};
    // A point level with a perspective camera has no place in the picture, and dividing would
    // fail.
    if (clip.w == 0) return {};
    return {(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const auto [near, far] = SightLineInView(ProjectionMatrix(), point.XY());
    // Finds where the sight line reaches the wanted depth. With ends at z -1 and -5, a depth of 3
    // gives (-3 + 1) / (-5 + 1) = 0.5. Depths outside the two ends extrapolate.
    const Vector3 seen = Vector3::LerpUnclamped(near, far, (-point.z - near.z) / (far.z - near.z));
    return ViewMatrix().Inverse().MultiplyPoint(seen);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / std::max(pixels.width, 1.0f), (point.y - pixels.y) / std::max(pixels.height, 1.0f),
            point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const auto [near, far] = SightLineInView(ProjectionMatrix(), point);
    const Matrix4x4 toWorld = ViewMatrix().Inverse();
    // The ray starts on the near plane, not at the camera. Its direction is transformed as a
    // vector, so the camera's position does not enter into it.
    return {toWorld.MultiplyPoint(near), toWorld.MultiplyVector(far - near).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint({point.x, point.y, 0}).XY());
}

bool Camera::Sees(const Bounds& bounds) const { return Frustum(CullingMatrix()).Touches(bounds); }

}  // namespace kage
