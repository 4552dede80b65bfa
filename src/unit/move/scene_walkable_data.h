// The walkable data of a scene as its ".asset" file holds it: the main floor row by row, the upper floors of the cells
// that have them, and the links between path points.
#pragma once

#include <cstdint>

#include "base/annotations.h"
#include "base/list.h"

namespace kage {

// One row of the main floor; the three lists run in parallel, column 0 first. Heights are in metres.
struct MainWalkDataOneLine {
    void ClearData();

    SAVED List<uint8_t> WalkMarkerLineList;
    SAVED List<float> FloorHeightLineList;
    SAVED List<float> SpaceHeightLineList;
};

// The upper floors of one cell: entry k - 1 describes floor k, from the lowest upper floor to the highest. The floor
// arguments of its methods are those list indexes.
struct PointWalkableData {
    static constexpr float INVALID_HEIGHT = -10000;
    static constexpr float ERROR_VALUE = -1;
    static constexpr uint8_t DEF_MARKER = 255;
    // No floor, and unlimited headroom.
    static constexpr float DEF_HEIGHT = 100000000;
    static constexpr float DEF_SPACE = 100000000;
    static constexpr uint16_t DIGIT = 100;
    // The marker bits: the unit size classes that may not stand here, a path point, a unit standing here for now.
    static constexpr uint8_t DYNAMIC_COLLISION = 128;
    static constexpr uint8_t UNIT_SIZE = 7;
    static constexpr uint8_t PATH_POINT = 64;

    PROPERTY int CurPointSumFloor() const { return WalkMarker.Count(); }

    // Overwrite the entry of that floor, or append past the end whatever the floor.
    void SetWalkMarker(int floor, uint8_t walkType);
    void SetFloorHeight(int floor, float height);
    void SetSpaceHeight(int floor, float space);
    // DEF_MARKER, DEF_HEIGHT and DEF_SPACE for a floor that is not there.
    uint8_t GetWalkMarker(int floor) const;
    float GetFloorHeight(int floor) const;
    float GetSpaceHeight(int floor) const;
    void ClearPoint();

    // 1 and up for the upper floor that a body at height y stands on (it may sink 1 m into it); 0 for the main floor.
    uint8_t GetCurHeightToFloor(float y) const;
    bool CanMove(int floor, int collisionSize, bool doDynamicCollision) const;
    // Whether a unit of the size class `collisionSize` (1, 2 or 4) may stand on a cell with this marker. Counting
    // units in, only a bare path point lets it pass.
    static bool IsMove(uint8_t blockMarker, int collisionSize, bool doDynamicCollision);
    void SetDynamicCollision(int floor, bool isRemove);
    static uint8_t ComputeDynamicCollision(uint8_t marker, bool isRemove);
    bool HaveFloor(int floor) const;

    SAVED List<uint8_t> WalkMarker;
    SAVED List<float> FloorHeight;
    SAVED List<float> SpaceHeight;
};

// The point indexes of the path points linked to one path point.
struct PathPointData {
    void Clear() { CurPointToPointIndexList.Clear(); }

    SAVED List<uint32_t> CurPointToPointIndexList;
};

// Sizes in metres; the grid is centred on the world's origin.
struct SceneWalkableData {
    SAVED uint16_t SceneWidth = 0;
    SAVED uint16_t SceneHeight = 0;
    SAVED float GridSize = 0;
    // Floors, the main one included.
    SAVED uint8_t MaxFloor = 0;
    // Row 0 first.
    SAVED List<MainWalkDataOneLine> MainWalkDataList;
    // The point index of each entry of WalkableDataList, and likewise below.
    SAVED List<uint32_t> PointWalkDataIndexList;
    SAVED List<PointWalkableData> WalkableDataList;
    SAVED List<uint32_t> PathPointIndexList;
    SAVED List<PathPointData> FindPathPointList;
};

}  // namespace kage
