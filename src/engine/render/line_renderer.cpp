/*
 * Builds a flat strip that faces the viewpoint, along a line's positions or a trail's marks.
 * ComputeBounds and BuildGeometry both fetch the points anew through the subclass's CollectPoints,
 * so neither relies on the other having run. Enabled trails are listed in gTrails, and a system in
 * the Effects phase has each one update its marks.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"

namespace kage {
namespace {
List<TrailRenderer*> gTrails;
}  // namespace

bool RibbonRenderer::RefreshPoints() {
    mPoints.Clear();
    CollectPoints(mPoints);
    // A segment with no length has no direction.
    mPoints.Resize(static_cast<int>(std::unique(mPoints.begin(), mPoints.end()) - mPoints.begin()));
    return mPoints.Count() >= 2;
}

float RibbonRenderer::WidthAt(float along) const {
    return widthCurve.keys.IsEmpty() ? width : width * widthCurve.Evaluate(along);
}

std::optional<Bounds> RibbonRenderer::ComputeBounds() {
    if (!RefreshPoints()) return std::nullopt;
    Bounds bounds{mPoints[0], {}};
    for (const Vector3& point : mPoints) bounds.Encapsulate(point);
    float widest = std::abs(WidthAt(0));
    for (const Keyframe& key : widthCurve.keys) widest = std::max(widest, std::abs(width * key.value));
    // The strip turns with the viewpoint, so half the greatest width is added along every axis.
    bounds.extents += Vector3::One() * (widest / 2);
    return bounds;
}

Renderer::Geometry RibbonRenderer::BuildGeometry(const Viewpoint& viewpoint) {
    if (!RefreshPoints()) return {};
    const int last = mPoints.Count() - 1;
    float length = 0;
    for (int index = 0; index < last; ++index) length += Vector3::Distance(mPoints[index], mPoints[index + 1]);

    mMesh.Clear();
    float travelled = 0;
    for (int index = 0; index <= last; ++index) {
        const Vector3 point = mPoints[index];
        const Vector3 arriving = point - mPoints.Get(index - 1, point), leaving = mPoints.Get(index + 1, point) - point;
        travelled += arriving.Magnitude();
        // With segments of 1 and 3 the middle point is at 1 / 4. RefreshPoints has dropped equal
        // neighbours, which could leave a length of 0 to divide by.
        const float along = travelled / length;
        // Both directions count alike, whatever the segments' lengths, so the side halves the
        // angle at a bend.
        const Vector3 heading = arriving.Normalized() + leaving.Normalized();
        const Vector3 side = Vector3::Cross(viewpoint.Towards(point), heading).Normalized() * (WidthAt(along) / 2);
        for (const float v : {0.0f, 1.0f}) {
            mMesh.vertices.Add(point + side * (v * 2 - 1));
            mMesh.uv.Add({along, v});
            mMesh.colors.Add(colors.Evaluate(along));
        }
        if (index == last) break;
        // Each point has two vertices, so segment 1 uses 2, 3, 5 and 5, 4, 2, and shares 2 and 3
        // with segment 0.
        for (const int corner : {0, 1, 3, 3, 2, 0}) mMesh.subMeshes[0].indices.Add(index * 2 + corner);
    }
    return {&mMesh};
}

void LineRenderer::CollectPoints(List<Vector3>& points) const {
    for (const Vector3& position : positions)
        points.Add(useWorldSpace ? position : Transform()->TransformPoint(position));
}

const FrameSystem TrailRenderer::sFollowAll(FramePhase::Effects, [] {
    for (TrailRenderer* trail : gTrails) trail->Follow();
});

void TrailRenderer::OnEnabled() {
    Renderer::OnEnabled();
    gTrails.Add(this);
}

void TrailRenderer::OnDisabled() {
    Renderer::OnDisabled();
    gTrails.Remove(this);
    Clear();
}

void TrailRenderer::Follow() {
    // Old marks go first, so that an object at rest whose marks have all expired gets a fresh one
    // below.
    mMarks.RemoveIf([this](const Mark& mark) { return Time::Now() - mark.time > time; });
    const Vector3 here = Transform()->Position();
    if (emitting && (mMarks.IsEmpty() || Vector3::Distance(mMarks.Last().position, here) > minVertexDistance)) {
        mMarks.Add({here, Time::Now()});
    }
}

void TrailRenderer::CollectPoints(List<Vector3>& points) const {
    // Newest first, so that `along` is 0 at the object. Once emitting stops, only the marks left
    // behind are drawn, until they expire.
    if (emitting) points.Add(Transform()->Position());
    for (int index = mMarks.Count() - 1; index >= 0; --index) points.Add(mMarks[index].position);
}

}  // namespace kage
