// Walkable grids drawn as text, for the tests of the searches over them.
#pragma once

#include <string_view>
#include <utility>

#include "base/list.h"
#include "base/shared.h"
#include "unit/move/scene_walkable_data.h"
#include "unit/move/walkable_data_manager.h"

namespace kage::test {

// One string a row (along world x), one character a column (along world z), in cells of `grid` metres: '.' free
// ground at height 0, '#' a wall no unit may stand on, 'P' a path point, '1' to '9' free ground at 0.1 m times the
// digit. Every cell has 10 m of headroom.
inline Shared<SceneWalkableData> DrawnGrid(const List<std::string_view>& rows, float grid = 1) {
    auto data = MakeShared<SceneWalkableData>();
    data->SceneWidth = static_cast<uint16_t>(static_cast<float>(rows.Count()) * grid);
    data->SceneHeight = static_cast<uint16_t>(static_cast<float>(rows[0].size()) * grid);
    data->GridSize = grid;
    data->MaxFloor = 1;
    for (const std::string_view row : rows) {
        MainWalkDataOneLine& line = data->MainWalkDataList.Add({});
        for (const char cell : row) {
            const bool wall = cell == '#';
            line.WalkMarkerLineList.Add(wall          ? PointWalkableData::UNIT_SIZE
                                        : cell == 'P' ? PointWalkableData::PATH_POINT
                                                      : 0);
            line.FloorHeightLineList.Add(cell >= '1' && cell <= '9' ? 0.1f * static_cast<float>(cell - '0') : 0);
            line.SpaceHeightLineList.Add(10);
        }
    }
    return data;
}

// Links path point a to each of `to` (point indexes), one way, in the grid that is loaded.
inline void LinkPathPoint(uint32_t a, List<uint32_t> to) {
    auto links = MakeShared<PathPointData>();
    links->CurPointToPointIndexList = std::move(to);
    WalkableDataManager::Instance()->PathPointDataDic.Set(a, links);
}

}  // namespace kage::test
