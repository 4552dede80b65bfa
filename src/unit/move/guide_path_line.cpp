/*
 * Keeps a list of path points and turns it into one textured square per point. GuidePathLine holds
 * the script's copy of the path and passes each change on to GuidePathDots, which marks its
 * geometry dirty and builds the squares in BuildGeometry. The drawing object is made by the first
 * DrawnPath; until then points and left-out areas are only stored.
 */
#include "unit/move/guide_path_line.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"

namespace kage {

namespace {

constexpr float kDotWidth = 3;

}  // namespace

void GuidePathDots::SetPoints(List<Vector2> points) {
    mPoints = std::move(points);
    SetGeometryDirty();
}

void GuidePathDots::AddPoint(Vector2 point) {
    mPoints.Add(point);
    SetGeometryDirty();
}

void GuidePathDots::SetLeftOut(const List<Rect>& areas) {
    // Unchanged areas cost no rebuild, so a caller may pass them repeatedly.
    if (areas == mLeftOut) return;
    mLeftOut = areas;
    if (!mPoints.IsEmpty()) SetGeometryDirty();
}

void GuidePathDots::BuildGeometry(CanvasGeometry& geometry) {
    const float half = width / 2;
    const Rect uv{0, 0, textureScale, textureScale};
    for (const Vector2 point : mPoints) {
        const Rect dot{point.x - half, point.y - half, width, width};
        // A dot that overlaps an area is dropped whole, not cut. With width 3, the point (10,20)
        // covers 8.5 to 11.5 across and 18.5 to 21.5 in height.
        if (std::none_of(mLeftOut.begin(), mLeftOut.end(), [&](const Rect& area) { return area.Overlaps(dot); }))
            geometry.AddRect(dot, uv, Color());
    }
}

void GuidePathLine::MyStart() {
    Paths = {};
    Ref<Canvas> canvas = Object()->GetComponent<Canvas>();
    if (!canvas) canvas = Object()->AddComponent<Canvas>();
    const Ref<SceneObject> line = SceneObject::Create("Line", canvas->Transform());
    line->AddComponent<RectTransform>();
    pathLine = line->AddComponent<GuidePathDots>();
    pathLine->texture = LineTex;
    pathLine->width = kDotWidth;
    pathLine->SetColor(LineColor);
    pathLine->textureScale = 1;
    pathLine->SetLeftOut(mLeftOut);
    pathLine->Draw();
    if (canvas->Transform()->ChildCount() > 0) {
        const Ref<SceneTransform> first = canvas->Transform()->GetChild(0);
        first->SetLocalPosition({});
        first->SetLocalScale(Vector3::One());
    }
}

void GuidePathLine::DrawnPath(const List<Vector2>& path) {
    if (IsFrist) {
        IsFrist = false;
        MyStart();
    }
    // Stored after MyStart, which empties Paths.
    Paths = path;
    if (pathLine) pathLine->SetPoints(path);
}

void GuidePathLine::AddPoint(Vector2 pos) {
    Paths.Add(pos);
    if (pathLine) pathLine->AddPoint(pos);
}

void GuidePathLine::DrawnLine() {
    if (pathLine) pathLine->Draw();
}

void GuidePathLine::SetLeftOut(const List<Rect>& areas) {
    mLeftOut = areas;
    if (pathLine) pathLine->SetLeftOut(areas);
}

void GuidePathLine::Clear() {
    // The drawing object stays, so the next DrawnPath reuses it.
    Paths.Clear();
    if (pathLine) pathLine->SetPoints({});
}

}  // namespace kage
