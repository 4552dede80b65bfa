/*
 * Keeps the floor entries of one cell and decides from a marker byte whether a unit may stand
 * there. The three lists match by index, so a floor is complete only once its marker, height and
 * headroom are set. The floor found from a height counts from 1, while the list methods count from
 * 0.
 */
#include "unit/move/scene_walkable_data.h"

namespace kage {
namespace {

template <class T>
void SetEntry(List<T>& list, int floor, T value) {
    if (list.HasIndex(floor)) {
        list[floor] = value;
    } else {
        list.Add(value);
    }
}

}  // namespace

void MainWalkDataOneLine::ClearData() {
    WalkMarkerLineList = {};
    FloorHeightLineList = {};
    SpaceHeightLineList = {};
}

void PointWalkableData::SetWalkMarker(int floor, uint8_t walkType) { SetEntry(WalkMarker, floor, walkType); }
void PointWalkableData::SetFloorHeight(int floor, float height) { SetEntry(FloorHeight, floor, height); }
void PointWalkableData::SetSpaceHeight(int floor, float space) { SetEntry(SpaceHeight, floor, space); }

uint8_t PointWalkableData::GetWalkMarker(int floor) const { return WalkMarker.Get(floor, DEF_MARKER); }
float PointWalkableData::GetFloorHeight(int floor) const { return FloorHeight.Get(floor, DEF_HEIGHT); }
float PointWalkableData::GetSpaceHeight(int floor) const { return SpaceHeight.Get(floor, DEF_SPACE); }

void PointWalkableData::ClearPoint() {
    WalkMarker.Clear();
    FloorHeight.Clear();
    SpaceHeight.Clear();
}

// Searches from the top, so heights must rise with the index. With floors at 3 and 6, y 5.2 gives
// 2 and y 1.9 gives 0.
uint8_t PointWalkableData::GetCurHeightToFloor(float y) const {
    for (int k = FloorHeight.Count() - 1; k >= 0; --k) {
        if (y - FloorHeight[k] >= -1) return static_cast<uint8_t>(k + 1);
    }
    return 0;
}

bool PointWalkableData::CanMove(int floor, int collisionSize, bool doDynamicCollision) const {
    return WalkMarker.HasIndex(floor) && IsMove(WalkMarker[floor], collisionSize, doDynamicCollision);
}

// Marker 3 lets size 4 pass while units are ignored but not once they count; 192 likewise, while
// 64 passes both ways.
bool PointWalkableData::IsMove(uint8_t blockMarker, int collisionSize, bool doDynamicCollision) {
    if (blockMarker == 0) return true;
    if (doDynamicCollision) return blockMarker == PATH_POINT;
    return (blockMarker & collisionSize) == 0;
}

void PointWalkableData::SetDynamicCollision(int floor, bool isRemove) {
    if (WalkMarker.HasIndex(floor)) WalkMarker[floor] = ComputeDynamicCollision(WalkMarker[floor], isRemove);
}

// Only the top bit changes: 64 becomes 192, and removal gives 64 again.
uint8_t PointWalkableData::ComputeDynamicCollision(uint8_t marker, bool isRemove) {
    return isRemove ? marker & 127 : marker | DYNAMIC_COLLISION;
}

bool PointWalkableData::HaveFloor(int floor) const { return floor < WalkMarker.Count(); }

}  // namespace kage
