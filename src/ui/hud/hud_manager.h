// The name plates, bars and bubbles over units.
#pragma once

#include "base/delegate.h"
#include "engine/core/manager.h"

namespace kage {

class HUDManager : public Manager<HUDManager> {
public:
    void LoadHUDTemplates(Action callback);

    void CleanCache();
    void OnDestroy();
};

}  // namespace kage
