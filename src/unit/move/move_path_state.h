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
    // Whether the walk's arrival steps aside from a player who stands where it ends, as a walk to an NPC turns about
    // him (the path walk script sets it for such a walk): the route then leaves that player to it. A walk to a bare
    // point has no such arrival and ends at his room. A stop clears it.
    bool mArrivalStepsAside = false;
    // Whether the way ahead, as last bent round the bodies that stand on it, still crosses one's room: bodies close
    // it and no way round them lies on the ground. And how long, seconds, the steps along it have been kept off them.
    bool mNoWayRound = false;
    float mHeldSeconds = 0;
};

}  // namespace kage
