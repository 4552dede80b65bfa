/*
 * Runs Maze's cell search and its path point search on small drawn grids and compares the routes
 * cell by cell. Fixed cases cover stopping, climbing, corners, the caps and link costs, while
 * random grids are checked against LiteralSearch, a slow reference that reads the same grid
 * instance. A grid must be loaded before either search runs. In the drawings a row is an x and a
 * character within it a z.
 */
#include "unit/move/maze.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/base/log_capture.h"
#include "unit/move/walk_grid.h"

namespace kage {
namespace {

// Handed to both the maze and the reference search, so that they judge a cell's headroom alike.
constexpr float kHeight = 1.8f;

struct Search {
    bool isSort = true;
    bool ignoreCorner = false;
    float canMoveHeight = 0.5f;
    bool getPathPoint = false;
};

// Builds expected routes as (x, z) pairs. Their y is 0 because routes are compared exactly, and
// they carry no height even over raised cells.
List<Vector3> Cells(std::initializer_list<std::pair<int, int>> cells) {
    List<Vector3> list;
    for (const auto& [x, z] : cells) list.Add({static_cast<float>(x), 0, static_cast<float>(z)});
    return list;
}

// The cell search exactly as its rules are stated: a list sorted stably by F every round, and linear lookups.
bool LiteralSearch(int sx, int sz, int ex, int ez, List<Vector3>& paths, const Search& search) {
    const WalkableDataManager& grid = *WalkableDataManager::Instance();
    struct Node {
        int x, z, g, f, parent;
    };
    // Nodes are never removed, so an index stays valid as a parent link; -1 ends the chain at the
    // start.
    std::vector<Node> nodes{{sx, sz, 0, 0, -1}};
    std::vector<int> open{0};
    std::set<std::pair<int, int>> closed;
    const auto extract = [&](int index) {
        List<Vector3> route;
        for (; index >= 0; index = nodes[index].parent) {
            route.Add({static_cast<float>(nodes[index].x), 0, static_cast<float>(nodes[index].z)});
        }
        // The parent links run from the end back to the start, hence the reversal for a sorted
        // route. Only the new route is turned here, whereas the maze turns the whole list; the two
        // agree as long as the caller passes an empty list.
        if (search.isSort) route.Reverse();
        paths.AddRange(route);
    };
    // The bounds test comes first so that IsValidForWalk is asked only about cells inside the
    // grid.
    const auto walkable = [&](int x, int z, float y) {
        return !grid.IsExceedIndex(x, z) && grid.IsValidForWalk(x, z, y, 1, kHeight, false);
    };
    const auto height = [&](int x, int z) { return grid.SampleHeight(x, z, 0); };
    const int weight = search.getPathPoint ? Maze::H_STEP : Maze::STEP;
    while (!open.empty()) {
        // The end is looked for among all open cells before any path point is, so it wins when
        // both are open. As the start is open in the first round, a search from a cell to itself
        // returns that one cell.
        for (const int i : open) {
            if (nodes[i].x == ex && nodes[i].z == ez) return extract(i), true;
        }
        // Stopping at a path point fills in the route but still returns false, because the end was
        // not reached.
        for (const int i : open) {
            if (search.getPathPoint && Point(nodes[i].x, nodes[i].z).IsPathPoint()) return extract(i), false;
        }
        // Stability decides between equal costs: cells left from earlier rounds stay ahead of
        // newer ones, which keep the order they were opened in. Another order could give a
        // different route of the same cost.
        std::stable_sort(open.begin(), open.end(), [&](int a, int b) { return nodes[a].f < nodes[b].f; });
        const int current = open.front();
        open.erase(open.begin());
        // A copy, because the push_back below may reallocate nodes and leave a reference dangling.
        const Node c = nodes[current];
        closed.insert({c.x, c.z});
        // Giving up here leaves paths as the caller passed it.
        if (closed.size() > Maze::FIND_COUNT) return false;
        // The order, x outside and z inside, settles ties in the sort. The middle cell is visited
        // too, but it is already closed and so is skipped.
        for (int x = c.x - 1; x <= c.x + 1; ++x) {
            for (int z = c.z - 1; z <= c.z + 1; ++z) {
                if (std::abs(height(x, z) - height(c.x, c.z)) > search.canMoveHeight) continue;
                if (closed.contains({x, z}) || !walkable(x, z, height(x, z))) continue;
                const bool diagonal = x != c.x && z != c.z;
                // A diagonal step needs both cells beside it walkable, each at its own height; the
                // climb limit is not applied to those two.
                if (diagonal && !search.ignoreCorner &&
                    !(walkable(c.x, z, height(c.x, z)) && walkable(x, c.z, height(x, c.z)))) {
                    continue;
                }
                // A cell that is already open keeps its first parent and cost, even if this way to
                // it is cheaper.
                if (std::any_of(open.begin(), open.end(), [&](int i) { return nodes[i].x == x && nodes[i].z == z; })) {
                    continue;
                }
                const int g = c.g + (diagonal ? Maze::OBLIQUE : Maze::STEP);
                // From (0,0) towards (0,4) in a plain search, (0,1) costs STEP + 3 * STEP, while
                // (1,1) costs OBLIQUE + 4 * STEP, so the straight neighbour is expanded first.
                nodes.push_back({x, z, g, g + weight * (std::abs(x - ex) + std::abs(z - ez)), current});
                open.push_back(static_cast<int>(nodes.size()) - 1);
            }
        }
    }
    return false;
}

class MazeTest : public testing::Test {
protected:
    // The grid is reached through a shared instance, so it is destroyed here lest one test's cells
    // reach the next.
    ~MazeTest() override { mGrid->Destroy(); }

