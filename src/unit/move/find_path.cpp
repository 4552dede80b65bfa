#include "unit/move/find_path.h"

#include <cmath>
#include <optional>
#include <utility>

#include "common/log_manager.h"
#include "unit/move/cell_math.h"
#include "unit/move/walkable_data_manager.h"
#include "unit/registry/occlusion_npc_group.h"

namespace kage {
namespace {

WalkableDataManager& Grid() { return *WalkableDataManager::Instance(); }

Vector3 CellPoint(int x, int z) { return {static_cast<float>(x), 0, static_cast<float>(z)}; }

}  // namespace

bool FindPath::Init() {
    const WalkableDataManager& grid = Grid();
    if (!grid.HaveWalkData) return false;
    mHalfDataWidth = grid.DataWidth() / 2;
    mHalfDataHeight = grid.DataHeight() / 2;
    if (!maze) maze.emplace();
    return true;
}

void FindPath::RequestPaths(Vector3 startPos, Vector3 endPos, PathFindCallBack callBack, bool IsIgnoreCorner,
                            int collisionSize, float modelHeight, float canMoveHeight, bool doDynamicCollision,
                            PathFindBreakCallBack breakCallBack) {
    const Walking walking{IsIgnoreCorner, collisionSize, modelHeight, canMoveHeight, doDynamicCollision};
    const bool joined = Build(startPos, endPos, walking) == Built::Joined;
    const bool cut = joined && CutAtOcclusion(paths, &OcclusionNpcGroup::IsOccPoint);
    // A callback may start the next request, which empties the lists.
    List<Vector3> route = paths;
    if (cut && !route.IsEmpty()) breakCallBack(route.Last());
    callBack(std::move(route));
}

bool FindPath::RequestPathsOcc(Vector3 startPos, Vector3 endPos, bool IsIgnoreCorner, int collisionSize,
                               float modelHeight, float canMoveHeight, bool doDynamicCollision) {
    const Walking walking{IsIgnoreCorner, collisionSize, modelHeight, canMoveHeight, doDynamicCollision};
    if (Build(startPos, endPos, walking) != Built::Joined) return false;
    const WalkableDataManager& grid = Grid();
    for (const Vector3& point : paths) {
        if (OcclusionNpcGroup::IsOccPoint(grid.GetGridStr(point))) return true;
    }
    return false;
}

void FindPath::PointToWorldPoint(List<Vector3>& paths, List<Vector3>& inPaths) {
    const float g = Grid().GridSize();
    // The half cell is added before the grid size multiplies, so that only a one-metre grid gets cell centres:
    // the scripts' routes are laid out on that.
    // By index, over the count at the start: a script may pass one list as both.
    const int count = inPaths.Count();
    for (int i = 0; i < count; ++i) {
        const Vector3 cell = inPaths[i];
        paths.Add({((cell.x - static_cast<float>(mHalfDataWidth)) + g * 0.5f) * g, 0,
                   ((cell.z - static_cast<float>(mHalfDataHeight)) + g * 0.5f) * g});
    }
    inPaths.Clear();
}

bool FindPath::CutAtOcclusion(List<Vector3>& route, bool (*isOccluded)(int cellKey)) {
    const WalkableDataManager& grid = Grid();
    for (int i = 0; i < route.Count(); ++i) {
        if (isOccluded(grid.GetGridStr(route[i]))) {
            route.RemoveRange(i, route.Count() - i);
            return true;
        }
    }
    return false;
}

FindPath::Built FindPath::Build(Vector3 startPos, Vector3 endPos, const Walking& walking) {
    FindPathResult = false;
    for (List<Vector3>* list : {&paths, &startPaths, &pointPaths, &endPaths, &newStartPaths, &newEndPaths}) {
        list->Clear();
    }
    // A grid switched off ends the request even once a searcher exists: the stale halves would still find cells.
    if (!Init()) return Built::Nothing;
    WalkableDataManager& grid = Grid();
    const float g = grid.GridSize();
    srcX = CellMath::FloorDiv(startPos.x, g) + mHalfDataWidth;
    srcZ = CellMath::FloorDiv(startPos.z, g) + mHalfDataHeight;
    dstX = CellMath::FloorDiv(endPos.x, g) + mHalfDataWidth;
    dstZ = CellMath::FloorDiv(endPos.z, g) + mHalfDataHeight;
    if (grid.IsExceedIndex(srcX, srcZ) || grid.IsExceedIndex(dstX, dstZ)) return Built::Nothing;

    Vector3 reached;
    if (grid.IsValidForWalk(startPos, endPos, reached, walking.canMoveHeight, 1, 1, false, true)) {
        paths.Add(startPos);
        paths.Add(endPos);
        FindPathResult = true;
        return Built::Whole;
    }
    // A walker pressed against a prop (a lantern beside the shrine's steps) stands in a cell that the prop's footprint
    // takes, and no search finds a way out of it: the route starts at his feet and goes on from the open cell beside
    // his that lies nearest him, a step away, rather than leave him where he is.
    const auto open = [&](int x, int z) {
        return !grid.IsExceedIndex(x, z) &&
               grid.IsValidForWalk(x, z, grid.SampleHeight(x, z, 0), walking.collisionSize, walking.modelHeight, false);
    };
    bool stepsOut = false;
    const auto fromHisFeet = [&](Built built) {
        if (stepsOut && !paths.IsEmpty()) paths.Insert(0, startPos);
        return built;
    };
    if (!open(srcX, srcZ)) {
        std::optional<std::pair<int, int>> nearest;
        float nearestDistance = 0;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = srcX + dx, z = srcZ + dz;
                // One whose floor is out of his climb (the top of the shrine's steps beside him) is no step away.
                if ((dx == 0 && dz == 0) || !open(x, z) ||
                    std::abs(grid.SampleHeight(x, z, 0) - startPos.y) > walking.canMoveHeight)
                    continue;
                const Vector2 centre{(static_cast<float>(x - mHalfDataWidth) + 0.5f) * g,
                                     (static_cast<float>(z - mHalfDataHeight) + 0.5f) * g};
                const float distance = Vector2::Distance(centre, {startPos.x, startPos.z});
                if (!nearest || distance < nearestDistance) {
                    nearest = {x, z};
                    nearestDistance = distance;
                }
            }
        }
        if (nearest) {
            stepsOut = true;
            srcX = nearest->first;
            srcZ = nearest->second;
        }
    }
    // Searched for, a wall's cell would be reached from the far side by the search that starts in it, and the route
    // would end inside the wall. Units standing there do not count: they are what routes are often asked to reach.
    if (!grid.IsValidForWalk(dstX, dstZ, grid.SampleHeight(dstX, dstZ, 0), walking.collisionSize, walking.modelHeight,
                             false)) {
        LogManager::LogError("目标点无法到达");
        FindPathResult = true;
        return Built::Whole;
    }
    // Each end toward its nearest path point; a search that meets the other end, or fails, is the whole route.
    if (Search(srcX, srcZ, CellPoint(dstX, dstZ), startPaths, true, walking, true) || startPaths.IsEmpty()) {
        PointToWorldPoint(paths, startPaths);
        FindPathResult = true;
        return fromHisFeet(Built::Whole);
    }
    if (Search(dstX, dstZ, CellPoint(srcX, srcZ), endPaths, false, walking, true) || endPaths.IsEmpty()) {
        PointToWorldPoint(paths, endPaths);
        FindPathResult = true;
        return fromHisFeet(Built::Whole);
    }

    const Vector3 a = startPaths.Last();
    const Vector3 b = endPaths[0];
    if (CanWalk(startPos, TestPosition(a), walking)) {
        LogManager::Log(grid.GetGridType(TestPosition(a)));
        newStartPaths.Add(CellPoint(srcX, srcZ));
    } else {
        Search(srcX, srcZ, a, newStartPaths, true, walking, false);
        if (!newStartPaths.IsEmpty()) newStartPaths.RemoveLast();
    }
    if (CanWalk(endPos, TestPosition(b), walking)) {
        newEndPaths.Add(CellPoint(dstX, dstZ));
    } else {
        Search(dstX, dstZ, b, newEndPaths, false, walking, false);
        if (!newEndPaths.IsEmpty()) newEndPaths.RemoveAt(0);
    }

    Shared<Point> from = PointPool::GetPoint();
    from->X = static_cast<int>(b.x);
    from->Z = static_cast<int>(b.z);
    const Shared<Point> to = PointPool::GetPoint();
    to->X = static_cast<int>(a.x);
    to->Z = static_cast<int>(a.z);
    maze->RequestPath(std::move(from), to, pointPaths);
    PointPool::RemovePoint(to);

    if (newStartPaths.Count() == 1 && pointPaths.Count() > 1 &&
        CanWalk(startPos, TestPosition(pointPaths[1]), walking)) {
        pointPaths.RemoveAt(0);
    }
    if (newEndPaths.Count() == 1 && pointPaths.Count() > 1 &&
        CanWalk(endPos, TestPosition(pointPaths.Last()), walking) &&
        CanWalk(endPos, TestPosition(pointPaths[pointPaths.Count() - 2]), walking)) {
        pointPaths.RemoveLast();
    }
    PointToWorldPoint(paths, newStartPaths);
    PointToWorldPoint(paths, pointPaths);
    PointToWorldPoint(paths, newEndPaths);
    FindPathResult = true;
    return fromHisFeet(Built::Joined);
}

