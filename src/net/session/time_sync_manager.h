// The server's clock.
#pragma once

#include <cstdint>

#include "base/date_time.h"
#include "engine/core/manager.h"

namespace kage {

class TimeSyncManager : public Manager<TimeSyncManager> {
public:
    void OnUpdate();
    void UnInit();

    // Milliseconds since 1970 UTC.
    int64_t ServerNowTicks() const;
    // The server's local date and time.
    DateTime GetServerDataTime() const;

    // Whether the periodic requests are sent.
    bool SendSysnHeart = false;
};

}  // namespace kage
