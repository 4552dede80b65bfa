/*
 * Checks the walkable grid by loading small hand-built scenes into the one shared manager and
 * comparing its answers with values worked out from cell positions. A test builds its data, alters
 * single cells or adds upper floors, then loads it, and the queries that follow read only what the
 * last load left. Positions, row and column pairs, packed keys and flat indexes all name the same
 * cells, so many expectations turn one form into another. The later tests cover the points that
 * searches pass around, their pool, and the list and map helpers that find them by cell.
 */
#include "unit/move/walkable_data_manager.h"

#include <gtest/gtest.h>

#include "unit/move/list_helper.h"
#include "unit/move/point.h"

namespace kage {
namespace {

using Cells = PointWalkableData;

// A scene of width × depth metres in cells of `grid` metres, all free ground at height 0 with 10 m of headroom.
Shared<SceneWalkableData> Flat(uint16_t width, uint16_t depth, float grid = 1, uint8_t floors = 1) {
    auto data = MakeShared<SceneWalkableData>();
    data->SceneWidth = width;
    data->SceneHeight = depth;
    data->GridSize = grid;
    data->MaxFloor = floors;
    // Rows run along x and columns along z. The division is cut to whole cells, so 301 m in cells
    // of 2 m gives 150 rows.
    const int rows = static_cast<int>(width / grid);
    const int cols = static_cast<int>(depth / grid);
    for (int row = 0; row < rows; ++row) {
        MainWalkDataOneLine& line = data->MainWalkDataList.Add({});
        line.WalkMarkerLineList = List<uint8_t>::Filled(cols, 0);
        line.FloorHeightLineList = List<float>::Filled(cols, 0);
        line.SpaceHeightLineList = List<float>::Filled(cols, 10);
    }
    return data;
}

// The manager is a single instance that outlives each test, so the fixture empties it on the way
// out; otherwise one test's markers and floors would still answer in the next.
class WalkableDataTest : public testing::Test {
protected:
    ~WalkableDataTest() override { mGrid->Destroy(); }

    // Takes an Any rather than scene data so that a test can also load a value of the wrong type,
    // or none.
    void Load(const Any& data) { mGrid->Init(data); }

    // Gives the cell an upper floor at `height`, with `space` headroom.
    static void AddFloor(SceneWalkableData& data, int index, float height, float space = 3, uint8_t marker = 0) {
        // Entry 0 of this record is the first floor above the ground, which the manager's queries
        // call floor 1.
        PointWalkableData upper;
        upper.SetWalkMarker(0, marker);
        upper.SetFloorHeight(0, height);
        upper.SetSpaceHeight(0, space);
        // The two lists are paired by position: the index at place n names the cell that record n
        // describes. The index is row times columns plus column.
        data.PointWalkDataIndexList.Add(static_cast<uint32_t>(index));
        data.WalkableDataList.Add(upper);
    }