Vector3 FindPath::TestPosition(Vector3 cell) {
    const WalkableDataManager& grid = Grid();
    const int x = static_cast<int>(cell.x);
    const int z = static_cast<int>(cell.z);
    const float g = grid.GridSize();
    return {static_cast<float>(x - mHalfDataWidth) * g, grid.SampleHeight(x, z, 0),
            static_cast<float>(z - mHalfDataHeight) * g};
}

bool FindPath::CanWalk(Vector3 from, Vector3 to, const Walking& walking) {
    Vector3 reached;
    return Grid().IsValidForWalk(from, to, reached, walking.canMoveHeight, walking.collisionSize, walking.modelHeight,
                                 walking.doDynamicCollision, true);
}

bool FindPath::Search(int fromX, int fromZ, Vector3 to, List<Vector3>& into, bool isSort, const Walking& walking,
                      bool isGetPathPoint) {
    Shared<Point> from = PointPool::GetPoint();
    from->X = fromX;
    from->Z = fromZ;
    const Shared<Point> end = PointPool::GetPoint();
    end->X = static_cast<int>(to.x);
    end->Z = static_cast<int>(to.z);
    const bool reached =
        maze->RequestPath(std::move(from), end, into, isSort, walking.IsIgnoreCorner, walking.collisionSize,
                          walking.modelHeight, walking.canMoveHeight, walking.doDynamicCollision, isGetPathPoint);
    PointPool::RemovePoint(end);
    return reached;
}

}  // namespace kage
