// Drives the game's camera.
#pragma once

#include <string>

#include "engine/core/manager.h"
#include "scene/scene_mode.h"

namespace kage {

class LensFlare;
class RoleObject;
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

    void Init(Ref<RoleObject> role, Ref<Camera> camera, CameraMode mode);
    void SetCopySceneDistanceAdd(SceneMode mode);
    void SetLensFlare(Ref<LensFlare> flare);
    void StartCameraInitAnimation();
    void StartColorGray(float delayResume);
    void CloseColorGray();
    // Back to the default follow.
    void ResetCamera();
    // Ends the running camera animation when the unit of that id started it.
    void EndCamera(std::string ident);
    void StopAllCameraAnimation();
    void SynchronousCGCamera(int storyID);
    // Asks for the animation of an arrival.
    bool mCameraAnimFlag = false;
};

}  // namespace kage
