/*
 * Finds, adds and removes grid cells in a map keyed by one number per cell, or in a plain list
 * that is scanned for a matching X and Z. Map calls find a cell only when given the same
 * dataHeight that it was added with.
 */
#include "unit/move/list_helper.h"

namespace kage {
namespace {

// With a dataHeight of 100, cell (3, 7) has key 307. Keys are distinct only while z stays from 0
// to dataHeight - 1: (2, 107) would give 307 too. The product is taken in 64 bits so that it
// cannot overflow an int.
uint32_t KeyOf(int x, int z, int dataHeight) { return static_cast<uint32_t>(int64_t{x} * dataHeight + z); }

int IndexOfCell(const ListHelper::Points& points, int x, int z) {
    return points.FindIndex([&](const Shared<Point>& point) { return point && point->X == x && point->Z == z; });
}

}  // namespace

bool ListHelper::TryAdd(Shared<PointMap> dict, Shared<Point> point, int dataHeight) {
    return dict && point && dict->TryAdd(KeyOf(point->X, point->Z, dataHeight), point);
}

bool ListHelper::Contains(Shared<PointMap> dict, Shared<Point> point, int dataHeight) {
    return point && Contains(dict, point->X, point->Z, dataHeight);
}

bool ListHelper::Contains(Shared<PointMap> dict, int x, int z, int dataHeight) {
    return dict && dict->Contains(KeyOf(x, z, dataHeight));
}

bool ListHelper::Exists(const Points& points, Shared<Point> point) {
    return point && Exists(points, point->X, point->Z);
}
bool ListHelper::Exists(const Points& points, int x, int z) { return IndexOfCell(points, x, z) >= 0; }

Shared<Point> ListHelper::Get(const Points& points, Shared<Point> point) {
    return point ? points.Get(IndexOfCell(points, point->X, point->Z)) : nullptr;
}

void ListHelper::Add(Points& points, int x, int z) {
    // The list is not searched first, so adding a cell twice leaves two entries.
    Point& point = *points.Add(PointPool::GetPoint());
    point.X = x;
    point.Z = z;
}

void ListHelper::Remove(Points& points, int x, int z) {
    if (const int index = IndexOfCell(points, x, z); index >= 0) points.RemoveAt(index);
}

ListHelper::Points ListHelper::MinPoint(const Points& points) {
    // The caller's list keeps its order; the sorted copy shares its nodes. Every entry must be
    // present, since the comparison reads F untested.
    Points sorted = points;
    sorted.Sort([](const Shared<Point>& a, const Shared<Point>& b) { return a->F < b->F; });
    return sorted;
}

Shared<Point> ListHelper::GetPathPoint(const Points& points) {
    return points.FirstWhere([](const Shared<Point>& point) { return point && point->IsPathPoint(); });
}

}  // namespace kage
