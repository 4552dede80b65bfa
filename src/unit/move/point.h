// The nodes of the search over the walkable grid, and the pool that recycles them.
#pragma once

#include "base/list.h"
#include "base/shared.h"

namespace kage {

struct Point {
    Point(int x, int z) : X(x), Z(z) {}

    void CalcF() { F = G + H; }
    // Whether its cell is marked as a path point; false while the scene has no walk data.
    bool IsPathPoint() const;
    void Reset();

    Shared<Point> ParentPoint;
    // The total cost, the cost so far and the estimate.
    int F = 0;
    int G = 0;
    int H = 0;
    // The cell's row and column.
    int X;
    int Z;
};

// Keeps up to MaxPoolCount + 1 spare nodes for the whole process.
class PointPool {
public:
    static constexpr int MaxPoolCount = 200;

    static Shared<Point> GetPoint();
    static void RemovePoint(Shared<Point> point);

    static inline List<Shared<Point>> mPathPointPool;
};

}  // namespace kage
