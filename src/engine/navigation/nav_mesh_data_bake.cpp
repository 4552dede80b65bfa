// Baking: Recast turns the triangles into polygons, one square tile at a time, so that memory stays small.
#include <algorithm>
#include <bit>
#include <cmath>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/internal/nav_file.h"
#include "engine/navigation/nav_mesh_data.h"

namespace kage {
namespace {

// At the default cell size of 0.15 a tile covers 256 * 0.15 = 38.4 metres a side, its border not
// counted.
constexpr int kTileCells = 256;
// A polygon's id has this many bits for its tile and its place there.
constexpr int kIdBits = 22;
constexpr int kMostTiles = 1 << 14;
// These are in cells.
constexpr int kSmallestIsland = 8 * 8;
// Regions below this are merged into a neighbour where that is possible, while kSmallestIsland
// drops those that touch no other. At 0.15 a cell they are 9 and 1.44 square metres.
constexpr int kSmallestRegion = 20 * 20;
constexpr int kLongestEdge = 80;
constexpr float kEdgeError = 1.3f;
// Encode's detail heights are sampled this far apart; 6 cells of 0.15 are 0.9 metres.
constexpr float kHeightSampleSpacing = 6;

// Where surfaces coincide Recast keeps the highest id, so NotWalkable has that until it is cut out. 0 is too steep.
constexpr unsigned char kForbiddenId = RC_WALKABLE_AREA;

// Walkable becomes 1 and FindPath 3, which leaves 0 free for ground that nobody can stand on.
// Encode takes the 1 off again.
unsigned char IdOf(NavArea area) { return area == NavArea::NotWalkable ? kForbiddenId : static_cast<int>(area) + 1; }

// Pairs a Recast or Detour allocation with its own free function, so that a throw from Check leaks
// nothing.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
    if (!succeeded) throw Error("the navigation mesh cannot be built from this ground");
}

Bounds BoundsOf(const NavTriangle& triangle) {
    const auto& [a, b, c] = triangle.corners;
    return Bounds::MinMax(Vector3::Min(a, Vector3::Min(b, c)), Vector3::Max(a, Vector3::Max(b, c)));
}

// Bakes one tile and is then thrown away. The steps of Bake must run in their order, since each
// reads what the one before it built.
class TileBaker {
public:
    // The members are set in the order of their declaration, which matters as mBorder needs
    // mRadius and mCells needs mBorder. The defaults give a radius of 2 cells, a border of 5 and
    // 266 cells a side.
    TileBaker(const NavBakeSettings& settings, Bounds scene, int x, int z)
        : mSettings(settings),
          mX(x),
          mZ(z),
          mHeight(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))),
          mClimb(static_cast<int>(std::round(settings.stepHeight / settings.cellHeight))),
          mRadius(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
          mBorder(mRadius + 3),
          mCells(kTileCells + 2 * mBorder) {
        // A tile begins its border's width before its own square, so neighbours overlap and see
        // the same ground along their seam. With the defaults tile 1 starts at (256 - 5) * 0.15 =
        // 37.65 metres, not at 38.4.
        const auto offset = [&](int tile) { return (tile * kTileCells - mBorder) * settings.cellSize; };
        // Half a cell lower, so that flat ground at the very bottom lies in the middle of a cell,
        // not on a boundary where rounding would decide.
        mMin = scene.Min() + Vector3{offset(x), -settings.cellHeight / 2, offset(z)};
        mMax = mMin +
               Vector3{mCells * settings.cellSize, scene.Size().y + settings.agentHeight, mCells * settings.cellSize};
    }

    // Empty if there is nowhere to stand.
    Bytes Bake(const List<NavTriangle>& triangles) {
        const Owned<rcCompactHeightfield> ground = FindGround(triangles);
        // The regions grow from this distance field, so it has to come first.
        Check(rcBuildDistanceField(&mContext, *ground));
        // The border's cells become regions of their own that yield no polygons; they have served
        // their purpose once the ground is eroded and divided.
        Check(rcBuildRegions(&mContext, *ground, mBorder, kSmallestIsland, kSmallestRegion));

        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Check(rcBuildContours(&mContext, *ground, kEdgeError, kLongestEdge, *contours));
        if (contours->nconts == 0) return {};
        const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        Check(rcBuildPolyMesh(&mContext, *contours, DT_VERTS_PER_POLYGON, *polygons));
        if (polygons->npolys == 0) return {};
        const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        // Recast wants these two in world units, unlike the limits above, which are in cells.
        Check(rcBuildPolyMeshDetail(&mContext, *polygons, *ground, kHeightSampleSpacing * mSettings.cellSize,
                                    mSettings.cellHeight, *heights));
        return Encode(*polygons, *heights);
    }

private:
    Owned<rcCompactHeightfield> FindGround(const List<NavTriangle>& triangles) {
        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        Check(rcCreateHeightfield(&mContext, *solid, mCells, mCells, &mMin.x, &mMax.x, mSettings.cellSize,
                                  mSettings.cellHeight));
        // The small allowance lets a slope of just maxSlope pass in spite of rounding; at 45
        // degrees the limit is about 45.08.
        const float leastNormalY = std::cos(mSettings.maxSlope * Math::kDegToRad) - 1e-3f;
        const Bounds tile = Bounds::MinMax(mMin, mMax);
        for (const NavTriangle& triangle : triangles) {
            if (!tile.Intersects(BoundsOf(triangle))) continue;
            const auto& [a, b, c] = triangle.corners;
            // A face that looks down has a negative y here, so it counts as too steep.
            const bool gentle = Vector3::Cross(b - a, c - a).Normalized().y >= leastNormalY;
            // Steep triangles are rasterized all the same, because they still block the way and
            // take up headroom.
            const unsigned char id = gentle ? IdOf(triangle.area) : RC_NULL_AREA;
            Check(rcRasterizeTriangle(&mContext, &a.x, &b.x, &c.x, id, *solid));
        }
        // This one makes low obstacles walkable again, such as kerbs within mClimb of the ground,
        // and would undo the ledge filter if it ran after it.
        rcFilterLowHangingWalkableObstacles(&mContext, mClimb, *solid);
        rcFilterLedgeSpans(&mContext, mHeight, mClimb, *solid);
        rcFilterWalkableLowHeightSpans(&mContext, mHeight, *solid);

        Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Check(rcBuildCompactHeightfield(&mContext, mHeight, mClimb, *solid, *ground));
        // Must come before the erosion, so that agents keep their radius away from forbidden
        // ground as they do from walls.
        std::replace(ground->areas, ground->areas + ground->spanCount, kForbiddenId, RC_NULL_AREA);
        Check(rcErodeWalkableArea(&mContext, mRadius, *ground));
        return ground;
    }

    Bytes Encode(rcPolyMesh& polygons, rcPolyMeshDetail& heights) const {
        // Turns the id into the bit that an area mask tests: FindPath has id 3 and gets 1 << 2,
        // the bit of its enum value. No polygon has id 0, which would shift by -1.
        for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << (polygons.areas[i] - 1);

        // Recast rounds heights up to a cell, and adds another to the detail; this centres them on the real ground.
        const float excess = mSettings.cellHeight / 2;
        for (int i = 0; i < heights.nverts; ++i) heights.verts[i * 3 + 1] -= mSettings.cellHeight + excess;

        // The polygons' corners are whole cells counted from bmin, so lowering bmin moves them
        // all; the detail corners are in world units and were moved one by one above.
        dtNavMeshCreateParams tile{
            .verts = polygons.verts,
            .vertCount = polygons.nverts,
            .polys = polygons.polys,
            .polyFlags = polygons.flags,
            .polyAreas = polygons.areas,
            .polyCount = polygons.npolys,
            .nvp = polygons.nvp,
            .detailMeshes = heights.meshes,
            .detailVerts = heights.verts,
            .detailVertsCount = heights.nverts,
            .detailTris = heights.tris,
            .detailTriCount = heights.ntris,
            .tileX = mX,
            .tileY = mZ,
            .bmin = {polygons.bmin[0], polygons.bmin[1] - excess, polygons.bmin[2]},
            .bmax = {polygons.bmax[0], polygons.bmax[1], polygons.bmax[2]},
            .walkableHeight = mSettings.agentHeight,
            .walkableRadius = mSettings.agentRadius,
            .walkableClimb = mSettings.stepHeight,
            .cs = mSettings.cellSize,
            .ch = mSettings.cellHeight,
            .buildBvTree = true,
        };
        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&tile, &data, &size));
        // Frees Detour's buffer after the return value has copied it.
        const Owned<void> owner(data, dtFree);
        return {data, data + size};
    }

    // Only a reference, so the settings must outlive the baker.
    const NavBakeSettings& mSettings;
    rcContext mContext{false};
    const int mX;
    const int mZ;
    // In cells.
    const int mHeight;
    const int mClimb;
    const int mRadius;
    const int mBorder;
    const int mCells;
    Vector3 mMin;
    Vector3 mMax;
};

