/*
 * Holds a scene's walkable grid and answers whether a body can walk, fly, move or look at a point
 * or along a line. Init must run first: it flattens the main floor into three parallel lists and
 * puts upper floors and path points in dictionaries keyed by point index. A query turns a position
 * into a cell, picks the floor from the height, then tests what that kind of motion needs. Line
 * checks repeat this step by step with working values kept in members, so two must not run at once
 * on one manager.
 */
#include "unit/move/walkable_data_manager.h"

#include <cmath>

#include "common/log_manager.h"
#include "engine/core/random.h"
#include "unit/move/cell_math.h"

namespace kage {

void WalkableDataManager::Init(const Any& walkableData) {
    HaveWalkData = true;
    Destroy();
    const auto data = walkableData.TryAs<Shared<SceneWalkableData>>();
    if (walkableData.IsNull()) {
        LogManager::LogError("WalkableDataManager.ResolveSceneWalkableData 场景碰撞数据对象为空！");
    } else if (!data || !*data || !(std::isfinite((*data)->GridSize) && (*data)->GridSize > 0) ||
               (*data)->SceneWidth / (*data)->GridSize > 65535 || (*data)->SceneHeight / (*data)->GridSize > 65535) {
        // A grid size that is not positive would make every straight-line check step in place for ever.
        LogManager::LogError("WalkableDataManager.ResolveSceneWalkableData 场景碰撞数据加载失败！");
    } else {
        const SceneWalkableData& asset = **data;
        mSceneWidth = asset.SceneWidth;
        mSceneHeight = asset.SceneHeight;
        mFloorCount = asset.MaxFloor;
        mGridSize = asset.GridSize;
        // The range check above matters here, since converting a float too large for 16 bits is
        // undefined. The cast drops a part cell: 101 m at 2 m a cell gives 50 rows.
        mDataWidth = static_cast<uint16_t>(asset.SceneWidth / asset.GridSize);
        mDataHeight = static_cast<uint16_t>(asset.SceneHeight / asset.GridSize);
        if (!asset.MainWalkDataList.IsEmpty()) {
            const int cells = mDataWidth * mDataHeight;
            MainWalkMarker = List<uint8_t>::Filled(cells);
            MainFloorHeight = List<float>::Filled(cells);
            MainSpaceHeight = List<float>::Filled(cells);
            // Rows and columns beyond the grid's size, and entries missing from the parallel lists, are left out.
            for (int row = 0; row < asset.MainWalkDataList.Count() && row < mDataWidth; ++row) {
                // Rows run along x and columns along z, so the width bounds the rows and the
                // height the columns.
                const MainWalkDataOneLine& line = asset.MainWalkDataList[row];
                for (int col = 0; col < line.WalkMarkerLineList.Count() && col < mDataHeight; ++col) {
                    const int index = MainIndex(row, col);
                    MainWalkMarker[index] = line.WalkMarkerLineList[col];
                    MainFloorHeight[index] = line.FloorHeightLineList.Get(col);
                    MainSpaceHeight[index] = line.SpaceHeightLineList.Get(col);
                }
            }
        }
        if (!asset.PointWalkDataIndexList.IsEmpty() && !asset.WalkableDataList.IsEmpty()) {
            for (int k = 0; k < asset.WalkableDataList.Count() && k < asset.PointWalkDataIndexList.Count(); ++k) {
                WalkableDataDic.Set(asset.PointWalkDataIndexList[k],
                                    MakeShared<PointWalkableData>(asset.WalkableDataList[k]));
            }
        }
        if (!asset.PathPointIndexList.IsEmpty() && !asset.FindPathPointList.IsEmpty()) {
            for (int k = 0; k < asset.FindPathPointList.Count() && k < asset.PathPointIndexList.Count(); ++k) {
                PathPointDataDic.Set(asset.PathPointIndexList[k],
                                     MakeShared<PathPointData>(asset.FindPathPointList[k]));
            }
        }
        HaveWalkData = true;
    }
    // The offset that turns signed world cells into indexes from 0. An odd size rounds down: 401
    // rows give 200, so they cover cells -200 to 200.
    mHalfDataWidth = mDataWidth >> 1;
    mHalfDataHeight = mDataHeight >> 1;
}

void WalkableDataManager::Destroy() {
    MainWalkMarker = {};
    MainFloorHeight = {};
    MainSpaceHeight = {};
    WalkableDataDic.Clear();
    PathPointDataDic.Clear();
    HaveWalkData = true;
}

// Compares list lengths as well as sizes, because the sizes outlive Destroy and an asset can have
// sizes but no main rows. Lookups in the three lists need this and IsExceedIndex to stay in range.
bool WalkableDataManager::HasMainGrid() const {
    const int cells = mDataWidth * mDataHeight;
    return cells > 0 && MainWalkMarker.Count() == cells && MainFloorHeight.Count() == cells &&
           MainSpaceHeight.Count() == cells;
}

// With 0.5 m cells and a half width of 200, x 3.2 lies in cell 6 and so in row 206. The result can
// fall outside the grid, so test it with IsExceedIndex before a lookup.
WalkableDataManager::Cell WalkableDataManager::CellOf(Vector3 worldPosition) const {
    return {CellMath::FloorDiv(worldPosition.x, mGridSize) + mHalfDataWidth,
            CellMath::FloorDiv(worldPosition.z, mGridSize) + mHalfDataHeight};
}

bool WalkableDataManager::IsExceedIndex(int row, int col) const {
    return row < 0 || row >= mDataWidth || col < 0 || col >= mDataHeight;
}

List<int> WalkableDataManager::GetRowCol(Vector3 worldPosition) const {
    const Cell cell = CellOf(worldPosition);
    return {cell.row, cell.col};
}

// Counts along z first: with 400 columns, x 3 and z 7 give 1207. The asset's index lists must use
// the same numbering for lookups to match.
uint32_t WalkableDataManager::GetPointIndex(int x, int z) const {
    return static_cast<uint32_t>(z + x * static_cast<int>(mDataHeight));
}

Vector3 WalkableDataManager::GetPointToWorldPoint(Vector3 position) const {
    const float g = mGridSize;
    // The offset into the cell is G * G / 2, as the path finder converts its cell paths.
    return {g * (position.x - mHalfDataWidth + g * 0.5f), position.y, g * (g * 0.5f + position.z - mHalfDataHeight)};
}

// The range test must come first, because a column past the end would wrap into the next row: with
// 400 columns, (3, 400) and (4, 0) share index 1600. Null means the cell has no upper floors.
const PointWalkableData* WalkableDataManager::Upper(int row, int col) const {
    if (IsExceedIndex(row, col)) return nullptr;
    const Shared<PointWalkableData>* found = WalkableDataDic.Find(GetPointIndex(row, col));
    return found && *found ? found->Get() : nullptr;
}

// Off the grid this gives 0, the same as an open cell, whereas GetGridData gives DEF_MARKER, which
// blocks each size class.
int WalkableDataManager::GetGridType(Vector3 worldPosition) const {
    const Cell cell = CellOf(worldPosition);
    if (!HasMainGrid() || IsExceedIndex(cell.row, cell.col)) return 0;
    return MainWalkMarker[MainIndex(cell.row, cell.col)];
}

int WalkableDataManager::GetGridStr(Vector3 worldPosition) const {
    if (!HasMainGrid()) return 0;
    const int x = CellMath::FloorDiv(worldPosition.x, mGridSize);
    const int z = CellMath::FloorDiv(worldPosition.z, mGridSize);
    if (std::abs(x) > mHalfDataWidth || std::abs(z) > mHalfDataHeight) return 0;
    return CellMath::Key(x + mHalfDataWidth, z + mHalfDataHeight);
}

uint8_t WalkableDataManager::GetGridData(int row, int col, int /*floor*/) const {
    if (!HasMainGrid() || IsExceedIndex(row, col)) return PointWalkableData::DEF_MARKER;
    return MainWalkMarker[MainIndex(row, col)];
}

// Replaces the whole byte, so the bit of a unit standing there goes too unless the new marker
// carries it.
void WalkableDataManager::SetGridData(int row, int col, uint8_t marker, int /*floor*/) {
    if (HasMainGrid() && !IsExceedIndex(row, col)) MainWalkMarker[MainIndex(row, col)] = marker;
}

// Draws until the main floor's marker is not exactly 1; off the grid it reads 0, which also ends
// the search. Each draw starts from the last one, so the point can drift further than max. From
// step 0 it stops after 22 draws and keeps the last point, whatever its marker.
void WalkableDataManager::GetRandGridPos(Vector3& worldPosition, float min, float max, int step) {
    int type = 0;
    do {
        worldPosition.x = Random::Range(worldPosition.x + min, worldPosition.x + max);
        worldPosition.z = Random::Range(worldPosition.z + min, worldPosition.z + max);
        type = GetGridType(worldPosition);
        if (step > 20) break;
        ++step;
    } while (type == 1);
}

uint8_t WalkableDataManager::GetApexFloor(int row, int col, float y) const {
    const PointWalkableData* upper = Upper(row, col);
    return upper ? upper->GetCurHeightToFloor(y) : 0;
}

uint8_t WalkableDataManager::GetApexFloor(Vector3 worldPosition) const {
    const Cell cell = CellOf(worldPosition);
    return IsExceedIndex(cell.row, cell.col) ? 0 : GetApexFloor(cell.row, cell.col, worldPosition.y);
}

// Where a cell has no upper data this falls back to the main floor, whatever floor was asked for;
// FloorHeightAt gives DEF_HEIGHT instead.
float WalkableDataManager::SampleHeight(int x, int z, int floor) const {
    if (IsExceedIndex(x, z)) return PointWalkableData::DEF_HEIGHT;
    if (floor != 0) {
        if (const PointWalkableData* upper = Upper(x, z)) {
            return floor > 0 ? upper->GetFloorHeight(floor - 1) : PointWalkableData::DEF_HEIGHT;
        }
    }
    return HasMainGrid() ? MainFloorHeight[MainIndex(x, z)] : PointWalkableData::DEF_HEIGHT;
}

// Serves both height and headroom lookups. Pass floor as -1 to have it found from the height; it
// comes back as the floor used, 0 where the cell is off the grid or has no upper floors.
// DEF_HEIGHT equals DEF_SPACE, so a headroom lookup without data reads as unlimited.
float WalkableDataManager::SampleOf(Vector3 worldPosition, int& floor, bool headroom) const {
    const Cell cell = CellOf(worldPosition);
    if (IsExceedIndex(cell.row, cell.col)) {
        floor = 0;
        return PointWalkableData::DEF_HEIGHT;
    }
    if (floor != 0) {
        if (const PointWalkableData* upper = Upper(cell.row, cell.col)) {
            if (floor == -1) floor = upper->GetCurHeightToFloor(worldPosition.y);
            // Floor k sits at list index k - 1. A floor above the cell's highest gives the default
            // value and does not fall back to the main floor.
            if (floor > 0) return headroom ? upper->GetSpaceHeight(floor - 1) : upper->GetFloorHeight(floor - 1);
        }
    }
    floor = 0;
    if (!HasMainGrid()) return PointWalkableData::DEF_HEIGHT;
    const int index = MainIndex(cell.row, cell.col);
    return headroom ? MainSpaceHeight[index] : MainFloorHeight[index];
}

float WalkableDataManager::SampleHeight(Vector3 worldPosition, int floor) const {
    return SampleOf(worldPosition, floor, false);
}

float WalkableDataManager::SampleHeightFloor(Vector3 worldPosition, int& floor) const {
    return SampleOf(worldPosition, floor, false);
}

float WalkableDataManager::GetMotionSpace(Vector3 worldPosition, int floor) const {
    return SampleOf(worldPosition, floor, true);
}

bool WalkableDataManager::HaveDataByFloor(Vector3 worldPosition, int floor) const {
    if (floor == 0) return true;
    const Cell cell = CellOf(worldPosition);
    if (IsExceedIndex(cell.row, cell.col)) return false;
    const PointWalkableData* upper = Upper(cell.row, cell.col);
    return upper && upper->HaveFloor(floor - 1);
}

bool WalkableDataManager::IsValidPoint(float height) {
    return height != PointWalkableData::DEF_HEIGHT && height != PointWalkableData::INVALID_HEIGHT;
}

bool WalkableDataManager::IsValidPoint(Vector3 worldPosition) const {
    return IsValidPoint(SampleHeight(worldPosition, -1));
}

// Callers here take the floor from GetApexFloor, which is above 0 only where the cell has upper
// data, so no fallback is needed.
float WalkableDataManager::FloorHeightAt(int row, int col, int floor) const {
    if (floor != 0) {
        const PointWalkableData* upper = Upper(row, col);
        return upper ? upper->GetFloorHeight(floor - 1) : PointWalkableData::DEF_HEIGHT;
    }
    return HasMainGrid() && !IsExceedIndex(row, col) ? MainFloorHeight[MainIndex(row, col)]
                                                     : PointWalkableData::DEF_HEIGHT;
}

bool WalkableDataManager::HasMotionSpace(int row, int col, int floor, float diffY) const {
    if (floor != 0) {
        const PointWalkableData* upper = Upper(row, col);
        return upper && diffY <= upper->GetSpaceHeight(floor - 1);
    }
    return HasMainGrid() && !IsExceedIndex(row, col) && diffY <= MainSpaceHeight[MainIndex(row, col)];
}

bool WalkableDataManager::GetFloorCanMove(int row, int col, int floor, int collisionSize,
                                          bool doDynamicCollision) const {
    if (floor != 0) {
        const PointWalkableData* upper = Upper(row, col);
        return upper && upper->CanMove(floor - 1, collisionSize, doDynamicCollision);
    }
    return HasMainGrid() && !IsExceedIndex(row, col) &&
           PointWalkableData::IsMove(MainWalkMarker[MainIndex(row, col)], collisionSize, doDynamicCollision);
}

bool WalkableDataManager::IsValidCell(Vector3 worldPosition, Cell& cell) const {
    cell = CellOf(worldPosition);
    return IsValidPoint(worldPosition) && !IsExceedIndex(cell.row, cell.col);
}

// Headroom is measured up to the head: at y 3.2 over a floor at 3, a body 1.8 tall needs 2.0 of
// space.
bool WalkableDataManager::IsValidForWalk(int x, int z, float y, int collisionSize, float modelHeight,
                                         bool doDynamicCollision) const {
    if (IsExceedIndex(x, z)) return false;
    const int floor = GetApexFloor(x, z, y);
    const float h = FloorHeightAt(x, z, floor);
    return HasMotionSpace(x, z, floor, y + modelHeight - h) &&
           GetFloorCanMove(x, z, floor, collisionSize, doDynamicCollision);
}

bool WalkableDataManager::IsValidForWalk(Vector3 worldPosition, int collisionSize, float modelHeight,
                                         bool doDynamicCollision) const {
    Cell cell;
    return IsValidCell(worldPosition, cell) &&
           IsValidForWalk(cell.row, cell.col, worldPosition.y, collisionSize, modelHeight, doDynamicCollision);
}

bool WalkableDataManager::IsValidForFly(int x, int z, float y, int collisionSize, float modelHeight,
                                        bool doDynamicCollision) const {
    if (IsExceedIndex(x, z)) return false;
    const int floor = GetApexFloor(x, z, y);
    if (!GetFloorCanMove(x, z, floor, collisionSize, doDynamicCollision)) return false;
    const float h = FloorHeightAt(x, z, floor);
    // Only the main floor can fail this, as an upper floor is picked only when y is at most 1 m
    // below it. Over a main floor at 2, y 0.5 is refused.
    if (y - h < -1) return false;
    return HasMotionSpace(x, z, floor, y + modelHeight - h);
}

bool WalkableDataManager::IsValidForFly(Vector3 worldPosition, int collisionSize, float modelHeight,
                                        bool doDynamicCollision) const {
    Cell cell;
    return IsValidCell(worldPosition, cell) &&
           IsValidForFly(cell.row, cell.col, worldPosition.y, collisionSize, modelHeight, doDynamicCollision);
}

// Reads no markers, so cells that block units do not stop the camera.
bool WalkableDataManager::IsValidForCamera(int x, int z, float y) const {
    if (IsExceedIndex(x, z)) return false;
    const int floor = GetApexFloor(x, z, y);
    const float h = FloorHeightAt(x, z, floor);
    // Without a floor there is no height to be below and no headroom to measure, so the camera
    // passes.
    if (!IsValidPoint(h)) return true;
    // Stricter than the 1 m allowed when picking a floor: at y 2.5 the camera counts as on a floor
    // at 3, and is refused for being below it.
    if (y - h < 0) return false;
    return HasMotionSpace(x, z, floor, y - h);
}

// Gives true untested while the point stays in the remembered cell. The new cell is remembered
// before its test, so asking again after a refusal would give true; the line check therefore stops
// at the first refusal.
bool WalkableDataManager::IsValidForCamera(Vector3 worldPosition, int& lastX, int& lastZ) const {
    const int x = CellMath::FloorDiv(worldPosition.x, mGridSize);
    const int z = CellMath::FloorDiv(worldPosition.z, mGridSize);
    if (x == lastX && z == lastZ) return true;
    lastX = x;
    lastZ = z;
    return IsValidForCamera(x + mHalfDataWidth, z + mHalfDataHeight, worldPosition.y);
}

// Once the cell has a valid floor height, only the marker counts; headroom and the distance above
// the floor play no part.
bool WalkableDataManager::IsValidForMove(Vector3 worldPosition, int collisionSize, bool doDynamicCollision) const {
    Cell cell;
    if (!IsValidCell(worldPosition, cell)) return false;
    const int floor = GetApexFloor(cell.row, cell.col, worldPosition.y);
    return GetFloorCanMove(cell.row, cell.col, floor, collisionSize, doDynamicCollision);
}

// Walks in steps of one cell size, following the ground. On a refusal canToPos is the last point
// reached, or srcPos if there was none; on success it is dstPos set at its floor's height.
bool WalkableDataManager::IsValidForWalk(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, float canMoveHeight,
                                         int collisionSize, float modelHeight, bool doDynamicCollision,
                                         bool isAbsHeight) {
    canToPos = srcPos;
    curFloor = GetApexFloor(srcPos);
    if (!IsValidPoint(dstPos)) return false;
    // Whether the body may go from canToPos to a floor at height s.
    const auto reachable = [&](Vector3 at, float s) {
        // Going from 3 down to 0 with a limit of 0.5, the signed rise is -3 and passes, leaving
        // the drop to the floor test below. With isAbsHeight the rise becomes 3 and is refused at
        // once.
        float rise = s - canToPos.y;
        float drop = canToPos.y - s;
        if (isAbsHeight) {
            rise = std::abs(rise);
            drop = std::abs(drop);
        }
        if (rise > canMoveHeight) return false;
        // Dropping through a floor that goes on at this cell is falling, not walking.
        return !(drop > canMoveHeight && nextFloor < curFloor && HaveDataByFloor({at.x, s, at.z}, curFloor));
    };
    normalStep = (dstPos - srcPos).Normalized() * mGridSize;
    Vector3 p = srcPos + normalStep;
    moveDistance = Vector3::Distance(p, srcPos);
    normalDistance = moveDistance;
    distance = Vector3::Distance(dstPos, srcPos);
    // Stops within 0.1 m of the end, which has its own test after the loop. With 0.5 m cells and a
    // 2 m line, the loop tests 0.5, 1 and 1.5. Equal ends skip it.
    while (moveDistance > mGridSize - 0.1f && distance - moveDistance > 0.1f) {
        if (!IsValidForWalk(p, collisionSize, modelHeight, doDynamicCollision)) return false;
        // Must be reset on each step, because SampleHeightFloor overwrites it with the floor it
        // finds. Left as it was, it would ask for that same floor again instead of searching by
        // height.
        nextFloor = -1;
        const float s = SampleHeightFloor(p, nextFloor);
        if (!reachable(p, s)) return false;
        canToPos = {p.x, s, p.z};
        curFloor = nextFloor;
        // Starts the next step from the ground found here, so the height follows the terrain,
        // while moveDistance goes on counting equal steps.
        p = Vector3{p.x, s, p.z} + normalStep;
        moveDistance += normalDistance;
    }
    // The end's floor is found from dstPos's own height, but its rise or drop is measured from the
    // last point reached.
    if (!IsValidForWalk(dstPos, collisionSize, modelHeight, doDynamicCollision)) return false;
    nextFloor = -1;
    const float s = SampleHeightFloor(dstPos, nextFloor);
    if (!reachable(dstPos, s)) return false;
    canToPos = {dstPos.x, s, dstPos.z};
    return true;
}

// Tests points at their height on the straight line, without setting them down on the floor as the
// walk does. A refusal leaves canToPos at the last point that passed, or at srcPos.
template <class Passes>
bool WalkableDataManager::StraightLine(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, Passes passes) {
    canToPos = srcPos;
    normalStep = (dstPos - srcPos).Normalized() * mGridSize;
    Vector3 p = srcPos + normalStep;
    moveDistance = Vector3::Distance(p, srcPos);
    normalDistance = moveDistance;
    distance = Vector3::Distance(dstPos, srcPos);
    while (moveDistance > mGridSize - 0.1f && distance - moveDistance > 0.1f) {
        if (!passes(p)) return false;
        canToPos = p;
        p += normalStep;
        moveDistance += normalDistance;
    }
    if (!passes(dstPos)) return false;
    canToPos = dstPos;
    return true;
}

bool WalkableDataManager::IsValidForFly(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, int collisionSize,
                                        float modelHeight, bool doDynamicCollision) {
    return StraightLine(srcPos, dstPos, canToPos,
                        [&](Vector3 p) { return IsValidForFly(p, collisionSize, modelHeight, doDynamicCollision); });
}

bool WalkableDataManager::IsValidForMove(Vector3 srcPos, Vector3 dstPos, Vector3& canToPos, int collisionSize,
                                         bool doDynamicCollision) {
    return StraightLine(srcPos, dstPos, canToPos,
                        [&](Vector3 p) { return IsValidForMove(p, collisionSize, doDynamicCollision); });
}

// The first point lies 1 m along whatever the speed, and later ones follow speed metres apart:
// over 5 m at speed 0.5 they are 1, 1.5 and so on to 4.5, then dstPos. A refusal inside the loop
// leaves canToPos at the refused point, unlike StraightLine.
bool WalkableDataManager::IsValidForCamera(Vector3 srcPos, Vector3 dstPos, float speed, Vector3& canToPos) {
    normalStep = (dstPos - srcPos).Normalized();
    canToPos = srcPos + normalStep;
    distance = Vector3::Distance(dstPos, srcPos);
    moveDistance = Vector3::Distance(canToPos, srcPos);
    // Remembers the first point's cell, so that cell counts as passed and testing begins once the
    // line leaves it.
    lastX = CellMath::FloorDiv(canToPos.x, mGridSize);
    lastZ = CellMath::FloorDiv(canToPos.z, mGridSize);
    normalStep *= speed;
    normalDistance = moveDistance * speed;
    // A camera that does not move along the line would test the same point for ever.
    if (!(normalDistance > 0) && moveDistance > 0.9f && distance - moveDistance > 0.1f) {
        canToPos = srcPos;
        return false;
    }
    while (moveDistance > 0.9f && distance - moveDistance > 0.1f) {
        if (!IsValidForCamera(canToPos, lastX, lastZ)) return false;
        // A step too small to count would leave the camera where it is for ever.
        if (!(moveDistance + normalDistance > moveDistance)) return false;
        canToPos += normalStep;
        moveDistance += normalDistance;
    }
    if (!IsValidForCamera(dstPos, lastX, lastZ)) return false;
    canToPos = dstPos;
    return true;
}

// For floor 0 the caller must have range-checked row and col, as the list is indexed directly. An
// upper floor that the cell lacks is passed over.
void WalkableDataManager::MarkCell(int row, int col, int floor, bool isRemove) {
    if (floor == 0) {
        if (!HasMainGrid()) return;
        uint8_t& marker = MainWalkMarker[MainIndex(row, col)];
        marker = PointWalkableData::ComputeDynamicCollision(marker, isRemove);
    } else if (IsExceedIndex(row, col)) {
        return;
    } else if (const Shared<PointWalkableData>* upper = WalkableDataDic.Find(GetPointIndex(row, col))) {
        if (*upper) (*upper)->SetDynamicCollision(floor - 1, isRemove);
    }
}

// The square is 2 * size + 1 cells a side, so size 1 covers up to 9 cells, less those off the
// grid. A floor out of range returns before cGrids is cleared, leaving its old keys.
void WalkableDataManager::MarkSquare(Vector3 worldPosition, List<int>* cGrids, int size, bool isRemove, int floor) {
    if (floor < -1 || floor >= mFloorCount) return;
    if (cGrids) cGrids->Clear();
    const Cell cell = CellOf(worldPosition);
    // The middle cell's floor serves the whole square. A middle off the grid means the main floor,
    // so cells of the square that do lie on the grid are still marked.
    if (floor == -1) floor = IsExceedIndex(cell.row, cell.col) ? 0 : GetApexFloor(cell.row, cell.col, worldPosition.y);
    if (floor == 0 && !HasMainGrid()) return;
    for (int i = -size; i <= size; ++i) {
        for (int j = -size; j <= size; ++j) {
            const int row = cell.row + i;
            const int col = cell.col + j;
            if (IsExceedIndex(row, col)) continue;
            if (cGrids) cGrids->Add(CellMath::Key(row, col));
            // The mark is one bit and not a count, so where two squares overlap, clearing one
            // clears the shared cells for both.
            MarkCell(row, col, floor, isRemove);
        }
    }
}

void WalkableDataManager::SetDynamicCollision(Vector3 worldPosition, int dynamicCollisionSize, bool isRemove,
                                              int floor) {
    MarkSquare(worldPosition, nullptr, dynamicCollisionSize, isRemove, floor);
}

void WalkableDataManager::SetDynamicCollisionSize(Vector3 worldPosition, List<int>& cGrids, int dynamicCollisionSize,
                                                  int floor) {
    MarkSquare(worldPosition, &cGrids, dynamicCollisionSize, false, floor);
}

void WalkableDataManager::CancelDynamicCollision(int cancelGrid, int floor) {
    if (floor < -1 || floor >= mFloorCount) return;
    // Splits the key: 120045 is row 12, column 45. This works only for columns below 10000.
    const int row = cancelGrid / 10000;
    const int col = cancelGrid % 10000;
    // Keys come from scripts too, so one outside the grid is ignored.
    if (IsExceedIndex(row, col)) return;
    // A key carries no height to find a floor from, so -1 means the main floor here.
    MarkCell(row, col, floor == -1 ? 0 : floor, true);
}

void WalkableDataManager::CancelDynamicCollision(const List<int>& cancelGrids, int floor) {
    if (floor < -1 || floor >= mFloorCount) return;
    if (floor <= 0 && !HasMainGrid()) return;
    for (const int key : cancelGrids) CancelDynamicCollision(key, floor == -1 ? 0 : floor);
}

// No value means no path point has this index; an empty list means a path point without links.
std::optional<List<uint32_t>> WalkableDataManager::GetPathPointLinkPoint(uint32_t index) const {
    const Shared<PathPointData>* found = PathPointDataDic.Find(index);
    if (!found || !*found) return std::nullopt;
    return (*found)->CurPointToPointIndexList;
}

}  // namespace kage
