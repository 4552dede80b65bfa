/*
 * Searches the walkable grid best first, over neighbouring cells or over linked path points. Begin
 * recycles leftovers and opens the start. Each round then looks for a noted stop, closes the
 * cheapest open node and opens its unseen neighbours, while Open notes the end or a path point as
 * it enters. The route is read back along parent links, so the nodes must be held until it is
 * written, and Clear comes after. Searches share the fields and the static pools, so one must end
 * before the next begins.
 */
#include "unit/move/maze.h"

#include <algorithm>
#include <cstdlib>

#include "common/log_manager.h"
#include "unit/move/walkable_data_manager.h"

namespace kage {
namespace {

// The working sets' first sizes.
constexpr int kOpenCapacity = 200;
constexpr int kClosedCapacity = 201;
// The three by three block that SurrroundPoints scans. Its centre is closed by then, so at most
// eight cells are added.
constexpr int kNeighbours = 9;
// A stamp of this or more starts the cell states afresh.
constexpr uint32_t kLastStamp = 1u << 30;

// For the open heap: whether a is handed out after b.
struct Later {
    // The standard heap calls keep the greatest entry on top, so the comparison is turned round to
    // bring the lowest F there. It is a template because Maze's entry type is private and cannot
    // be named here.
    template <class Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return a.F != b.F ? a.F > b.F : a.order > b.order;
    }
};

// Each half is made unsigned before widening, or the sign bits of a negative z would overwrite the
// x half: (-1, 2) gives 0xFFFFFFFF00000002.
uint64_t OutsideKey(int x, int z) {
    return static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(z);
}

}  // namespace

Maze::Maze() {
    OpenList.Reserve(kOpenCapacity);
    mNodes.Reserve(kClosedCapacity + kOpenCapacity);
    flagPoints.Reserve(kNeighbours);
    surroundPoints.Reserve(kNeighbours);
}

bool Maze::RequestPath(Shared<Point> start, Shared<Point> end, List<Vector3>& paths, bool isSort, bool IsIgnoreCorner,
                       int collisionSize, float modelHeight, float canMoveHeight, bool doDynamicCollision,
                       bool isGetPathPoint) {
    // A copy, since the caller's node may lie in the pool and be taken by this very search.
    const Point goal(end->X, end->Z);
    Begin(std::move(start), goal, isGetPathPoint);
    const Walker walker{IsIgnoreCorner, collisionSize, modelHeight, canMoveHeight, doDynamicCollision};
    const int weight = isGetPathPoint ? H_STEP : STEP;
    while (!OpenList.IsEmpty()) {
        // The end cell and path points count as soon as they are open, not once they are expanded.
        if (mReached >= 0) {
            // The end is looked at before the path point, so if one round opens both, the answer
            // is true. A start already on the end cell gives a route of that one cell.
            GetPathPoint(mNodes[mReached], paths, isSort);
            Clear();
            return true;
        }
        // Begin opens the start as well, so a start on a path point stops the search before any
        // node is closed.
        if (mPathPoint >= 0) {
            GetPathPoint(mNodes[mPathPoint], paths, isSort);
            Clear();
            return false;
        }
        // The handle is copied, not referenced, because opening neighbours below adds to mNodes
        // and may move its storage.
        const Shared<Point> tempStart = mNodes[CloseNext()];
        // The cap lets 2000 nodes be expanded; closing the next one ends the search with nothing
        // appended.
        if (mClosedCount > FIND_COUNT) {
            LogManager::LogError("查找次数超过", FIND_COUNT, "次");
            return false;
        }
        SurrroundPoints(*tempStart, surroundPoints, walker);
        for (Shared<Point>& point : surroundPoints) {
            // Closed cells were left out by SurrroundPoints, so a cell that is not open here is
            // unseen.
            if (StateOf(point->X, point->Z) == CellState::Open) {
                FoundPoint(std::move(point));
            } else {
                NotFoundPoint(tempStart, goal, std::move(point), weight);
            }
        }
        surroundPoints.Clear();
    }
    // A noted end or path point still has its entry in the heap, so the loop cannot run out before
    // reporting it.
    LogManager::LogError("目标点无法到达");
    Clear();
    return false;
}

