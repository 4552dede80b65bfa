// The camera manager on a camera and a player's unit with a look-at point, with a camera row for every mode.
#pragma once

#include "camera/camera_manager.h"
#include "config/world/view_data.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"

namespace kage {

inline Shared<CameraParams> TestCameraRow() {
    auto row = MakeShared<CameraParams>();
    row->Fov = 50;
    row->Offset = {0, 0, -8};
    row->NearFarScale = {0.5f, 2};
    row->LookDownAngle = 12;
    row->UpDownAngle = {5, 40};
    row->NearFarPanle = {0.3f, 500};
    row->DefDistance = 1;
    row->TaskDistance = 0.8f;
    row->FollowDistance = 0.5f;
    row->AttackDistance = 1.5f;
    row->ResetCameraRotateSpeed = 5;
    row->BossZoomInSpeed = 1.5f;
    row->IntoFightZoomInSpeed = 1;
    row->FollowHeaderZoomInSpeed = 0.5f;
    row->TaskZoomInSpeed = 0.6f;
    row->IntoNormalZoomSpeed = 1.2f;
    row->CollisionMoveSpeed = 2;
    row->SmartRotateSpeed = 100;
    row->ManuRotateSpeed = 5;
    row->AutoRotateSpeed = 1.5f;
    row->PointRotateAdd = {10, 10};
    return row;
}

class CameraTest : public AppTest {
protected:
    CameraTest() {
        for (int mode = CameraMode_25DLock; mode <= CameraMode_LockTarget; ++mode) {
            CameraParamData::mCameraParamDic.Set(mode, TestCameraRow());
        }
        mRole->SetTransform(mRole->Object()->Transform());
        const Ref<SceneObject> looked = SceneObject::Create("LookAt");
        looked->Transform()->SetParent(mRole->Transform());
        looked->Transform()->SetLocalPosition({0, 1.2f, 0});
        mRole->LookAtPoint = looked->Transform();
        mManager->Init(mRole, mCamera, CameraMode_3D);
    }

    // A frame as the main loop runs it: the world moves, then the camera follows.
    void Frame(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mManager->OnLateUpdate();
        }
    }

    // Turns the camera to `rotation` as a drag does: a turn given by hand, which stands until he walks.
    void TurnByHand(Quaternion rotation) {
        mManager->mDesertRotate = rotation;
        mManager->mTurnedByHand = true;
        mManager->mTurnedByHandAt = Time::Now();
    }

    Vector3 CameraPosition() const { return mCamera->Transform()->Position(); }
    Vector3 Looked() const { return mRole->LookAtPoint->Position(); }
    float Distance() const { return Vector3::Distance(CameraPosition(), Looked()); }
    // How far the camera's view misses the look-at point, in degrees.
    float AimError() const { return Vector3::Angle(mCamera->Transform()->Forward(), Looked() - CameraPosition()); }

    LogCapture mLog;
    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera(Clone)");
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    Ref<CameraManager> mManager = mLaunch->AddComponent<CameraManager>();
};

}  // namespace kage
