// What a search allocates, counted over every operator new of this program.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/global_data.h"
#include "support/counting/allocation_count.h"
#include "unit/move/find_path.h"
#include "unit/move/walk_grid.h"

namespace kage {
namespace {

TEST(SearchAllocationTest, WarmSearchesAllocateNothing) {
    // Walls with gaps every few rows, so that searches wind and close a few thousand cells.
    std::vector<std::string> rows(128, std::string(128, '.'));
    for (int x = 8; x < 128; x += 8) {
        for (int z = 0; z < 128; ++z) {
            if ((z + x) % 40 > 3) rows[x][z] = '#';
        }
    }
    rows[4][4] = rows[124][120] = 'P';
    const Ref<WalkableDataManager> grid = WalkableDataManager::Instance();
    grid->Init(Any(test::DrawnGrid(List<std::string_view>(rows.begin(), rows.end()))));
    test::LinkPathPoint(4 + 4 * 128, {120 + 124 * 128});
    test::LinkPathPoint(120 + 124 * 128, {4 + 4 * 128});

    Maze maze;
    List<Vector3> paths;
    paths.Reserve(4096);
    const auto search = [&](int toX, int toZ) {
        Shared<Point> start = PointPool::GetPoint();
        start->X = 1;
        start->Z = 1;
        const Shared<Point> end = PointPool::GetPoint();
        end->X = toX;
        end->Z = toZ;
        paths.Clear();
        const bool reached = maze.RequestPath(std::move(start), end, paths, true, false, 1, 1.8f, 0.5f, false, false);
        PointPool::RemovePoint(end);
        return reached;
    };
    const auto hop = [&] {
        Shared<Point> start = PointPool::GetPoint();
        start->X = 4;
        start->Z = 4;
        const Shared<Point> end = PointPool::GetPoint();
        end->X = 124;
        end->Z = 120;
        paths.Clear();
        maze.RequestPath(std::move(start), end, paths);
        PointPool::RemovePoint(end);
    };
    ASSERT_TRUE(search(30, 100));
    ASSERT_TRUE(search(20, 60));
    hop();
    EXPECT_EQ(AllocationsIn([&] { EXPECT_TRUE(search(30, 100)); }), 0u);
    EXPECT_EQ(AllocationsIn([&] { EXPECT_TRUE(search(20, 60)); }), 0u);
    EXPECT_EQ(AllocationsIn(hop), 0u);
    EXPECT_EQ(paths.Count(), 2);

    // A whole route over the path points, its lists and searcher warm. Its one trace line allocates, so tracing (a
    // switch of the remote configuration) is off.
    const Vector3 from{-60.5f, 0, -60.5f};
    const Vector3 to{58.5f, 0, 55.5f};
    FindPath::RequestPathsOcc(from, to, false, 1, 1.8f, 0.5f, false);
    GlobalData::mTrace = false;
    EXPECT_EQ(AllocationsIn([&] { FindPath::RequestPathsOcc(from, to, false, 1, 1.8f, 0.5f, false); }), 0u);
    GlobalData::mTrace = true;
    EXPECT_TRUE(FindPath::FindPathResult);
    grid->Destroy();
}

}  // namespace
}  // namespace kage
