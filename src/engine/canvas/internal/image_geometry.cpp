#include "engine/canvas/internal/image_geometry.h"

namespace kage::detail {
namespace {

constexpr float kMostTilesInLine = 128;

// The vertex at a point of the unit square.
CanvasVertex VertexAt(const ImagePatch& patch, Vector2 point) {
    const Rect &area = patch.area, &uv = patch.uv;
    return {{area.x + point.x * area.width, area.y + point.y * area.height, 0},
            patch.color,
            {uv.x + point.x * uv.width, uv.y + point.y * uv.height}};
}

std::array<float, 4> SliceEdges(float start, float length, float before, float after) {
    const float borders = before + after;
    const float fit = borders > 0 && borders > length ? std::max(length, 0.0f) / borders : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

// The point of the square's rim that lies `eighths` of a turn from where a radial fill starts, in its direction. Whole
// eighths land on the corners and the middles of the edges, and are taken exactly, so that the pieces of a fill meet.
Vector2 RimPoint(FillOrigin origin, bool clockwise, float eighths) {
    // Eighths of a turn from the direction of +x, anticlockwise.
    const float at = 2.0f * (static_cast<int>(origin) - 1) + (clockwise ? -eighths : eighths);
    if (at == std::floor(at)) {
        static constexpr Vector2 kCompass[] = {{1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1},
                                               {0, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};
        return kCompass[((static_cast<int>(at) % 8) + 8) % 8];
    }
    const float angle = at / 8 * 2 * Math::kPi;
    const float x = std::cos(angle), y = std::sin(angle);
    const float reach = 2 * std::max(std::abs(x), std::abs(y));
    return {0.5f + x / reach, 0.5f + y / reach};
}

// The quarters of the square from the middle of one edge to the middle of the next. Whole ones are joined into as few
// rectangles as cover them, and only the quarter that the hand is in is a quad of the centre: a software rasterizer
// pays for each triangle, and shades the blocks of pixels along every edge between two triangles twice.
void AddRadial(CanvasGeometry& geometry, const ImagePatch& patch, FillOrigin origin, bool clockwise, float amount) {
    const auto rim = [&](float eighths) { return VertexAt(patch, RimPoint(origin, clockwise, eighths)); };
    const float end = amount * 8;
    const int whole = std::min(static_cast<int>(end / 2), 4);
    if (whole == 4) return geometry.AddQuad({rim(1), rim(3), rim(5), rim(7)});

    const CanvasVertex centre = VertexAt(patch, {0.5f, 0.5f});
    // The half's edge through the centre is the line between the middles of two opposite edges.
    if (whole >= 2) geometry.AddQuad({rim(0), rim(1), rim(3), rim(4)});
    if (whole % 2 == 1) {
        const float first = 2.0f * (whole - 1);
        geometry.AddQuad({centre, rim(first), rim(first + 1), rim(first + 2)});
    }
    if (const float start = 2.0f * whole; start < end) {
        geometry.AddQuad({centre, rim(start), rim(std::min(start + 1, end)), rim(end)});
    }
}

}  // namespace

Rect FitAspect(const Rect& area, Vector2 shape, Vector2 pivot) {
    if (shape.x <= 0 || shape.y <= 0) return area;
    const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    return {area.x + (area.width - size.x) * pivot.x, area.y + (area.height - size.y) * pivot.y, size.x, size.y};
}

void AddSliced(CanvasGeometry& geometry, const ImagePatch& patch, bool fillCenter) {
    const auto x = SliceEdges(patch.area.x, patch.area.width, patch.border.x, patch.border.z);
    const auto y = SliceEdges(patch.area.y, patch.area.height, patch.border.y, patch.border.w);
    const auto u = SliceEdges(patch.uv.x, patch.uv.width, patch.uvBorder.x, patch.uvBorder.z);
    const auto v = SliceEdges(patch.uv.y, patch.uv.height, patch.uvBorder.y, patch.uvBorder.w);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            if (area.width <= 0 || area.height <= 0 || (row == 1 && column == 1 && !fillCenter)) continue;
            geometry.AddRect(area, {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]}, patch.color);
        }
    }
}

void AddTiled(CanvasGeometry& geometry, const ImagePatch& patch, Vector2 tileSize) {
    const Rect& area = patch.area;
    const Vector2 tile{std::max(tileSize.x, area.width / kMostTilesInLine),
                       std::max(tileSize.y, area.height / kMostTilesInLine)};
    for (float y = 0; y < area.height; y += tile.y) {
        for (float x = 0; x < area.width; x += tile.x) {
            const Vector2 size{std::min(tile.x, area.width - x), std::min(tile.y, area.height - y)};
            const Rect uv{patch.uv.x, patch.uv.y, patch.uv.width * size.x / tile.x, patch.uv.height * size.y / tile.y};
            geometry.AddRect({area.x + x, area.y + y, size.x, size.y}, uv, patch.color);
        }
    }
}

void AddFilled(CanvasGeometry& geometry, const ImagePatch& patch, FillMethod method, FillOrigin origin, bool clockwise,
               float amount) {
    if (!(amount > 0)) return;
    if (method == FillMethod::Radial) return AddRadial(geometry, patch, origin, clockwise, amount);

    const float start = origin == FillOrigin::Right || origin == FillOrigin::Top ? 1 - amount : 0;
    const auto corner = [&](float along, float across) {
        along = start + along * amount;
        return VertexAt(patch, method == FillMethod::Horizontal ? Vector2{along, across} : Vector2{across, along});
    };
    geometry.AddQuad({corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

}  // namespace kage::detail
