#include "unit/move/find_path.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/base/log_capture.h"
#include "unit/move/walk_grid.h"

namespace kage {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kClimb = 0.5f;

// Twelve by twelve cells of a metre, so cell (X, Z) spans world x from X - 6 and z from Z - 6. A wall across row 4
// leaves a gap in columns 10 and 11; path points A (2, 2) and B (6, 2) lie by the start and the end, and C (3, 10)
// and D (5, 10) on either side of the gap.
const List<std::string_view> kWalled = {
    "............",  //
    "............",  //
    "..P.........",  //
    "..........P.",  //
    "##########..",  //
    "..........P.",  //
    "..P.........",  //
    "............",  //
    "............",  //
    "............",  //
    "............",  //
    "............",
};
constexpr uint32_t kA = 2 + 2 * 12, kB = 2 + 6 * 12, kC = 10 + 3 * 12, kD = 10 + 5 * 12;
// In cells (1, 1) and (7, 1).
constexpr Vector3 kStart{-4.5f, 0, -4.5f};
constexpr Vector3 kEnd{1.5f, 0, -4.5f};

std::set<int> gOccluded;
bool IsOccluded(int key) { return gOccluded.contains(key); }

class FindPathTest : public testing::Test {
protected:
    ~FindPathTest() override {
        mGrid->Destroy();
        mGrid->HaveWalkData = true;
    }

    void LoadWalled(std::string_view extraWall = {}) {
        std::vector<std::string> rows(kWalled.begin(), kWalled.end());
        if (!extraWall.empty()) rows[extraWall[0] - '0'][extraWall[1] - '0'] = '#';
        mGrid->Init(Any(test::DrawnGrid(List<std::string_view>(rows.begin(), rows.end()))));
        test::LinkPathPoint(kA, {kC});
        test::LinkPathPoint(kC, {kA, kD});
        test::LinkPathPoint(kD, {kC, kB});
        test::LinkPathPoint(kB, {kD});
    }

    List<Vector3> Route(Vector3 from, Vector3 to) {
        List<Vector3> delivered{{99, 99, 99}};
        FindPath::RequestPaths(
            from, to, [&](List<Vector3> route) { delivered = std::move(route); }, false, 1, kHeight, kClimb, false,
            nullptr);
        return delivered;
    }

