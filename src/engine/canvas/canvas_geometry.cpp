/*
 * Collects a graphic's vertices and the indices that join them into triangles, and converts
 * between that shared-corner form and a plain list of triangles.
 */
#include "engine/canvas/canvas_geometry.h"

#include <numeric>

namespace kage {

void CanvasGeometry::Clear() {
    vertices.Clear();
    indices.Clear();
}

void CanvasGeometry::AddQuad(const std::array<CanvasVertex, 4>& corners) {
    // The indices go first, while the vertex count still is the number of the quad's first corner:
    // with 4 vertices present they become 4, 5, 6, 6, 7, 4.
    for (const int corner : {0, 1, 2, 2, 3, 0}) indices.Add(vertices.Count() + corner);
    for (const CanvasVertex& corner : corners) vertices.Add(corner);
}

void CanvasGeometry::AddRect(const Rect& area, const Rect& uv, const Color& color) {
    const auto corner = [&](float x, float y) {
        return CanvasVertex{
            {area.x + x * area.width, area.y + y * area.height, 0}, color, {uv.x + x * uv.width, uv.y + y * uv.height}};
    };
    AddQuad({corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

List<CanvasVertex> CanvasGeometry::Triangles() const {
    List<CanvasVertex> triangles;
    triangles.Reserve(indices.Count());
    for (const uint32_t index : indices) triangles.Add(vertices[index]);
    return triangles;
}

void CanvasGeometry::SetTriangles(List<CanvasVertex> triangles) {
    vertices = std::move(triangles);
    // Drops an incomplete last triangle from the indices: 8 vertices give 6.
    indices.Resize(vertices.Count() / 3 * 3);
    std::iota(indices.begin(), indices.end(), 0u);
}

}  // namespace kage
