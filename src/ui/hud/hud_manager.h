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

    void PreloadHUD();
    // How far from the player each is shown.
    float CameraDistance = 0;
    float NpcNameDistance = 0;
    float FuncIconDistance = 0;
};

}  // namespace kage