    Ref<WalkableDataManager> mGrid = WalkableDataManager::Instance();
    LogCapture mLog;
};

TEST_F(FindPathTest, JoinsBothEndsOverThePathPoints) {
    LoadWalled();
    // The start walks straight to C, so A is left out; the end walks straight to B and to D, so B is too.
    EXPECT_EQ(Route(kStart, kEnd), (List<Vector3>{{-4.5f, 0, -4.5f}, {-2.5f, 0, 4.5f}, {-0.5f, 0, 4.5f}, kEnd}));
    EXPECT_TRUE(FindPath::FindPathResult);
    EXPECT_FALSE(FindPath::RequestPathsOcc(kStart, kEnd, false, 1, kHeight, kClimb, false));

    // A wall between the end and D keeps B.
    LoadWalled("65");
    EXPECT_EQ(Route(kStart, kEnd),
              (List<Vector3>{{-4.5f, 0, -4.5f}, {-2.5f, 0, 4.5f}, {-0.5f, 0, 4.5f}, {0.5f, 0, -3.5f}, kEnd}));

    // The route stops before D's cell, and what is kept ends at C.
    List<Vector3> route = Route(kStart, kEnd);
    gOccluded = {5 * 10000 + 10};
    EXPECT_TRUE(FindPath::CutAtOcclusion(route, &IsOccluded));
    EXPECT_EQ(route, (List<Vector3>{{-4.5f, 0, -4.5f}, {-2.5f, 0, 4.5f}}));
    gOccluded.clear();
    EXPECT_FALSE(FindPath::CutAtOcclusion(route, &IsOccluded));
}

TEST_F(FindPathTest, ShortRoutesNeedNoPathPoints) {
    LoadWalled();
    // A straight walk keeps the two positions as they are.
    const Vector3 near{-3.2f, 0, 2.7f};
    EXPECT_EQ(Route(kStart, near), (List<Vector3>{kStart, near}));
    EXPECT_FALSE(FindPath::RequestPathsOcc(kStart, near, false, 1, kHeight, kClimb, false));

    // Around a wall's end without meeting a path point: the cells from the start's to the end's, at height 0.
    mGrid->Init(Any(test::DrawnGrid({"......", "......", "####..", "......", "......", "......"})));
    const List<Vector3> around = Route({-2.5f, 0, -2.5f}, {0.5f, 0, -2.5f});
    ASSERT_GE(around.Count(), 4);
    EXPECT_EQ(around[0], (Vector3{-2.5f, 0, -2.5f}));
    EXPECT_EQ(around.Last(), (Vector3{0.5f, 0, -2.5f}));
    for (const Vector3& point : around) EXPECT_EQ(point.y, 0);
    EXPECT_TRUE(FindPath::FindPathResult);

    // Cells of two metres: the half cell is added before the size multiplies, so a point lands on the next cell's
    // corner, as the scripts' routes have always had it.
    mGrid->Init(Any(test::DrawnGrid({"....", "....", "....", "...."}, 2)));
    List<Vector3> cells{{3, 0, 1}};
    List<Vector3> points;
    FindPath::Init();
    FindPath::PointToWorldPoint(points, cells);
    EXPECT_EQ(points, (List<Vector3>{{4, 0, 0}}));
    EXPECT_TRUE(cells.IsEmpty());
    // One list as both ends empty.
    FindPath::PointToWorldPoint(points, points);
    EXPECT_TRUE(points.IsEmpty());
}

// A walker pressed against a wall's side, by a cell that a stray one makes, stands in a wall's cell (as one pressed
// against a prop stands in the cell that the prop takes): the route starts at his feet and goes on from the open cell
// beside his that lies nearest him, on his side of the wall, rather than lead him through the wall's far side and
// round by its gap.
TEST_F(FindPathTest, AStartInABlockedCellStepsIntoTheNearestOpenOne) {
    LoadWalled("22");
    const Vector3 pressed{-1.9f, 0, -1.4f};
    const List<Vector3> route = Route(pressed, kStart);
    ASSERT_GE(route.Count(), 3);
    EXPECT_EQ(route[0], pressed);
    EXPECT_EQ(route[1], (Vector3{-2.5f, 0, -1.5f}));
    EXPECT_EQ(route.Last(), kStart);
    for (int i = 1; i < route.Count(); ++i) EXPECT_LT(route[i].x, -2) << "point " << i << " lies past the wall";
    EXPECT_TRUE(FindPath::FindPathResult);
}

TEST_F(FindPathTest, FailsWithoutARouteAndNeverOutrunsTheCap) {
    LoadWalled();
    struct Case {
        Vector3 from, to;
    };
    for (const Case& c : {Case{{40, 0, 0}, kEnd}, Case{kStart, {0, 0, -6.5f}}, Case{kStart, {0, 0, 6}}}) {
        EXPECT_TRUE(Route(c.from, c.to).IsEmpty());
        EXPECT_FALSE(FindPath::FindPathResult);
    }
    // An end inside the wall fails as an unreachable one does.
    mLog.Clear();
    EXPECT_TRUE(Route(kStart, {-1.5f, 0, -4.5f}).IsEmpty());
    EXPECT_TRUE(FindPath::FindPathResult);
    EXPECT_TRUE(mLog.Contains("目标点无法到达"));
    // Switched off: no route, though a searcher exists from the requests before.
    mGrid->HaveWalkData = false;
    EXPECT_TRUE(Route(kStart, kEnd).IsEmpty());
    EXPECT_FALSE(FindPath::FindPathResult);
    mGrid->HaveWalkData = true;

    // An end walled in on a wide grid with no path points: the first search gives up at its cap.
    std::vector<std::string> rows(80, std::string(80, '.'));
    for (int i = 69; i <= 71; ++i) {
        rows[69][i] = rows[71][i] = rows[i][69] = rows[i][71] = '#';
    }
    mGrid->Init(Any(test::DrawnGrid(List<std::string_view>(rows.begin(), rows.end()))));
    EXPECT_TRUE(Route({-39.5f, 0, -39.5f}, {30.5f, 0, 30.5f}).IsEmpty());
    EXPECT_TRUE(FindPath::FindPathResult);
    EXPECT_TRUE(mLog.Contains("查找次数超过2000次"));
}

TEST_F(FindPathTest, ACallbackMayAskForTheNextRoute) {
    LoadWalled();
    List<Vector3> first;
    List<Vector3> second;
    FindPath::RequestPaths(
        kStart, kEnd,
        [&](List<Vector3> route) {
            FindPath::RequestPaths(
                kEnd, {1.5f, 0, -2.5f}, [&](List<Vector3> next) { second = std::move(next); }, false, 1, kHeight,
                kClimb, false, nullptr);
            first = std::move(route);
        },
        false, 1, kHeight, kClimb, false, nullptr);
    EXPECT_EQ(first.Count(), 4);
    EXPECT_EQ(second.Count(), 2);
}

}  // namespace
}  // namespace kage
