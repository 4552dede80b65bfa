// The walkable grid of the current scene: for each square cell, who may stand there, the height of its floor and the
// headroom above it, for the main floor and for any floors above it, and the graph of path points. Cells are
// addressed by row (along x) and column (along z); the grid is centred on the world's origin.
#pragma once

#include <cstdint>
#include <optional>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "unit/move/scene_walkable_data.h"

namespace kage {

// Main thread only. The straight-line checks keep their working state in fields, so they never nest.
class WalkableDataManager : public Tracked {
public:
    static Ref<WalkableDataManager> Instance() {
        static WalkableDataManager instance;
        return &instance;
    }

    // A loaded SceneWalkableData; anything else is logged and leaves the grid empty.
    void Init(const Any& walkableData);
    // Drops the grid and the tables; the sizes stay.
    void Destroy();

    PROPERTY uint16_t SceneWidth() const { return mSceneWidth; }
    PROPERTY uint16_t SceneHeight() const { return mSceneHeight; }
    PROPERTY uint16_t DataWidth() const { return mDataWidth; }
    PROPERTY uint16_t DataHeight() const { return mDataHeight; }
    PROPERTY float GridSize() const { return mGridSize; }
    PROPERTY uint8_t FloorCount() const { return mFloorCount; }

    // Cells and keys.
    bool IsExceedIndex(int row, int col) const;
    // [row, col], which may lie outside the grid.
    List<int> GetRowCol(Vector3 worldPosition) const;
    uint32_t GetPointIndex(int x, int z) const;
    // The cell given as (row, y, col).
    Vector3 GetPointToWorldPoint(Vector3 position) const;
    int GetGridType(Vector3 worldPosition) const;
    int GetGridStr(Vector3 worldPosition) const;
    // The main floor's marker; a cell outside the grid reads DEF_MARKER and takes no write.
    uint8_t GetGridData(int row, int col, int floor) const;
    void SetGridData(int row, int col, uint8_t marker, int floor);
    // Moves the position at random, by min to max metres on x and z, until its cell is not marked 1 or 22 tries
    // (from step 0) have been made.
    void GetRandGridPos(Vector3& worldPosition, float min, float max, int step);

    // Heights and floors. A floor of -1 stands for the one at the position's height.
    uint8_t GetApexFloor(int row, int col, float y) const;
    uint8_t GetApexFloor(Vector3 worldPosition) const;
    float SampleHeight(int x, int z, int floor) const;
    float SampleHeight(Vector3 worldPosition, int floor) const;
    // The same, writing back the floor that answered.
    float SampleHeightFloor(Vector3 worldPosition, int& floor) const;
    float GetMotionSpace(Vector3 worldPosition, int floor) const;
    bool HaveDataByFloor(Vector3 worldPosition, int floor) const;
    static bool IsValidPoint(float height);
    bool IsValidPoint(Vector3 worldPosition) const;

    // Whether a body of the size class `collisionSize` and `modelHeight` metres tall may be at a cell or a point.
    bool IsValidForWalk(int x, int z, float y, int collisionSize, float modelHeight, bool doDynamicCollision) const;
    bool IsValidForWalk(Vector3 worldPosition, int collisionSize, float modelHeight, bool doDynamicCollision) const;
    bool IsValidForFly(int x, int z, float y, int collisionSize, float modelHeight, bool doDynamicCollision) const;
    bool IsValidForFly(Vector3 worldPosition, int collisionSize, float modelHeight, bool doDynamicCollision) const;
    bool IsValidForCamera(int x, int z, float y) const;
    // lastX and lastZ hold the last cell tested, without the half offsets; the same cell passes at once.
    bool IsValidForCamera(Vector3 worldPosition, int& lastX, int& lastZ) const;
    bool IsValidForMove(Vector3 worldPosition, int collisionSize, bool doDynamicCollision) const;

    // Straight lines: each gives the farthest point reached in canToPos. A walk follows the floors and may climb or
    // drop at most canMoveHeight metres a cell.
    bool IsValidForWalk(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, float canMoveHeight, int collisionSize,
                        float modelHeight, bool doDynamicCollision, bool isAbsHeight);
    bool IsValidForFly(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, int collisionSize, float modelHeight,
                       bool doDynamicCollision);
    bool IsValidForMove(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, int collisionSize, bool doDynamicCollision);
    // A camera that moves `speed` metres a test; false for a speed that does not move it.
    bool IsValidForCamera(Vector3 srcPos, Vector3 dstPos, float speed, Vector3& canToPos);

    // Marks the square of cells `dynamicCollisionSize` around the position as held, or frees it.
    void SetDynamicCollision(Vector3 worldPosition, int dynamicCollisionSize, bool isRemove, int floor);
    // Marks it held, and gives the keys (row * 10000 + col) of its cells inside the grid.
    void SetDynamicCollisionSize(Vector3 worldPosition, List<int>& cGrids, int dynamicCollisionSize, int floor);
    void CancelDynamicCollision(int cancelGrid, int floor);
    void CancelDynamicCollision(const List<int>& cancelGrids, int floor);

    // Nothing when there is no such path point.
    std::optional<List<uint32_t>> GetPathPointLinkPoint(uint32_t index) const;

    // True from the start; only scripts clear it, and while it is false the server's moves and the path finder stop.
    bool HaveWalkData = true;
    // The main floor, each indexed by GetPointIndex(row, col); empty while there is no grid.
    List<uint8_t> MainWalkMarker;
    List<float> MainFloorHeight;
    List<float> MainSpaceHeight;
    // The cells with upper floors, and the path points, by point index.
    Map<uint32_t, Shared<PointWalkableData>> WalkableDataDic;
    Map<uint32_t, Shared<PathPointData>> PathPointDataDic;

private:
    struct Cell {
        int row = 0;
        int col = 0;
    };

    Cell CellOf(Vector3 worldPosition) const;
    // Scripts may replace the lists, so their sizes are checked.
    bool HasMainGrid() const;
    const PointWalkableData* Upper(int row, int col) const;
    int MainIndex(int row, int col) const { return col + row * mDataHeight; }
    float FloorHeightAt(int row, int col, int floor) const;
    bool HasMotionSpace(int row, int col, int floor, float diffY) const;
    bool GetFloorCanMove(int row, int col, int floor, int collisionSize, bool doDynamicCollision) const;
    bool IsValidCell(Vector3 worldPosition, Cell& cell) const;
    float SampleOf(Vector3 worldPosition, int& floor, bool headroom) const;
    void MarkSquare(Vector3 worldPosition, List<int>* cGrids, int size, bool isRemove, int floor);
    void MarkCell(int row, int col, int floor, bool isRemove);
    // Steps along a straight line by one cell at a time, as the fly and move checks do.
    template <class Passes>
    bool StraightLine(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, Passes passes);

    uint16_t mSceneWidth = 0;
    uint16_t mSceneHeight = 0;
    uint16_t mDataWidth = 0;
    uint16_t mDataHeight = 0;
    uint8_t mFloorCount = 0;
    float mGridSize = 0;
    int mHalfDataWidth = 0;
    int mHalfDataHeight = 0;

    Vector3 normalStep;
    float moveDistance = 0;
    float normalDistance = 0;
    float distance = 0;
    int curFloor = 0;
    int nextFloor = 0;
    int lastX = 0;
    int lastZ = 0;
};

}  // namespace kage
