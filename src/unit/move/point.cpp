/*
 * Looks up a search node's cell in the walk grid, and recycles nodes through a pool that they
 * enter already reset, so a reused one equals a new Point(0, 0).
 */
#include "unit/move/point.h"

#include "unit/move/walkable_data_manager.h"

namespace kage {

bool Point::IsPathPoint() const {
    const Ref<WalkableDataManager> grid = WalkableDataManager::Instance();
    if (!grid->HaveWalkData || grid->IsExceedIndex(X, Z)) return false;
    const uint32_t index = grid->GetPointIndex(X, Z);
    return (grid->MainWalkMarker.Get(index, 0) & PointWalkableData::PATH_POINT) != 0;
}

void Point::Reset() {
    // A pooled node must not keep its chain of parents alive.
    ParentPoint = nullptr;
    F = G = H = X = Z = 0;
}

Shared<Point> PointPool::GetPoint() {
    if (mPathPointPool.IsEmpty()) return MakeShared<Point>(0, 0);
    return mPathPointPool.RemoveLast();
}

void PointPool::RemovePoint(Shared<Point> point) {
    // Tested before the add: 200 spares admit one more, 201 do not.
    if (!point || MaxPoolCount < mPathPointPool.Count()) return;
    point->Reset();
    mPathPointPool.Add(std::move(point));
}

}  // namespace kage
