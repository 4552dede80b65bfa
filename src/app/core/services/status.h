// The frame-rate display, for the tiers below the root's. Its meter implements it (app/launch/launch_status.h).
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT StatusService {
public:
    // Status's, on the meter there is; nothing without one.
    virtual void ShowStatus(bool show) = 0;

protected:
    ~StatusService() = default;
};

}  // namespace kage
