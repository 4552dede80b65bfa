// The name plates, bars and bubbles over units.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class HUDManager : public Manager<HUDManager> {
public:
    void CleanCache();
    void OnDestroy();
};

}  // namespace kage
