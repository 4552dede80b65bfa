/*
 * Recolours vertices by height while the component is active. OnEnabled registers FollowColours to
 * run before canvas building. It compares the public colours with the remembered ones and
 * invalidates the geometry on a difference, and Modify then applies the gradient.
 */
#include "fx/components/text_gradient.h"

#include "engine/canvas/before_building.h"
#include "engine/canvas/canvas_geometry.h"

namespace kage {

void TextGradient::OnEnabled() {
    GeometryModifier::OnEnabled();
    // Counting the current colours as drawn keeps FollowColours quiet until one of them changes.
    mDrawnTop = topColor;
    mDrawnBottom = bottomColor;
    BeforeBuilding<TextGradient, &TextGradient::FollowColours>::Join(this);
}

void TextGradient::FollowColours() {
    if (topColor == mDrawnTop && bottomColor == mDrawnBottom) return;
    // Remembered before invalidating, so that one change asks for one rebuild.
    mDrawnTop = topColor;
    mDrawnBottom = bottomColor;
    Invalidate();
}

void TextGradient::Modify(CanvasGeometry& geometry) {
    if (!IsActiveAndEnabled()) return;
    ApplyGradient(geometry.vertices, 0, geometry.vertices.Count());
}

void TextGradient::ApplyGradient(List<CanvasVertex>& vertexList, int start, int end) const {
    if (vertexList.IsEmpty()) return;
    end = std::min(end, vertexList.Count());
    float lowest = vertexList[0].position.y;
    float highest = lowest;
    for (int i = start; i < end; ++i) {
        lowest = std::min(lowest, vertexList[i].position.y);
        highest = std::max(highest, vertexList[i].position.y);
    }
    const float span = highest - lowest;
    const Color bottom = bottomColor.ToColor();
    const Color top = topColor.ToColor();
    // Heights 10 to 30 give a vertex at 25 a t of 0.75, three quarters of the way to topColor.
    for (int i = start; i < end; ++i) {
        // A range at one height has no gradient to run along, and takes the bottom colour.
        const float t = span > 0 ? (vertexList[i].position.y - lowest) / span : 0;
        vertexList[i].color = {Math::LerpUnclamped(bottom.r, top.r, t), Math::LerpUnclamped(bottom.g, top.g, t),
                               Math::LerpUnclamped(bottom.b, top.b, t), Math::LerpUnclamped(bottom.a, top.a, t)};
    }
}

}  // namespace kage
