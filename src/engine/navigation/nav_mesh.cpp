/*
 * Answers point and path questions by asking Detour about each registered surface in turn.
 * SamplePosition keeps the closest hit among all surfaces, whereas CalculatePath takes the first
 * surface that yields a path, so a path never crosses from one surface to another. Surfaces
 * register through Add and Remove, and those without data are passed over.
 */
#include "engine/navigation/nav_mesh.h"

#include <array>
#include <optional>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh_surface.h"

namespace kage {
namespace {

constexpr Vector3 kPathEndReach{0.5f, 2, 0.5f};
constexpr float kFarthestSample = 10'000;
constexpr int kMostPathPolygons = 2048;
constexpr int kMostCorners = 512;

// Plain pointers that own nothing, so a surface has to be removed before it is destroyed.
List<NavMeshSurface*> gSurfaces;

struct MeshPoint {
    dtPolyRef polygon = 0;
    Vector3 position;
};

// Only the low 16 bits of the mask count. kAllAreas, being -1, becomes 0xFFFF and admits a polygon
// with any flag set.
dtQueryFilter FilterOf(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

// Of the polygons whose boxes come within `reach`; the point itself may lie further off.
std::optional<MeshPoint> Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vector3 point,
                                 Vector3 reach) {
    // Detour turns coordinates into tile numbers unchecked.
    if (!(point.Magnitude() < 1e6f)) return std::nullopt;
    // The negated test above also turns away NaN. A polygon of 0 is Detour's "none", so it stays 0
    // if nothing is found.
    MeshPoint nearest;
    query.findNearestPoly(&point.x, &reach.x, &filter, &nearest.polygon, &nearest.position.x);
    return nearest.polygon ? std::optional(nearest) : std::nullopt;
}

std::optional<MeshPoint> PathEnd(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vector3 point) {
    const std::optional<MeshPoint> end = Nearest(query, filter, point, kPathEndReach);
    // Detour chooses by the polygons' boxes, so the point it gives may lie outside the reach and
    // is checked again.
    return end && Bounds{point, kPathEndReach}.Contains(end->position) ? end : std::nullopt;
}

bool FindPath(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vector3 from, Vector3 to, NavPath& path) {
    const std::optional<MeshPoint> start = PathEnd(query, filter, from);
    const std::optional<MeshPoint> end = PathEnd(query, filter, to);
    if (!start || !end) return false;

    std::array<dtPolyRef, kMostPathPolygons> polygons;
    int polygonCount = 0;
    query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &filter, polygons.data(),
                   &polygonCount, kMostPathPolygons);
    if (polygonCount == 0) return false;
    // If the target cannot be reached, or the path outgrows the array, Detour's last polygon is
    // not the target's. The path then ends at the point of that polygon closest to the target.
    const dtPolyRef last = polygons[polygonCount - 1];
    Vector3 reached = end->position;
    if (last != end->polygon) query.closestPointOnPoly(last, &end->position.x, &reached.x, nullptr);

    std::array<float, kMostCorners * 3> corners;
    int cornerCount = 0;
    query.findStraightPath(&start->position.x, &reached.x, polygons.data(), polygonCount, corners.data(), nullptr,
                           nullptr, &cornerCount, kMostCorners);
    if (cornerCount == 0) return false;
    for (int i = 0; i < cornerCount; ++i) path.corners.Add({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    // A full corner array counts as Partial, since it cannot be told from one that was cut off.
    path.status = last == end->polygon && cornerCount < kMostCorners ? NavPathStatus::Complete : NavPathStatus::Partial;
    return true;
}

}  // namespace

int NavMesh::FindArea(std::string_view name) {
    if (name == "Walkable") return static_cast<int>(NavArea::Walkable);
    if (name == "NotWalkable") return static_cast<int>(NavArea::NotWalkable);
    if (name == "FindPath") return static_cast<int>(NavArea::FindPath);
    return -1;
}

bool NavMesh::SamplePosition(Vector3 point, Vector3& nearest, float maxDistance, int areaMask) {
    bool found = false;
    // Shrinks with each hit. From 5, a hit at 3 makes it 3; a later surface's hit at 4 is then
    // skipped, and one at 2 replaces the first.
    float reach = Math::Clamp(maxDistance, 0.0f, kFarthestSample);
    for (const NavMeshSurface* surface : gSurfaces) {
        if (!surface->data) continue;
        const auto candidate = Nearest(surface->data->Query(), FilterOf(areaMask), point, Vector3::One() * reach);
        // The search box is a cube, whose corners lie further off than `reach`, hence the test of
        // the true distance.
        if (!candidate || Vector3::Distance(point, candidate->position) > reach) continue;
        nearest = candidate->position;
        reach = Vector3::Distance(point, nearest);
        found = true;
    }
    return found;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int areaMask, NavPath& path) {
    path.Clear();
    for (const NavMeshSurface* surface : gSurfaces) {
        // FindPath adds corners only once it is sure to succeed, so a surface that fails leaves
        // `path` clear for the next.
        if (surface->data && FindPath(surface->data->Query(), FilterOf(areaMask), from, to, path)) return true;
    }
    return false;
}

void NavMesh::Add(NavMeshSurface& surface) { gSurfaces.Add(&surface); }

void NavMesh::Remove(NavMeshSurface& surface) { gSurfaces.Remove(&surface); }

}  // namespace kage
