// The game server's clock, for the tier below the session's: TimeSyncManager (net/session/time_sync_manager.h)
// implements it.
#pragma once

#include <cstdint>

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT ITimeSyncManager {
public:
    virtual int64_t ServerNowTicks() const = 0;

protected:
    ~ITimeSyncManager() = default;
};

}  // namespace kage
