// What scripts see of the camera: its fields by topic, flat, and its setting properties.
#include "camera/camera_test.h"
#include "script/lua_environment.h"

namespace kage {
namespace {

using CameraScript = CameraTest;

TEST_F(CameraScript, ScriptsReadAndWriteTheGroupedFieldsAsTheCamerasOwn) {
    LuaEnvironment lua;
    lua.Globals().Set("camera", mManager);
    lua.Run(R"(
        assert(camera.mCameraMode == 3 and camera.mLastCameraMode == 3)
        assert(camera.mRoleOffset > 1.19 and camera.maxRotateValue == 170 and camera.mEndColorV == 50)
        assert(camera.SetLockBoss and not camera.SetAutoPathZoomIn and camera.CameraAct == 1)
        camera.SetAutoPathZoomIn = true
        camera.mCameraCircleRadius = 7
        camera.CameraAct = 2
        camera.mlerpValue = 0.5
        camera.turnToFollow = true
        camera.InQte = true
        camera.QteOffset = Vector3(0, 2, -3)
        assert(not camera.IsCameraAnimation and not camera:GetInActAnimation())
        -- The black sky's flag is the scripts' to read, and the black sky's alone to set.
        assert(camera.IsBlackScene == false and not pcall(function() camera.IsBlackScene = true end))
        camera:ChangeCameraMode(2, true))");
    // The quick-time-event framing is the scripts' alone to set.
    EXPECT_TRUE(mManager->InQte());
    EXPECT_EQ(mManager->QteOffset, Vector3(0, 2, -3));
    EXPECT_TRUE(mManager->mSetAutoPathZoomIn);
    EXPECT_EQ(mManager->mCameraCircleRadius, 7);
    EXPECT_EQ(mManager->CameraAct(), CameraAction_Task);
    // Writing the blend restarts it.
    EXPECT_TRUE(mManager->mTurnToFollow);
    EXPECT_EQ(mManager->mlerpValue, 0);
    EXPECT_EQ(mManager->mCameraMode, CameraMode_25);
    EXPECT_EQ(mManager->mLengthcoefficient, TestCameraRow()->DefDistance);
}

}  // namespace
}  // namespace kage