// The cell sizes are tested first, so the divisions after them never meet a zero. NaN fails each
// comparison and is refused too.
bool MakeSense(const NavBakeSettings& settings) {
    const auto within = [](float value, float least, float most) { return value >= least && value <= most; };
    return within(settings.cellSize, 0.01f, 10) && within(settings.cellHeight, 0.01f, 10) &&
           within(settings.agentRadius / settings.cellSize, 0, 100) &&
           within(settings.agentHeight / settings.cellHeight, 3, 250) &&
           within(settings.stepHeight, 0, settings.agentHeight) && within(settings.maxSlope, 0, 89);
}

}  // namespace

Bytes NavMeshData::Bake(const List<NavTriangle>& triangles, const NavBakeSettings& settings) {
    if (!MakeSense(settings)) throw Error("the settings of the navigation mesh are out of range");
    if (triangles.IsEmpty()) throw Error("there is no ground to bake a navigation mesh from");

    // Starts from a real triangle, not from an empty box, which would draw the world's origin into
    // the scene.
    Bounds scene = BoundsOf(triangles[0]);
    for (const NavTriangle& triangle : triangles) {
        Check(std::ranges::all_of(triangle.corners, &Vector3::IsFinite));
        scene.Encapsulate(BoundsOf(triangle));
    }
    const float tileSize = kTileCells * settings.cellSize;
    // A scene 100 metres wide gives floor(100 / 38.4) + 1 = 3 columns. The added one also gives a
    // tile to flat or zero-sized extents and to ground on the far edge.
    const float columns = std::floor(scene.Size().x / tileSize) + 1;
    const float rows = std::floor(scene.Size().z / tileSize) + 1;
    // The counts are still floats here, so a vast scene is refused before anything could overflow
    // an int.
    if (columns * rows > kMostTiles || scene.Size().y / settings.cellHeight >= RC_SPAN_MAX_HEIGHT) {
        throw Error("the scene is too large for the cells of its navigation mesh");
    }

    NavFile file;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            Bytes tile = TileBaker(settings, scene, x, z).Bake(triangles);
            // Tiles without ground are left out, and so do not use up ids.
            if (!tile.empty()) file.tiles.push_back(std::move(tile));
        }
    }
    if (file.tiles.empty()) throw Error("the scene has nowhere to stand");

    // 100 tiles need 7 bits, which leaves 15: room for 128 tiles of 32768 polygons. Detour keeps
    // the rest of its 32-bit reference for a salt and refuses a mesh that leaves that fewer than
    // 10 bits.
    const int tileBits = static_cast<int>(std::bit_width(file.tiles.size()));
    const Vector3 origin = scene.Min();
    file.parameters = {{origin.x, origin.y, origin.z}, tileSize, tileSize, 1 << tileBits, 1 << (kIdBits - tileBits)};
    return file.Write();
}

}  // namespace kage
