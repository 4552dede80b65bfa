/*
 * Keeps each graphic's geometry and records which graphics have changed. Setters either mark the
 * geometry dirty or only note a new look; both put the graphic on the list being filled, which
 * TakeChanged lends out while the other list takes over. RefreshGeometry rebuilds if the graphic
 * is dirty or its surroundings differ from those of the last build, then lets the enabled
 * modifiers alter the result. Changes that belong to no single graphic are counted in one global
 * version instead.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/glyph_atlas.h"

namespace kage {
namespace {

uint64_t gLookVersion = 0;

// Two lists, one being filled while the other is lent, each with room for a busy frame's changes, so that a frame
// allocates nothing for them.
struct ChangedLists {
    static constexpr size_t kReserved = 256;

    ChangedLists() {
        for (std::vector<Ref<Graphic>>& list : lists) list.reserve(kReserved);
    }

    std::vector<Ref<Graphic>> lists[2];
};

std::vector<Ref<Graphic>>& ChangedList(int which) {
    static ChangedLists changed;
    return changed.lists[which];
}
int gFilling = 0;

}  // namespace

void Graphic::SetMaterial(Shared<kage::Material> material) {
    if (mMaterial == material) return;
    mMaterial = std::move(material);
    NoteOwnChange();
}

void Graphic::SetTint(kage::Color tint) {
    if (detail::Identical(mTint, tint)) return;
    mTint = tint;
    NoteOwnChange();
}

uint64_t Graphic::LookVersion() { return gLookVersion; }

void Graphic::NoteLookChange() { ++gLookVersion; }

std::vector<Ref<Graphic>>& Graphic::TakeChanged() {
    std::vector<Ref<Graphic>>& taken = ChangedList(gFilling);
    gFilling = 1 - gFilling;
    // This list was lent by the previous call, whose loan ends here. Clearing a vector keeps its
    // capacity.
    ChangedList(gFilling).clear();
    for (const Ref<Graphic> graphic : taken) {
        // Lets the graphic be listed again, so a change made while the caller walks the lent list
        // lands in the other one.
        if (graphic) graphic->mListedChanged = false;
    }
    return taken;
}

void Graphic::NoteOwnChange() {
    // The flag keeps the entry single: a new colour and a new tint between two takes add the
    // graphic once.
    if (!std::exchange(mListedChanged, true)) ChangedList(gFilling).push_back(this);
}

void Graphic::SetGeometryDirty() {
    mDirty = true;
    // Forgets both measurements, since whatever alters the geometry may also alter the preferred
    // size.
    mPreferredSize = {};
    NoteOwnChange();
}

Vector2 Graphic::SnapToPixel(Vector2 point) const {
    const Ref<Canvas> canvas = NearestCanvas();
    if (!canvas || !canvas->pixelPerfect) return point;
    const Ref<Camera> camera = canvas->EventCamera();
    // Rounding must happen in screen space, where pixels are whole numbers: a point at 10.4 goes
    // to 10 and is then brought back to local units.
    const Vector2 screen = RectTransform::WorldToScreen(Transform()->TransformPoint({point.x, point.y, 0}), camera);
    Rectangle()->ScreenToLocal({std::round(screen.x), std::round(screen.y)}, camera, point);
    return point;
}

bool Graphic::RefreshGeometry(float scaleFactor) {
    // A new atlas generation therefore rebuilds graphics that are not dirty and have kept their
    // size.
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
    // The height may depend on the width, as with wrapped text, so a new width drops only the
    // remembered height: going from 200 to 150 measures the height again but not the width.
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
