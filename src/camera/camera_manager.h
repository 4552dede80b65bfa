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

// The situation, which picks the zoom distance and zoom rate.
enum CameraAction : int {
    CameraAction_None,
    CameraAction_Normal,
    CameraAction_Task,
    CameraAction_Attack,
    CameraAction_Follow,
    CameraAction_Boss,
    CameraAction_Fashion,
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
    // Marks path following, in which the camera turns by itself.
    PROPERTY bool InAutoFindPath() const;
    void SetInAutoFindPath(bool on);
    // Back to the camera's mode, without smoothing.
    void SetDefault();

    void Init(Ref<RoleObject> role, Ref<Camera> camera, CameraMode mode);
    void SetCopySceneDistanceAdd(SceneMode mode);
    void SetLensFlare(Ref<LensFlare> flare);
    void StartCameraInitAnimation();
    void StartColorGray(float delayResume);
    // Back to the default follow.
    void ResetCamera();
    // Ends the running camera animation when the unit of that id started it.
    void EndCamera(std::string ident);
    void StopAllCameraAnimation();
    void SynchronousCGCamera(int storyID);
    // Asks for the animation of an arrival.
    bool mCameraAnimFlag = false;
    // The next follow goes straight to the target.
    bool mLinerToTarget = false;
    void SetLockTargetLookReset();
    // Behind the player.
    void InitCameraPosition();
    void CloseColorGray();
    PROPERTY CameraAction CameraAct() const;
    void SetCameraAct(CameraAction action);
};

}  // namespace kage
