// The frame-rate display, for the tiers below the root's: its meter, Status (app/status.h), implements it.
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT IStatus {
public:
    virtual void ShowStatus(bool show) = 0;

protected:
    ~IStatus() = default;
};

}  // namespace kage
