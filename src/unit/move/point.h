// The nodes of the search over the walkable grid.
#pragma once

#include "base/shared.h"

namespace kage {

struct Point {
    Point(int x, int z) : X(x), Z(z) {}

    bool IsPathPoint() const;

    Shared<Point> ParentPoint;
    // The total cost, the cost so far and the estimate.
    int F = 0;
    int G = 0;
    int H = 0;
    int X;
    int Z;
};

class PointPool {
public:
    static Shared<Point> GetPoint();
};

}  // namespace kage
