// The local player's team as the panels, the tracker and the mini map see it.
#pragma once

#include "base/shared.h"
#include "unit/move/follow_status_info.h"

namespace kage {

class TeamDataProvider {
public:
    // Whether the local player follows its captain; one record for the whole client.
    static inline Shared<FollowStatusInfo> LastFollowStatus = MakeShared<FollowStatusInfo>();
};

}  // namespace kage
