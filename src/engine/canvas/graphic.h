// Anything that a canvas draws and a pointer can hit, and the components that alter its geometry.
#pragma once

#include <optional>
#include <vector>

#include "base/shared.h"
#include "engine/canvas/canvas_component.h"
#include "engine/canvas/canvas_geometry.h"

namespace kage {

class Material;
class Texture;

// An object has at most one. Its geometry is kept until it is marked dirty or its rectangle changes size. Whatever
// changes how it is drawn goes through a setter, so that the canvas hears of it and need not look in a still frame.
class Graphic : public CanvasComponent {
public:
    SAVED kage::Color Color() const { return mColor; }
    void SetColor(kage::Color color) { Change(mColor, color); }
    // Empty for the canvas's own.
    SAVED Shared<kage::Material> Material() const { return mMaterial; }
    void SetMaterial(Shared<kage::Material> material);
    SAVED bool hitTarget = true;
    // Multiplies the colours without a rebuild; controls show their state by it.
    PROPERTY kage::Color Tint() const { return mTint; }
    void SetTint(kage::Color tint);

    // Grows whenever anything that the canvases draw by changes that no transform, tree or graphic of its own records.
    NO_SCRIPT static uint64_t LookVersion();
    NO_SCRIPT static void NoteLookChange();
    // The graphics that have gone out of date or changed their look since the last call, each once; the list is lent
    // until the next call.
    NO_SCRIPT static std::vector<Ref<Graphic>>& TakeChanged();

    // Empty for plain white.
    PROPERTY virtual Shared<Texture> MainTexture() const { return nullptr; }
    PROPERTY virtual float PreferredWidth() { return 0; }
    PROPERTY virtual float PreferredHeight() { return 0; }

    void SetGeometryDirty();
    // The nearest local point that lies on a screen pixel, if the canvas is pixel-perfect.
    Vector2 SnapToPixel(Vector2 point) const;

    // Builds the geometry if it is out of date; says whether it did.
    NO_SCRIPT bool RefreshGeometry(float scaleFactor);
    NO_SCRIPT const CanvasGeometry& Geometry() const { return mGeometry; }
    NO_SCRIPT uint32_t GeometryVersion() const { return mGeometryVersion; }
    // PreferredWidth (axis 0) or PreferredHeight, remembered for the layouts, which ask in every frame.
    NO_SCRIPT float PreferredSize(int axis);

protected:
    // Fills an empty geometry; by default with the rectangle.
    virtual void BuildGeometry(CanvasGeometry& geometry);

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetGeometryDirty();
    }
    // For a change of look that needs no new geometry.
    void NoteOwnChange();

private:
    // What the geometry depends on beside the graphic's own state.
    struct Surroundings {
        Rect rect;
        float scaleFactor = 0;
        uint32_t glyphGeneration = 0;
    };

    kage::Color mColor{1, 1, 1, 1};
    kage::Color mTint{1, 1, 1, 1};
    Shared<kage::Material> mMaterial;
    CanvasGeometry mGeometry;
    uint32_t mGeometryVersion = 0;
    bool mDirty = true;
    bool mListedChanged = false;
    Surroundings mBuiltFor;
    std::array<std::optional<float>, 2> mPreferredSize;
    float mMeasuredAtWidth = 0;
};

// The enabled modifiers of an object run in the order they were added, each time its graphic is built.
class GeometryModifier : public CanvasComponent {
public:
    NO_SCRIPT virtual void Modify(CanvasGeometry& geometry) = 0;

protected:
    void OnEnabled() override { Invalidate(); }
    void OnDisabled() override { Invalidate(); }
    void Invalidate();
};

}  // namespace kage