    void Load(const List<std::string_view>& rows) { mGrid->Init(Any(test::DrawnGrid(rows))); }

    static Shared<Point> At(int x, int z) {
        Shared<Point> point = PointPool::GetPoint();
        point->X = x;
        point->Z = z;
        return point;
    }

    // The literal 1, kHeight and false match those in LiteralSearch's walkable; change them
    // together or the comparison loses its meaning.
    bool Find(std::pair<int, int> from, std::pair<int, int> to, List<Vector3>& paths, const Search& search = {}) {
        return mMaze.RequestPath(At(from.first, from.second), At(to.first, to.second), paths, search.isSort,
                                 search.ignoreCorner, 1, kHeight, search.canMoveHeight, false, search.getPathPoint);
    }

    Ref<WalkableDataManager> mGrid = WalkableDataManager::Instance();
    Maze mMaze;
    LogCapture mLog;
};

TEST_F(MazeTest, StopsOnceTheEndOrAPathPointIsOpen) {
    Load({".....",  //
          "..P..",  //
          "....."});
    struct Case {
        std::pair<int, int> from, to;
        Search search;
        bool reached;
        List<Vector3> route;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {}, true, Cells({{0, 0}})},
        {{1, 2}, {0, 4}, {.getPathPoint = true}, false, Cells({{1, 2}})},
        // The path point opens in the first round, and is taken in the second.
        {{0, 1}, {0, 4}, {.getPathPoint = true}, false, Cells({{0, 1}, {1, 2}})},
        {{0, 1}, {0, 4}, {.isSort = false, .getPathPoint = true}, false, Cells({{1, 2}, {0, 1}})},
        // The end and a path point open in the same round: the end wins.
        {{0, 1}, {0, 2}, {.getPathPoint = true}, true, Cells({{0, 1}, {0, 2}})},
        {{0, 0}, {0, 4}, {}, true, Cells({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}})},
        {{0, 0}, {0, 4}, {.isSort = false}, true, Cells({{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}})},
    };
    for (const Case& c : cases) {
        List<Vector3> paths;
        EXPECT_EQ(Find(c.from, c.to, paths, c.search), c.reached) << c.from.first << "," << c.from.second;
        EXPECT_EQ(paths, c.route) << c.from.first << "," << c.from.second;
    }
    // The route is appended to what the list holds, and sorting turns the whole list round.
    List<Vector3> paths = Cells({{9, 9}});
    EXPECT_TRUE(Find({0, 0}, {0, 1}, paths));
    EXPECT_EQ(paths, Cells({{0, 0}, {0, 1}, {9, 9}}));
}

TEST_F(MazeTest, StepsClimbAtMostTheirHeightAndPassCornersOnlyWhenAllowed) {
    // With a single row there is no way round the raised second cell, so the climb limit alone
    // decides.
    Load({".5..."});
    List<Vector3> paths;
    EXPECT_TRUE(Find({0, 0}, {0, 4}, paths, {.canMoveHeight = 0.5f}));
    paths.Clear();
    EXPECT_FALSE(Find({0, 0}, {0, 4}, paths, {.canMoveHeight = 0.4f}));
    EXPECT_TRUE(paths.IsEmpty());
    EXPECT_TRUE(mLog.Contains("目标点无法到达"));

    // From the middle of three by three cells to each corner, with one of the two cells beside the step a wall.
    for (const int cx : {0, 2}) {
        for (const int cz : {0, 2}) {
            for (const bool wallOnRow : {false, true}) {
                std::string rows[3] = {"...", "...", "..."};
                // For the corner (0,2) the wall stands at (0,1) or (1,2). Cutting past it gives
                // two cells, start and end; going by the free side gives three.
                rows[wallOnRow ? cx : 1][wallOnRow ? 1 : cz] = '#';
                Load({rows[0], rows[1], rows[2]});
                for (const bool ignoreCorner : {false, true}) {
                    paths.Clear();
                    EXPECT_TRUE(Find({1, 1}, {cx, cz}, paths, {.ignoreCorner = ignoreCorner}));
                    EXPECT_EQ(paths.Count(), ignoreCorner ? 2 : 3) << cx << cz << wallOnRow << ignoreCorner;
                }
            }
        }
    }
}

