// Switches from one scene to the next.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class LoadingManager : public Manager<LoadingManager> {
public:
    // The loading screen's bar, from 0 to 1.
    float Progress = 0;
};

}  // namespace kage
