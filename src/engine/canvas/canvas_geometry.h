// The triangles of one graphic, in the graphic's local units.
#pragma once

#include <array>
#include <cstdint>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"

namespace kage {

struct CanvasVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

struct NO_SCRIPT CanvasGeometry {
    List<CanvasVertex> vertices;
    List<uint32_t> indices;

    void Clear();
    // The corners go round the quad, which becomes the triangles 0, 1, 2 and 2, 3, 0.
    void AddQuad(const std::array<CanvasVertex, 4>& corners);
    void AddRect(const Rect& area, const Rect& uv, const Color& color);

    // Three vertices for each triangle, so six for a quad.
    List<CanvasVertex> Triangles() const;
    void SetTriangles(List<CanvasVertex> triangles);
};

}  // namespace kage
