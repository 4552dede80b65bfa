// The shapes that an image can take.
#pragma once

#include "engine/canvas/canvas_geometry.h"
#include "engine/canvas/image_fill.h"

namespace kage::detail {

// A picture and the rectangle that it is drawn in. Borders are (left, bottom, right, top).
struct ImagePatch {
    Rect area;
    Rect uv{0, 0, 1, 1};
    Color color;
    Vector4 border;
    Vector4 uvBorder;
};

// The largest rectangle of that shape inside `area`, placed by `pivot`.
Rect FitAspect(const Rect& area, Vector2 shape, Vector2 pivot);

// Borders that do not fit shrink in proportion.
void AddSliced(CanvasGeometry& geometry, const ImagePatch& patch, bool fillCenter);
void AddTiled(CanvasGeometry& geometry, const ImagePatch& patch, Vector2 tileSize);
void AddFilled(CanvasGeometry& geometry, const ImagePatch& patch, FillMethod method, FillOrigin origin, bool clockwise,
               float amount);

}  // namespace kage::detail
