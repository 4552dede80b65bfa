// The name plates, bars and bubbles over units.
#pragma once

#include <string_view>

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

    // Shows or hides a named layer on the camera of the head-up displays.
    void CameraCullLayer(std::string_view layerName, bool show);
};

}  // namespace kage
