// Drives the game's camera.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class Camera;

enum CameraMode : int {
    CameraMode_Unknown,
    CameraMode_25DLock,
    CameraMode_25,
    CameraMode_3D,
    CameraMode_LockTarget,
    CameraMode_Max,
};

class CameraManager : public Manager<CameraManager> {
public:
    void OnUpdate();
    void OnLateUpdate();

    void ChangeCameraMode(CameraMode mode, bool restDirect);

    Ref<Camera> mCurrentCamera;
    bool IsCameraAnimation = false;
    PROPERTY bool mSmooth() const;
    void SetmSmooth(bool smooth);
};

}  // namespace kage
