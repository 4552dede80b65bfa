// The two searches that a route over the walkable grid is made of: an A* search over the grid's cells, toward a cell
// or toward the nearest path point, and the cheapest chain of hops over the graph of path points. Both work in cells
// and give their routes as (row, 0, column) points.
#pragma once

#include <cstdint>
#include <vector>

#include "base/annotations.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "unit/move/point.h"

namespace kage {

class WalkableDataManager;

// One search at a time: the working sets are fields, reused by every search, so that once they and the node pools
// have grown to a search's size the next one allocates nothing. Main thread only.
class Maze {
public:
    // Caps on the nodes that one search may close: cells, and path points.
    static constexpr int FIND_COUNT = 2000;
    static constexpr int FIND_POINT_COUNT = 4000;
    // Step costs: diagonal, straight. STEP also weighs the estimate of a search for a cell, and H_STEP that of a
    // search that may stop at the first path point.
    static constexpr int OBLIQUE = 14;
    static constexpr int STEP = 10;
    static constexpr int H_STEP = 3;

    Maze();

    // The search over cells from `start` to the cell of `end`, appending the route to `paths` (never emptied first):
    // from the reached cell back to the start, or the other way round with `isSort`. True only when the end cell was
    // reached; with `isGetPathPoint` it stops at the first path point that enters the open set and answers false, so
    // that a caller tells a stop at a path point from a failure by whether anything was appended. `start` belongs to
    // the search from then on and goes back to the pool; `end` is only compared by cell and stays the caller's.
    // One step may climb or drop at most canMoveHeight metres of main floor.
    bool RequestPath(Shared<Point> start, Shared<Point> end, List<Vector3>& paths, bool isSort, bool IsIgnoreCorner,
                     int collisionSize, float modelHeight, float canMoveHeight, bool doDynamicCollision,
                     bool isGetPathPoint);
    // The search over path points and their links, costed by the squared cell distance of each hop. The route runs
    // from `end` back to `start`; `paths` is left as it was when there is none.
    void RequestPath(Shared<Point> start, Shared<Point> end, List<Vector3>& paths);
    // Gives every node of the open and closed sets back to the pools.
    void Clear();
    // How many nodes the last search closed, for measuring.
    NO_SCRIPT int ClosedCount() const { return mClosedCount; }

    // The multiplier of the closed set's keys, Z + X × it: set to the grid's data height by every search.
    int WALKABLE_DATAHEIGHT = 10000;

private:
    // An entry of the open set, a binary heap whose top is the lowest F, the earliest entered among equals: the
    // order in which a stable sort by F would hand the nodes out, which routes depend on.
    struct OpenNode {
        int F;
        uint32_t order;
        int node;
    };
    // The walking arguments of a cell search.
    struct Walker {
        bool IsIgnoreCorner;
        int collisionSize;
        float modelHeight;
        float canMoveHeight;
        bool doDynamicCollision;
    };
    enum class CellState : uint8_t { Unseen, Open, Closed };

    static void GetPathPoint(const Shared<Point>& point, List<Vector3>& paths, bool isSort);
    static void SortList(List<Vector3>& paths);

    void SurrroundPoints(const Point& point, List<Shared<Point>>& surroundPoints, const Walker& walker);
    // Whether one step from the cell of `start` to (x, z) is allowed.
    bool CanReach(const Point& start, int x, int z, const Walker& walker) const;
    bool CanReach(int x, int z, float y, int collisionSize, float modelHeight, bool doDynamicCollision) const;
    // A neighbour whose cell is already open: it keeps the parent and costs that it was first given.
    void FoundPoint(Shared<Point> point);
    void NotFoundPoint(const Shared<Point>& tempStart, const Point& end, Shared<Point> point, int weight);
    static int CalcG(const Point& start, const Point& point);
    static int CalcH(const Point& end, const Point& point, int weight);

    void FlagPoints(const Point& point, List<Shared<Point>>& flagPoints);
    void FoundWayPoint(Shared<Point> point);
    void NotFoundWayPoint(const Shared<Point>& tempStart, const Point& end, Shared<Point> point);
    static int CalcWayPointG(const Point& start, const Point& point);
    static int CalcWayPointH(const Point& end, const Point& point);

    // Recycles what a search that stopped at its cap left behind, and opens `start`.
    void Begin(Shared<Point> start, const Point& end, bool isGetPathPoint);
    void Open(Shared<Point> point, const Point& end);
    // The open node of lowest order, now closed; its index in mNodes.
    int CloseNext();
    CellState StateOf(int x, int z) const;
    void SetState(int x, int z, CellState state);
    static Shared<Point> TakePoint(int x, int z);
    static void GiveBack(Shared<Point> point);

    // The grid of the search under way.
    const WalkableDataManager* mGrid = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    List<OpenNode> OpenList;
    // The state of each cell of the grid in this search, by key: the search's stamp, doubled, plus one if closed.
    // Older stamps mean unseen, so a new search needs no sweep.
    std::vector<uint32_t> CloseDict;
    // Cells outside the grid, which only a script's start or a link of bad data can name, by (X, Z).
    Map<uint64_t, CellState> mOutside;
    uint32_t mStamp = 0;
    int mClosedCount = 0;
    uint32_t mEntered = 0;
    // Every node of this search, open or closed; OpenNode::node indexes it.
    List<Shared<Point>> mNodes;
    // The first open node on the end cell and on a path point, if any (indexes of mNodes).
    int mReached = -1;
    int mPathPoint = -1;
    bool mSeekPathPoint = false;
    List<Shared<Point>> flagPoints;
    List<Shared<Point>> surroundPoints;
    // Spare nodes beyond what PointPool keeps, so that large searches find theirs again.
    static inline List<Shared<Point>> mSpare;
};

}  // namespace kage
