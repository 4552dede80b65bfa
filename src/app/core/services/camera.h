// The game's camera, for the tiers below the camera manager's (camera/camera_manager.h), which implements it
// (camera/manager_camera.h).
#pragma once

#include "app/core/camera_mode.h"
#include "base/annotations.h"

namespace kage {

class NO_SCRIPT CameraService {
public:
    // CameraManager's, on the manager there is; throws NullReference without one.
    virtual void ChangeCameraMode(CameraMode mode, bool restDirect) = 0;
    // Turns the image effects of the main camera on or off; false, with nothing changed, when it has none.
    virtual bool EnableImageEffects(bool on) = 0;

protected:
    ~CameraService() = default;
};

}  // namespace kage