void Maze::RequestPath(Shared<Point> start, Shared<Point> end, List<Vector3>& paths) {
    const Point goal(end->X, end->Z);
    Begin(std::move(start), goal, false);
    while (!OpenList.IsEmpty()) {
        if (mReached >= 0) {
            GetPathPoint(mNodes[mReached], paths, false);
            Clear();
            return;
        }
        const Shared<Point> tempStart = mNodes[CloseNext()];
        if (mClosedCount > FIND_POINT_COUNT) {
            LogManager::LogError("查找次数超过", FIND_POINT_COUNT, "次");
            return;
        }
        FlagPoints(*tempStart, flagPoints);
        for (Shared<Point>& point : flagPoints) {
            if (StateOf(point->X, point->Z) == CellState::Open) {
                FoundWayPoint(std::move(point));
            } else {
                NotFoundWayPoint(tempStart, goal, std::move(point));
            }
        }
        flagPoints.Clear();
    }
    LogManager::LogError("目标点无法到达");
    Clear();
}

void Maze::Clear() {
    for (Shared<Point>& node : mNodes) GiveBack(std::move(node));
    mNodes.Clear();
    OpenList.Clear();
    mOutside.Clear();
    mEntered = 0;
    mReached = -1;
    mPathPoint = -1;
    // Raising the stamp turns every mark of the finished search into unseen at once. The limit
    // keeps the doubled stamp within 32 bits, and the restart is at 1 because swept marks carry
    // stamp 0.
    if (++mStamp >= kLastStamp) {
        std::fill(CloseDict.begin(), CloseDict.end(), 0);
        mStamp = 1;
    }
}

void Maze::GetPathPoint(const Shared<Point>& point, List<Vector3>& paths, bool isSort) {
    // The walk ends at a node without a parent, so the start must come in with none.
    for (const Point* node = point.Get(); node; node = node->ParentPoint.Get()) {
        paths.Add({static_cast<float>(node->X), 0, static_cast<float>(node->Z)});
    }
    // The whole list is turned round, including whatever the caller already had in it.
    if (isSort) SortList(paths);
}

void Maze::SortList(List<Vector3>& paths) { paths.Reverse(); }

void Maze::SurrroundPoints(const Point& point, List<Shared<Point>>& surroundPoints, const Walker& walker) {
    surroundPoints.Clear();
    // The order of this scan is the order of entry into the open set, which settles ties in F.
    // Changing it changes routes.
    for (int x = point.X - 1; x <= point.X + 1; ++x) {
        for (int z = point.Z - 1; z <= point.Z + 1; ++z) {
            if (CanReach(point, x, z, walker)) surroundPoints.Add(TakePoint(x, z));
        }
    }
}

bool Maze::CanReach(const Point& start, int x, int z, const Walker& walker) const {
    const float h0 = mGrid->SampleHeight(start.X, start.Z, 0);
    const float h1 = mGrid->SampleHeight(x, z, 0);
    if (std::abs(h1 - h0) > walker.canMoveHeight) return false;
    if (StateOf(x, z) == CellState::Closed) return false;
    if (!CanReach(x, z, h1, walker.collisionSize, walker.modelHeight, walker.doDynamicCollision)) return false;
    // From (5, 5), a step to (5, 6) sums to 1 and is done here. A step to (6, 6) sums to 2 and
    // goes on to test (5, 6) and (6, 5).
    if (std::abs(x - start.X) + std::abs(z - start.Z) == 1) return true;
    // A diagonal step passes between the two cells beside it.
    const bool sidesFree = CanReach(start.X, z, mGrid->SampleHeight(start.X, z, 0), walker.collisionSize,
                                    walker.modelHeight, walker.doDynamicCollision) &&
                           CanReach(x, start.Z, mGrid->SampleHeight(x, start.Z, 0), walker.collisionSize,
                                    walker.modelHeight, walker.doDynamicCollision);
    return sidesFree || walker.IsIgnoreCorner;
}

