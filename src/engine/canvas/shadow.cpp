/*
 * Appends offset, recoloured copies of a graphic's triangles to its geometry; DropShadow and
 * Outline differ only in the directions they pass to AddCopies.
 */
#include "engine/canvas/shadow.h"

namespace kage {

void DropShadow::SetEffectColor(Color color) {
    mColor = color;
    Invalidate();
}

void DropShadow::SetEffectDistance(Vector2 distance) {
    mDistance = distance;
    Invalidate();
}

void DropShadow::Modify(CanvasGeometry& geometry) { AddCopies(geometry, std::array{Vector2{1, 1}}); }

void Outline::Modify(CanvasGeometry& geometry) {
    AddCopies(geometry, std::array{Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}});
}

// The copies' triangles come first, but their vertices last: later modifiers still find the originals in place.
void DropShadow::AddCopies(CanvasGeometry& geometry, std::span<const Vector2> directions) const {
    const int vertexCount = geometry.vertices.Count();
    List<uint32_t> indices;
    for (const Vector2 direction : directions) {
        // The count does not yet include this copy's vertices, so it is their first index: for a
        // quad, 4 in the first pass and 8 in the second.
        for (const uint32_t index : geometry.indices) indices.Add(geometry.vertices.Count() + index);
        for (int index = 0; index < vertexCount; ++index) {
            CanvasVertex copy = geometry.vertices[index];
            copy.position += Vector3{direction.x * mDistance.x, direction.y * mDistance.y, 0};
            // Keeps the vertex's own fading: an alpha of 0.5 under an effect of 0.5 gives 0.25.
            copy.color = {mColor.r, mColor.g, mColor.b, mColor.a * copy.color.a};
            geometry.vertices.Add(copy);
        }
    }
    indices.AddRange(std::move(geometry.indices));
    geometry.indices = std::move(indices);
}

}  // namespace kage