TEST_F(MazeTest, ExpandsInTheOrderOfAStableSortByCost) {
    // The fixed seed makes a failing round repeat.
    std::mt19937 random(7);
    for (int round = 0; round < 60; ++round) {
        const int size = 12 + round % 20;
        std::vector<std::string> rows(size, std::string(size, '.'));
        for (std::string& row : rows) {
            for (char& cell : row) {
                const int roll = static_cast<int>(random() % 100);
                // Of 100 rolls, 25 make a wall, 3 a path point, 8 a raised cell and the other 64
                // flat ground.
                cell = roll < 25 ? '#' : roll < 28 ? 'P' : roll < 36 ? static_cast<char>('1' + random() % 9) : '.';
            }
        }
        Load(List<std::string_view>(rows.begin(), rows.end()));
        const auto any = [&] { return static_cast<int>(random() % size); };
        // Neither end is kept off the walls, so hopeless searches are compared as well.
        const int sx = any(), sz = any(), ex = any(), ez = any();
        for (const bool getPathPoint : {false, true}) {
            for (const bool ignoreCorner : {false, true}) {
                const Search search{.isSort = getPathPoint, .ignoreCorner = ignoreCorner, .getPathPoint = getPathPoint};
                List<Vector3> expected;
                List<Vector3> paths;
                const bool literal = LiteralSearch(sx, sz, ex, ez, expected, search);
                EXPECT_EQ(Find({sx, sz}, {ex, ez}, paths, search), literal) << round;
                EXPECT_EQ(paths, expected) << round << " " << getPathPoint << ignoreCorner;
            }
        }
    }
}

TEST_F(MazeTest, StopsAtItsCapAndRecoversForTheNextSearch) {
    std::vector<std::string> rows(60, std::string(60, '.'));
    // A wall as the end can never open, and the 3,599 cells left are more than the cap, so the
    // search hits the cap before it runs out of cells.
    rows[59][59] = '#';
    Load(List<std::string_view>(rows.begin(), rows.end()));
    for (int attempt = 0; attempt < 2; ++attempt) {
        List<Vector3> paths = Cells({{7, 7}});
        EXPECT_FALSE(Find({0, 0}, {59, 59}, paths));
        EXPECT_EQ(paths, Cells({{7, 7}}));
        EXPECT_TRUE(mLog.Contains("查找次数超过2000次"));
        // Cleared so that the second attempt must log its own message.
        mLog.Clear();
        paths.Clear();
        EXPECT_TRUE(Find({0, 0}, {3, 3}, paths));
        EXPECT_EQ(paths, Cells({{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    }

    // A start that the pool holds again is not taken as one of its own neighbours.
    const Shared<Point> start = At(0, 0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        List<Vector3> paths;
        const Shared<Point> end = At(2, 0);
        // Returned while still held, the start may be handed out again by the pool during the
        // search. Its coordinates are then set anew, since they need not have survived the pool or
        // the search before.
        PointPool::RemovePoint(start);
        start->X = 0;
        start->Z = 0;
        EXPECT_TRUE(mMaze.RequestPath(start, end, paths, true, false, 1, kHeight, 0.5f, false, false));
        EXPECT_EQ(paths, Cells({{0, 0}, {1, 0}, {2, 0}}));
    }
}

TEST_F(MazeTest, PathPointSearchTakesTheCheapestHops) {
    Load({"P.....P",  //
          ".......",  //
          ".......",  //
          "P......",  //
          ".......",  //
          ".......",  //
          "P.....P"});
    const auto index = [](int x, int z) { return static_cast<uint32_t>(z + x * 7); };
    // Two hops of three cells (9 + 9) before one of six (36), whichever is listed first.
    test::LinkPathPoint(index(0, 0), {index(0, 6), index(3, 0)});
    test::LinkPathPoint(index(3, 0), {index(6, 0)});
    test::LinkPathPoint(index(6, 0), {index(6, 6)});
    test::LinkPathPoint(index(0, 6), {index(6, 6)});
    List<Vector3> paths;
    mMaze.RequestPath(At(0, 0), At(6, 6), paths);
    // This search lists its route from the end back to the start.
    EXPECT_EQ(paths, Cells({{6, 6}, {6, 0}, {3, 0}, {0, 0}}));

    // From a path point without links.
    paths = Cells({{1, 1}});
    mMaze.RequestPath(At(6, 6), At(0, 0), paths);
    EXPECT_EQ(paths, Cells({{1, 1}}));
    EXPECT_TRUE(mLog.Contains("目标点无法到达"));

    // A chain longer than the cap, in one grid column, so that a point's index is its row.
    std::vector<std::string_view> chain(Maze::FIND_POINT_COUNT + 10, "P");
    Load(List<std::string_view>(chain.begin(), chain.end()));
    for (uint32_t i = 0; i + 1 < chain.size(); ++i) test::LinkPathPoint(i, {i + 1});
    paths.Clear();
    mMaze.RequestPath(At(0, 0), At(static_cast<int>(chain.size()) - 1, 0), paths);
    EXPECT_TRUE(paths.IsEmpty());
    EXPECT_TRUE(mLog.Contains("查找次数超过4000次"));
    // The list is not cleared first: the capped search added nothing, so the six points are this
    // route alone, and they show that the failure left nothing behind.
    mMaze.RequestPath(At(0, 0), At(5, 0), paths);
    EXPECT_EQ(paths.Count(), 6);
}

}  // namespace
}  // namespace kage
