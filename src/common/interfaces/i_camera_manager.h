// The game's camera, for the tiers below the camera's: CameraManager (camera/camera_manager.h) implements it.
#pragma once

#include "base/annotations.h"
#include "common/camera_mode.h"

namespace kage {

class NO_SCRIPT ICameraManager {
public:
    virtual void ChangeCameraMode(CameraMode mode, bool restDirect) = 0;
    // Turns the image effects of the main camera on or off; false, with nothing changed, when it has none.
    virtual bool EnableImageEffects(bool on) = 0;

protected:
    ~ICameraManager() = default;
};

}  // namespace kage
