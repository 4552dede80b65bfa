// The camera holds its player by a weak handle: once the unit is gone every step reads it as none.
#include "camera/camera_test.h"

namespace kage {
namespace {

using CameraGonePlayer = CameraTest;

TEST_F(CameraGonePlayer, AGonePlayerLeavesTheCameraStillAndLogsNothing) {
    Frame();
    const Vector3 before = CameraPosition();
    SceneObject::Destroy(mRole->Object());
    Frame();
    ASSERT_FALSE(mManager->mRole);
    mManager->CameraRotation(5, 3);
    mManager->SetCameraAct(CameraAction_Boss);
    mManager->ResetCamera();
    mManager->ChangeCameraMode(CameraMode_25DLock, true);
    mManager->SetDefault();
    Frame(30);
    EXPECT_EQ(CameraPosition(), before);
    EXPECT_TRUE(mLog.Errors().empty()) << mLog.Errors().front();
}

}  // namespace
}  // namespace kage