bool Maze::CanReach(int x, int z, float y, int collisionSize, float modelHeight, bool doDynamicCollision) const {
    // The index test comes first, so that IsValidForWalk is not asked about a cell that it
    // rejects.
    return !mGrid->IsExceedIndex(x, z) &&
           mGrid->IsValidForWalk(x, z, y, collisionSize, modelHeight, doDynamicCollision);
}

void Maze::FoundPoint(Shared<Point> point) { GiveBack(std::move(point)); }

void Maze::NotFoundPoint(const Shared<Point>& tempStart, const Point& end, Shared<Point> point, int weight) {
    point->ParentPoint = tempStart;
    point->G = tempStart->G + CalcG(*tempStart, *point);
    point->H = CalcH(end, *point, weight);
    // Open copies F into the heap entry, so the costs must be final before it is called. A later
    // change to the node would not move it in the heap.
    point->CalcF();
    Open(std::move(point), end);
}

int Maze::CalcG(const Point& start, const Point& point) {
    // This holds for adjacent cells only, where a sum of 2 can only be a diagonal. 14 to 10
    // approximates the square root of two.
    return std::abs(point.X - start.X) + std::abs(point.Z - start.Z) == 2 ? OBLIQUE : STEP;
}

int Maze::CalcH(const Point& end, const Point& point, int weight) {
    // From (2, 3) to (5, 7) is 7 cells, an estimate of 70 with STEP and 21 with H_STEP. A diagonal
    // neighbour is estimated at 20 with STEP though the step costs 14, so that search presses
    // toward the end and its route need not be the shortest.
    return weight * (std::abs(point.X - end.X) + std::abs(point.Z - end.Z));
}

void Maze::FlagPoints(const Point& point, List<Shared<Point>>& flagPoints) {
    flagPoints.Clear();
    // The height divides the link indexes below.
    if (mHeight == 0) return;
    // Read in place: the grid's own query hands out a copy of the list.
    const Shared<PathPointData>* links = mGrid->PathPointDataDic.Find(mGrid->GetPointIndex(point.X, point.Z));
    if (!links || !*links) return;
    const auto height = static_cast<uint32_t>(mHeight);
    for (const uint32_t index : (*links)->CurPointToPointIndexList) {
        // Undoes x * height + z: with a height of 100, index 307 is cell (3, 7).
        const int x = static_cast<int>(index / height);
        const int z = static_cast<int>(index % height);
        if (StateOf(x, z) != CellState::Closed) flagPoints.Add(TakePoint(x, z));
    }
}

void Maze::FoundWayPoint(Shared<Point> point) { GiveBack(std::move(point)); }

void Maze::NotFoundWayPoint(const Shared<Point>& tempStart, const Point& end, Shared<Point> point) {
    point->ParentPoint = tempStart;
    point->G = tempStart->G + CalcWayPointG(*tempStart, *point);
    point->H = CalcWayPointH(end, *point);
    point->CalcF();
    Open(std::move(point), end);
}

int Maze::CalcWayPointG(const Point& start, const Point& point) {
    const int dx = point.X - start.X;
    const int dz = point.Z - start.Z;
    // Squaring favours chains of short hops: one hop of 10 cells costs 100, two of 5 cost 50
    // together.
    return dx * dx + dz * dz;
}

// A zero estimate gives no pull toward the end, so nodes are ranked by the cost so far.
int Maze::CalcWayPointH(const Point&, const Point&) { return 0; }

