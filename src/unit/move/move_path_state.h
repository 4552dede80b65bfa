// What the mover keeps of a path over the navigation mesh.
#pragma once

#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "unit/move/motion_data.h"

namespace kage {

struct PathState {
    // A request that waits for a fifth frame; none once it starts.
    Shared<FindingPathMoveData> mFindingPathMoveData;
    // The corners still to walk.
    List<Vector3> mFindingPaths;
};

}  // namespace kage
