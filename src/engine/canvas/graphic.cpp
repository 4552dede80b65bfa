#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/glyph_atlas.h"

namespace kage {

void Graphic::SetGeometryDirty() {
    mDirty = true;
    mPreferredSize = {};
}

Vector2 Graphic::SnapToPixel(Vector2 point) const {
    const Ref<Canvas> canvas = NearestCanvas();
    if (!canvas || !canvas->pixelPerfect) return point;
    const Ref<Camera> camera = canvas->EventCamera();
    const Vector2 screen = RectTransform::WorldToScreen(Transform()->TransformPoint({point.x, point.y, 0}), camera);
    Rectangle()->ScreenToLocal({std::round(screen.x), std::round(screen.y)}, camera, point);
    return point;
}

bool Graphic::RefreshGeometry(float scaleFactor) {
    const Surroundings now{Rectangle()->LocalRect(), scaleFactor, detail::GlyphAtlas::Instance().Generation()};
    if (!mDirty && detail::Identical(now, mBuiltFor)) return false;

    // Set first, so that a build that throws is not tried again in every frame.
    mDirty = false;
    mBuiltFor = now;
    ++mGeometryVersion;
    ++Canvas::Statistics().graphicsBuilt;
    mGeometry.Clear();
    BuildGeometry(mGeometry);
    for (const Ref<GeometryModifier> modifier : Object()->GetComponents<GeometryModifier>()) {
        if (detail::IfEnabled(modifier)) modifier->Modify(mGeometry);
    }
    return true;
}

float Graphic::PreferredSize(int axis) {
    const float width = Rectangle()->Size().x;
    if (std::exchange(mMeasuredAtWidth, width) != width) mPreferredSize[1].reset();
    if (!mPreferredSize[axis]) mPreferredSize[axis] = axis == 0 ? PreferredWidth() : PreferredHeight();
    return *mPreferredSize[axis];
}

void Graphic::BuildGeometry(CanvasGeometry& geometry) {
    geometry.AddRect(Rectangle()->LocalRect(), {0, 0, 1, 1}, mColor);
}

void GeometryModifier::Invalidate() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetGeometryDirty();
}

}  // namespace kage