void Maze::Begin(Shared<Point> start, const Point& end, bool isGetPathPoint) {
    mGrid = WalkableDataManager::Instance().Get();
    mWidth = mGrid->DataWidth();
    mHeight = mGrid->DataHeight();
    WALKABLE_DATAHEIGHT = mHeight;
    // A search that stopped at its cap still holds its nodes.
    Clear();
    // Clear leaves this count alone, so that it can still be read after a search.
    mClosedCount = 0;
    const size_t cells = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
    // Marks of 0 read as unseen only because Clear has just raised the stamp to at least 1. Under
    // a stamp of 0 they would read as open.
    if (CloseDict.size() != cells) CloseDict.assign(cells, 0);
    // This must be set before the start is opened, since Open tests it.
    mSeekPathPoint = isGetPathPoint;
    // A script may hand in a node that an earlier search gave back; left in the pool, it would be taken again as a
    // neighbour and become its own ancestor.
    const auto isStart = [&start](const Shared<Point>& spare) { return spare == start; };
    PointPool::mPathPointPool.RemoveIf(isStart);
    mSpare.RemoveIf(isStart);
    Open(std::move(start), end);
}

void Maze::Open(Shared<Point> point, const Point& end) {
    const Point& node = *point;
    // The index is the count before the node is added, so nothing may be added to mNodes between
    // here and the end of the method.
    const int index = mNodes.Count();
    SetState(node.X, node.Z, CellState::Open);
    if (mReached < 0 && node.X == end.X && node.Z == end.Z) mReached = index;
    if (mSeekPathPoint && mPathPoint < 0 && node.IsPathPoint()) mPathPoint = index;
    OpenList.Add({node.F, mEntered++, index});
    std::push_heap(OpenList.begin(), OpenList.end(), Later());
    mNodes.Add(std::move(point));
}

int Maze::CloseNext() {
    // This moves the top entry to the back, where it is read and removed. The heap must not be
    // empty, which both loops test. A cell is opened once per search, so no outdated entry can
    // turn up.
    std::pop_heap(OpenList.begin(), OpenList.end(), Later());
    const int index = OpenList.Last().node;
    OpenList.RemoveLast();
    const Point& node = *mNodes[index];
    SetState(node.X, node.Z, CellState::Closed);
    ++mClosedCount;
    return index;
}

Maze::CellState Maze::StateOf(int x, int z) const {
    if (x >= 0 && x < mWidth && z >= 0 && z < mHeight) {
        const uint32_t mark = CloseDict[static_cast<size_t>(z + x * mHeight)];
        // Under stamp 5 an open cell holds 10 and a closed one 11; halving either gives 5 back.
        if (mark >> 1 != mStamp) return CellState::Unseen;
        return mark & 1 ? CellState::Closed : CellState::Open;
    }
    return mOutside.Get(OutsideKey(x, z), CellState::Unseen);
}

void Maze::SetState(int x, int z, CellState state) {
    if (x >= 0 && x < mWidth && z >= 0 && z < mHeight) {
        CloseDict[static_cast<size_t>(z + x * mHeight)] = mStamp << 1 | (state == CellState::Closed ? 1 : 0);
    } else {
        mOutside.Set(OutsideKey(x, z), state);
    }
}

// Only the cell is set here. Parent and costs are filled in if the node is opened, and are not
// read if it is given back.
Shared<Point> Maze::TakePoint(int x, int z) {
    Shared<Point> point =
        !PointPool::mPathPointPool.IsEmpty() || mSpare.IsEmpty() ? PointPool::GetPoint() : mSpare.RemoveLast();
    point->X = x;
    point->Z = z;
    return point;
}

void Maze::GiveBack(Shared<Point> point) {
    if (!point) return;
    // The pool is left one place short of full, for the end node that callers give back after the search.
    if (PointPool::mPathPointPool.Count() < PointPool::MaxPoolCount) return PointPool::RemovePoint(std::move(point));
    point->Reset();
    mSpare.Add(std::move(point));
}

}  // namespace kage
