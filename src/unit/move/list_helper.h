// The open and closed sets of the search over the walkable grid.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "unit/move/point.h"

namespace kage {

// Points are the same when their cells are. A missing point is in no set.
class ListHelper {
public:
    using Points = List<Shared<Point>>;
    // By x * dataHeight + z, where `dataHeight` is the grid's extent along z.
    using PointMap = Map<uint32_t, Shared<Point>>;

    static bool TryAdd(Shared<PointMap> dict, Shared<Point> point, int dataHeight);
    static bool Contains(Shared<PointMap> dict, Shared<Point> point, int dataHeight);
    static bool Contains(Shared<PointMap> dict, int x, int z, int dataHeight);

    static bool Exists(const Points& points, Shared<Point> point);
    static bool Exists(const Points& points, int x, int z);
    static Shared<Point> Get(const Points& points, Shared<Point> point);
    // The point comes from the PointPool.
    static void Add(Points& points, int x, int z);
    // Only the first.
    static void Remove(Points& points, int x, int z);
    // Cheapest first; equal costs keep their order.
    static Points MinPoint(const Points& points);
    // The first that lies on a path cell.
    static Shared<Point> GetPathPoint(const Points& points);
};

}  // namespace kage