    Ref<WalkableDataManager> mGrid = WalkableDataManager::Instance();
};

TEST_F(WalkableDataTest, CellsAreCentredOnTheOrigin) {
    Load(Flat(300, 20));
    EXPECT_EQ(mGrid->DataWidth(), 300);
    // Half the scene's size is added before the division: x = -150 falls in row 0, and x = 149.9
    // gives 299.9, so row 299.
    EXPECT_EQ(mGrid->GetRowCol({-150, 0, -10}), (List<int>{0, 0}));
    EXPECT_EQ(mGrid->GetRowCol({149.9f, 0, 9.9f}), (List<int>{299, 19}));
    EXPECT_FALSE(mGrid->IsExceedIndex(299, 19));
    EXPECT_TRUE(mGrid->IsExceedIndex(300, 0));
    // Column 3 spans z = -7 to -6, as -7 + 10 = 3, so the marker is read back at z = -7.
    mGrid->SetGridData(299, 3, 1, 0);
    EXPECT_EQ(mGrid->GetGridType({149.5f, 0, -7}), 1);
    EXPECT_EQ(mGrid->GetGridType({150, 0, -7}), 0);
    // The key is computed, not read, so the row one past the last still has one.
    EXPECT_EQ(mGrid->GetGridStr({150, 0, -7}), 300 * 10000 + 3);
    EXPECT_EQ(mGrid->GetGridStr({151, 0, -7}), 0);
    EXPECT_EQ(mGrid->GetPointIndex(2, 3), 2u * 20 + 3);
    EXPECT_EQ(mGrid->GetPointToWorldPoint({150, 4, 10}), (Vector3{0.5f, 4, 0.5f}));

    Load(Flat(301, 20, 2));
    EXPECT_EQ(mGrid->DataWidth(), 150);
    EXPECT_EQ(mGrid->GetPointToWorldPoint({75, 0, 5}), (Vector3{2, 0, 2}));
}

TEST_F(WalkableDataTest, BadAssetsAndCellsAnswerAsAnEmptyGrid) {
    // Far longer rows than the grid has, and lists that run short of each other.
    auto data = Flat(4, 4);
    data->MainWalkDataList.Add(data->MainWalkDataList[0]);
    data->MainWalkDataList[1].WalkMarkerLineList.Add(9);
    data->MainWalkDataList[2].FloorHeightLineList.Clear();
    // An upper floor is announced for cell 5 with no record to go with it.
    data->PointWalkDataIndexList.Add(5);
    Load(data);
    EXPECT_EQ(mGrid->SampleHeight({-1.5f, 0, 0.5f}, 0), 0);
    EXPECT_EQ(mGrid->GetGridData(-1, 0, 0), Cells::DEF_MARKER);
    EXPECT_EQ(mGrid->GetGridData(4, 0, 0), Cells::DEF_MARKER);
    mGrid->SetGridData(0, 4, 1, 0);
    // This key unpacks to row 4, column 9, outside the 4 by 4 grid. It and the write before it
    // must leave the real cells alone, the last of which is read next.
    mGrid->CancelDynamicCollision(4 * 10000 + 9, 0);
    EXPECT_EQ(mGrid->GetGridType({1.5f, 0, 1.5f}), 0);

    for (const float grid : {0.0f, -1.0f, NAN, 0.00001f}) {
        // A good grid goes in first, so that an empty marker list afterwards shows that the bad
        // load cleared it.
        Load(Flat(4, 4));
        auto odd = Flat(4, 4);
        // The size is set after Flat has built its lists, because Flat divides by it. The last
        // value is above zero, but would ask for 400,000 rows over 4 m.
        odd->GridSize = grid;
        Load(odd);
        EXPECT_TRUE(mGrid->MainWalkMarker.IsEmpty()) << grid;
    }
    Load(Any(5));
    Load(Any());
    // The flag stays set although no cell is left, so it cannot be used to tell whether the grid
    // is empty.
    EXPECT_TRUE(mGrid->HaveWalkData);
    EXPECT_EQ(mGrid->GetGridType({0, 0, 0}), 0);
    EXPECT_EQ(mGrid->GetGridStr({0, 0, 0}), 0);
    EXPECT_FALSE(mGrid->IsValidPoint(Vector3{0, 0, 0}));
    EXPECT_FALSE(mGrid->IsValidForWalk(Vector3{0, 0, 0}, 1, 1.8f, false));
    EXPECT_EQ(mGrid->GetApexFloor({0, 0, 0}), 0);
    EXPECT_FALSE(mGrid->GetPathPointLinkPoint(0));
    // Inside the old sizes the camera finds no floor, and nothing stops it.
    EXPECT_TRUE(mGrid->IsValidForCamera(1, 1, 5));
    EXPECT_FALSE(mGrid->IsValidForCamera(9, 1, 5));

    Vector3 reached;
    EXPECT_FALSE(mGrid->IsValidForWalk({0, 0, 0}, {3, 0, 0}, reached, 1, 1, 1.8f, false, false));
}

TEST_F(WalkableDataTest, UpperFloorsAreFoundByHeight) {
    auto data = Flat(10, 10, 1, 2);
    const int bridge = 5 * 10 + 5;  // the cell of (0.5, y, 0.5)
    AddFloor(*data, bridge, 4, 2);
    Load(data);
    EXPECT_EQ(mGrid->GetApexFloor({0.5f, 3.5f, 0.5f}), 1);
    // The floor is not simply the nearest one: 2.5 is 1.5 m below the bridge and 2.5 m above the
    // ground, yet the ground is chosen.
    EXPECT_EQ(mGrid->GetApexFloor({0.5f, 2.5f, 0.5f}), 0);
    EXPECT_EQ(mGrid->SampleHeight({0.5f, 3.5f, 0.5f}, -1), 4);
    EXPECT_EQ(mGrid->SampleHeight({0.5f, 1, 0.5f}, -1), 0);
    EXPECT_EQ(mGrid->SampleHeight(5, 5, 1), 4);
    EXPECT_EQ(mGrid->SampleHeight(5, 5, 2), Cells::DEF_HEIGHT);
    // With a position, -1 asks for the floor to be found by height; with a row and column there is
    // no height to go by, so -1 is just a missing floor.
    EXPECT_EQ(mGrid->SampleHeight(5, 5, -1), Cells::DEF_HEIGHT);
    EXPECT_EQ(mGrid->SampleHeight(20, 5, 0), Cells::DEF_HEIGHT);
    int floor = -1;
    EXPECT_EQ(mGrid->SampleHeightFloor({0.5f, 4.2f, 0.5f}, floor), 4);
    EXPECT_EQ(floor, 1);
    // Starts at 1 so that the 0 below must have been written by the call.
    floor = 1;
    EXPECT_EQ(mGrid->SampleHeightFloor({1.5f, 4.2f, 0.5f}, floor), 0);
    EXPECT_EQ(floor, 0);
    EXPECT_EQ(mGrid->GetMotionSpace({0.5f, 4.2f, 0.5f}, -1), 2);
    EXPECT_TRUE(mGrid->HaveDataByFloor({0.5f, 0, 0.5f}, 1));
    EXPECT_FALSE(mGrid->HaveDataByFloor({1.5f, 0, 0.5f}, 1));

    // On the bridge 2 m of headroom fits a body of 1.8 m, not one of 2.5 m.
    EXPECT_TRUE(mGrid->IsValidForWalk(Vector3{0.5f, 4, 0.5f}, 1, 1.8f, false));
    EXPECT_FALSE(mGrid->IsValidForWalk(Vector3{0.5f, 4, 0.5f}, 1, 2.5f, false));
    EXPECT_TRUE(mGrid->IsValidForFly(Vector3{0.5f, 4, 0.5f}, 1, 1.8f, false));
    EXPECT_FALSE(mGrid->IsValidForFly(Vector3{1.5f, -1.5f, 0.5f}, 1, 1.8f, false));
}

TEST_F(WalkableDataTest, MarkersBlockBySizeClass) {
    struct Case {
        uint8_t marker;
        int size;
        bool dynamic;
        bool moves;
    };
    // A size mark stops its own class only: 2 bars size 2 and lets size 1 by. 64 bars nobody, so
    // 65 is barred by its 1 alone, and 128 counts only when dynamic marks are heeded.
    for (const Case c : {Case{64, 1, true, true},
                         {65, 1, true, false},
                         {128, 1, false, true},
                         {128, 1, true, false},
                         {2, 1, false, true},
                         {2, 2, false, false},
                         {255, 4, false, false},
                         {0, 4, true, true}}) {
        // The cast makes the marker print as a number, since a uint8_t streams as a character.
        EXPECT_EQ(Cells::IsMove(c.marker, c.size, c.dynamic), c.moves) << int(c.marker) << " " << c.size;
    }
    PointWalkableData cell;
    cell.SetWalkMarker(0, 1);
    cell.SetWalkMarker(0, 2);
    // A floor number past the end is appended rather than leaving a gap, so floor 5 lands in place
    // 1.
    cell.SetWalkMarker(5, 3);
    EXPECT_EQ(cell.WalkMarker, (List<uint8_t>{2, 3}));
    EXPECT_EQ(cell.GetWalkMarker(2), Cells::DEF_MARKER);
    EXPECT_EQ(cell.GetWalkMarker(-1), Cells::DEF_MARKER);
    EXPECT_FALSE(cell.CanMove(2, 1, false));
}

TEST_F(WalkableDataTest, StraightWalksStopAtStepsAndDrops) {
    auto data = Flat(20, 4);
    // A ledge 0.6 m high from x = 3 on.
    for (int row = 13; row < 20; ++row) {
        for (float& height : data->MainWalkDataList[row].FloorHeightLineList) height = 0.6f;
    }
    Load(data);
    Vector3 reached;
    EXPECT_FALSE(mGrid->IsValidForWalk({-5.5f, 0, 0.5f}, {6.5f, 0.6f, 0.5f}, reached, 0.5f, 1, 1.8f, false, false));
    // The ledge begins with row 13, so the walk halts at the middle of row 12, which spans x = 2
    // to 3.
    EXPECT_NEAR(reached.x, 2.5f, 0.02f);
    EXPECT_TRUE(mGrid->IsValidForWalk({-5.5f, 0, 0.5f}, {6.5f, 0.6f, 0.5f}, reached, 0.7f, 1, 1.8f, false, false));
    EXPECT_EQ(reached, (Vector3{6.5f, 0.6f, 0.5f}));
    // Down the ledge: only an absolute limit stops it, since no upper floor goes on.
    EXPECT_TRUE(mGrid->IsValidForWalk({6.5f, 0.6f, 0.5f}, {-5.5f, 0, 0.5f}, reached, 0.5f, 1, 1.8f, false, false));
    EXPECT_FALSE(mGrid->IsValidForWalk({6.5f, 0.6f, 0.5f}, {-5.5f, 0, 0.5f}, reached, 0.5f, 1, 1.8f, false, true));

    // A blocked cell stops a move along a straight line, at the last cell before it.
    mGrid->SetGridData(10, 2, 1, 0);
    EXPECT_FALSE(mGrid->IsValidForMove({-5.5f, 0.1f, 0.5f}, {3.5f, 0.1f, 0.5f}, reached, 1, false));
    // Row 10 spans x = 0 to 1, so the last free cell is row 9, with its middle at -0.5.
    EXPECT_NEAR(reached.x, -0.5f, 1e-4f);
    EXPECT_TRUE(mGrid->IsValidForMove({-5.5f, 0.1f, 0.5f}, {3.5f, 0.1f, 0.5f}, reached, 2, false));

    // A camera that does not move along its line gives up rather than test the same point for ever.
    for (const float speed : {0.0f, -1.0f, 1e-30f, NAN}) {
        // 1e-30 is above zero but far too small to change a float near 5.5, so the point would
        // stand still just as at speed 0.
        EXPECT_FALSE(mGrid->IsValidForCamera({-5.5f, 1, 0.5f}, {6.5f, 1, 0.5f}, speed, reached)) << speed;
    }
    EXPECT_TRUE(mGrid->IsValidForCamera({-5.5f, 1, 0.5f}, {6.5f, 1, 0.5f}, 1, reached));
    // The line sinks from 1 to 0.3 and is at about 0.5 where the 0.6 m ledge begins, so it runs
    // into the ledge.
    EXPECT_FALSE(mGrid->IsValidForCamera({-5.5f, 1, 0.5f}, {6.5f, 0.3f, 0.5f}, 1, reached));
}

TEST_F(WalkableDataTest, UnitsMarkAndReleaseTheCellsTheyHold) {
    Load(Flat(10, 10, 1, 2));
    List<int> keys = {7};
    mGrid->SetDynamicCollisionSize({-4.5f, 0, -4.5f}, keys, 1, 0);
    // The old 7 is replaced, not kept. Keys are row times 10000 plus column, so 10001 is row 1,
    // column 1.
    EXPECT_EQ(keys, (List<int>{0, 1, 10000, 10001}));
    EXPECT_FALSE(mGrid->IsValidForMove(Vector3{-4.5f, 0, -3.5f}, 1, true));
    EXPECT_TRUE(mGrid->IsValidForMove(Vector3{-4.5f, 0, -3.5f}, 1, false));
    mGrid->CancelDynamicCollision(keys, -1);
    EXPECT_EQ(mGrid->GetGridData(0, 1, 0), 0);

    // Two floors are numbered 0 and 1, so 2 does not exist.
    mGrid->SetDynamicCollisionSize({0, 0, 0}, keys, 1, 2);
    EXPECT_EQ(keys.Count(), 4) << "an unknown floor leaves the list alone";
    // The bool chooses between marking (false) and releasing (true).
    mGrid->SetDynamicCollision({0.5f, 0, 0.5f}, 0, false, -1);
    EXPECT_EQ(mGrid->GetGridData(5, 5, 0), Cells::DYNAMIC_COLLISION);
    mGrid->SetDynamicCollision({0.5f, 0, 0.5f}, 0, true, 0);
    EXPECT_EQ(mGrid->GetGridData(5, 5, 0), 0);
}

TEST_F(WalkableDataTest, PathPointsAndTheirPool) {
    auto data = Flat(10, 10);
    data->PathPointIndexList = {12};
    data->FindPathPointList.Add({.CurPointToPointIndexList = {13, 40}});
    Load(data);
    EXPECT_EQ(mGrid->GetPathPointLinkPoint(12), (List<uint32_t>{13, 40}));
    // Links run one way: 12 leads to 13, but 13 has no entry of its own.
    EXPECT_FALSE(mGrid->GetPathPointLinkPoint(13));

    // The cell is also barred to size 1, which must not hide that it is a path point.
    mGrid->SetGridData(1, 2, Cells::PATH_POINT | 1, 0);
    EXPECT_TRUE(Point(1, 2).IsPathPoint());
    EXPECT_FALSE(Point(1, 3).IsPathPoint());
    EXPECT_FALSE(Point(-1, 3).IsPathPoint());
    // A cell that reads like a missing floor is still a cell of the grid, with bit 6 set.
    mGrid->SetGridData(1, 4, Cells::DEF_MARKER, 0);
    EXPECT_TRUE(Point(1, 4).IsPathPoint());
    mGrid->HaveWalkData = false;
    EXPECT_FALSE(Point(1, 2).IsPathPoint());

    // The pool is static, so points left by earlier searches would upset the counts. It stops
    // growing at 201, and the 202nd point is not kept.
    PointPool::mPathPointPool.Clear();
    for (int index = 0; index < 202; ++index) PointPool::RemovePoint(MakeShared<Point>(index, 1));
    EXPECT_EQ(PointPool::mPathPointPool.Count(), 201);
    const Shared<Point> reused = PointPool::GetPoint();
    EXPECT_EQ(reused->X, 0);
    EXPECT_EQ(PointPool::mPathPointPool.Count(), 200);
}

TEST(ListHelperTest, GridPointsGoByCellAndSortStably) {
    ListHelper::Points points;
    // Each cell is added twice, at places 2n and 2n + 1. Forty entries matter, as common library
    // sorts handle short lists by insertion, which keeps equal elements in order even when the
    // sort is not stable.
    for (int i = 0; i < 40; ++i) ListHelper::Add(points, i / 2, 7);
    points[0]->F = 5;
    ListHelper::Points expected(points.begin() + 1, points.end());
    expected.Add(points[0]);
    EXPECT_EQ(ListHelper::MinPoint(points), expected);

    const auto map = MakeShared<ListHelper::PointMap>();
    EXPECT_TRUE(ListHelper::TryAdd(map, points[6], 100));
    // Places 6 and 7 are both cell (3, 7), so they share the key 3 * 100 + 7 = 307 and the second
    // is refused.
    EXPECT_FALSE(ListHelper::TryAdd(map, points[7], 100));
    EXPECT_TRUE(map->Contains(307));
    // Only the first of the twins goes, which is the very point the map holds. Get then matches by
    // cell and finds the other, which is expected[6] because that list starts one place later.
    ListHelper::Remove(points, 3, 7);
    EXPECT_EQ(ListHelper::Get(points, map->At(307)), expected[6]);
}

}  // namespace
}  // namespace kage
