#include "unit/move/point.h"

#include "unit/move/walkable_data_manager.h"

namespace kage {

bool Point::IsPathPoint() const {
    const Ref<WalkableDataManager> grid = WalkableDataManager::Instance();
    if (!grid->HaveWalkData) return false;
    const int marker = grid->GetGridData(X, Z, 0);
    return marker != PointWalkableData::DEF_MARKER && (marker & PointWalkableData::PATH_POINT) != 0;
}

void Point::Reset() {
    ParentPoint = nullptr;
    F = G = H = X = Z = 0;
}

Shared<Point> PointPool::GetPoint() {
    if (mPathPointPool.IsEmpty()) return MakeShared<Point>(0, 0);
    return mPathPointPool.RemoveLast();
}

void PointPool::RemovePoint(Shared<Point> point) {
    if (!point || MaxPoolCount < mPathPointPool.Count()) return;
    point->Reset();
    mPathPointPool.Add(std::move(point));
}

}  // namespace kage
