// The routes over the walkable grid that the scripts ask for: a straight walk where one will do, else the cells from
// each end to its nearest path point, the cheapest chain of path points between those two, and shortcuts at both ends.
#pragma once

#include <optional>

#include "base/annotations.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "unit/move/maze.h"

namespace kage {

// Given a copy of the route, so that a callback may ask for the next one at once.
using PathFindCallBack = Delegate<void(List<Vector3> paths)>;
// Given the last point kept of a route cut short.
using PathFindBreakCallBack = Delegate<void(Vector3 point)>;

// All static, and main thread only: a request started inside another's callback empties the other's lists, which is
// why the callbacks get copies. Routes are world positions; those built from cells lie at height 0.
class FindPath {
public:
    // Whether the last request built its route, even an empty one; a path move's end clears it too.
    static inline bool FindPathResult = false;

    // False while the grid's walk data is switched off; otherwise takes the grid's halves.
    static bool Init();
    // Builds the route and hands it to `callBack`, cut before the first point on an occluded cell, when it is more
    // than a straight walk and more than one cell search; `breakCallBack` then hears the last point kept.
    static void RequestPaths(Vector3 startPos, Vector3 endPos, PathFindCallBack callBack, bool IsIgnoreCorner,
                             int collisionSize, float modelHeight, float canMoveHeight, bool doDynamicCollision,
                             PathFindBreakCallBack breakCallBack);
    // Builds the same route, uncut, and says whether such a route crosses an occluded cell.
    static bool RequestPathsOcc(Vector3 startPos, Vector3 endPos, bool IsIgnoreCorner, int collisionSize,
                                float modelHeight, float canMoveHeight, bool doDynamicCollision);
    // Appends the route point of each cell of `inPaths` to `paths`, and empties `inPaths`.
    static void PointToWorldPoint(List<Vector3>& paths, List<Vector3>& inPaths);

    // Cuts the route before its first point whose cell key (WalkableDataManager::GetGridStr) `isOccluded` reports;
    // whether it did.
    NO_SCRIPT static bool CutAtOcclusion(List<Vector3>& route, bool (*isOccluded)(int cellKey));

private:
    enum class Built { Nothing, Whole, Joined };
    struct Walking {
        bool IsIgnoreCorner;
        int collisionSize;
        float modelHeight;
        float canMoveHeight;
        bool doDynamicCollision;
    };

    // Into `paths`. Only a route joined over the path points is tested for occlusion.
    static Built Build(Vector3 startPos, Vector3 endPos, const Walking& walking);
    // The cell (X, 0, Z) as a straight walk aims at it: its lower corner, on its main floor.
    static Vector3 TestPosition(Vector3 cell);
    static bool CanWalk(Vector3 from, Vector3 to, const Walking& walking);
    static bool Search(int fromX, int fromZ, Vector3 to, List<Vector3>& into, bool isSort, const Walking& walking,
                       bool isGetPathPoint);

    static inline List<Vector3> paths;
    static inline List<Vector3> startPaths;
    static inline List<Vector3> pointPaths;
    static inline List<Vector3> endPaths;
    static inline List<Vector3> newStartPaths;
    static inline List<Vector3> newEndPaths;
    static inline int mHalfDataWidth = 0;
    static inline int mHalfDataHeight = 0;
    static inline std::optional<Maze> maze;
    static inline int srcX = 0;
    static inline int srcZ = 0;
    static inline int dstX = 0;
    static inline int dstZ = 0;
};

}  // namespace kage
