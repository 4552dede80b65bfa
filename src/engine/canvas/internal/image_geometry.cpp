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

// A fan over the eight half-edges of the square, the last of them cut short.
void AddRadial(CanvasGeometry& geometry, const ImagePatch& patch, FillOrigin origin, bool clockwise, float amount) {
    const auto rim = [&](float eighths) {
        const float turns = (static_cast<int>(origin) - 1) / 4.0f + (clockwise ? -eighths : eighths) / 8;
        const float angle = turns * 2 * Math::kPi;
        const float x = std::cos(angle), y = std::sin(angle);
        const float reach = 2 * std::max(std::abs(x), std::abs(y));
        return VertexAt(patch, {0.5f + x / reach, 0.5f + y / reach});
    };
    const float end = amount * 8;
    for (float start = 0; start < end; start += 2) {
        geometry.AddQuad(
            {VertexAt(patch, {0.5f, 0.5f}), rim(start), rim(std::min(start + 1, end)), rim(std::min(start + 2, end))});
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
