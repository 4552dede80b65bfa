// Turning the camera by the pad and by drags on a model preview.
#include "camera/camera_geometry.h"
#include "camera/camera_test.h"
#include "camera/pad_move_controller.h"
#include "engine/core/input.h"
#include "ui/widgets/touch_pad.h"

namespace kage {
namespace {

using CameraTouch = CameraTest;

TEST_F(CameraTouch, AFastSwipeTurnsAtMost170DegreesAFrameAndAReversalDropsTheRest) {
    const float yaw = mManager->mCameraQuaternion.EulerAngles().y;
    mManager->xadd = 400;
    mManager->moveRight = true;
    Frame();
    EXPECT_NEAR(Math::DeltaAngle(yaw, mManager->mDesertRotate.EulerAngles().y), 170, 0.05f);
    EXPECT_FLOAT_EQ(mManager->xadd, 230);

    // The pad's axis now rests, which reads as the other way.
    mManager->CameraRotation();
    EXPECT_EQ(mManager->xadd, 0);
    EXPECT_FALSE(mManager->moveRight);
    EXPECT_EQ(mManager->mRotateMode, CameraRotateMode_Manul);
}

TEST(CameraPitch, TheFreeCameraKeepsOutOfTwoBands) {
    const std::pair<float, float> cases[] = {{70, 60},   {59, 59},   {179, 60},  {180, 180}, {249, 249},
                                             {250, 330}, {300, 330}, {330, 330}, {10, 10}};
    for (const auto& [pitch, kept] : cases) EXPECT_EQ(ClampFreePitch(pitch), kept) << pitch;
}

TEST_F(CameraTouch, APreviewDragTurnsTheYawAndThePitchOnlyWhereTheModeLetsIt) {
    mManager->mCameraQuaternion = Quaternion::Euler(20, 100, 0);
    const Quaternion before = mManager->mDesertRotate;
    // The free camera needs the vertical setting even to turn.
    mManager->CameraRotation(2, 1);
    EXPECT_EQ(mManager->mDesertRotate, before);
    mManager->SetSetVertRotate(true);
    mManager->CameraRotation(20, 1);
    EXPECT_EQ(mManager->mDesertRotate, Quaternion::Euler(15, 140, 0));

    // 2.5D turns the yaw without the setting and clamps the pitch to the row's band.
    mManager->ChangeCameraMode(CameraMode_25, true);
    mManager->SetSetVertRotate(false);
    mManager->CameraRotation(1, 5);
    EXPECT_EQ(mManager->mDesertRotate, Quaternion::Euler(20, 105, 0));
    mManager->SetSetVertRotate(true);
    mManager->CameraRotation(0, -10);
    EXPECT_EQ(mManager->mDesertRotate, Quaternion::Euler(40, 100, 0));

    // The locked 2.5D camera keeps its look-down angle, and hanging turns nothing.
    mManager->ChangeCameraMode(CameraMode_25DLock, true);
    mManager->CameraRotation(1, 5);
    EXPECT_EQ(mManager->mDesertRotate, Quaternion::Euler(12, 105, 0));
    mManager->SetHang(true);
    EXPECT_TRUE(mManager->mLockRotation);
    mManager->CameraRotation(3, 0);
    EXPECT_EQ(mManager->mDesertRotate, Quaternion::Euler(12, 105, 0));
}

TEST_F(CameraTouch, ThePadTurnsTheCameraOnlyForOneFingerThatStartedOnIt) {
    const Ref<SceneObject> holder = SceneObject::Create("Pad");
    const auto pad = holder->AddComponent<TouchPad>();
    const auto controller = holder->AddComponent<PadMoveController>();
    const auto turned = [&] {
        mManager->mRotateMode = CameraRotateMode_Auto;
        pad->onMove(Vector2{3, 0});
        return mManager->mRotateMode == CameraRotateMode_Manul;
    };
    InputFeed::TouchDown(1, {100, 100});
    Step();
    EXPECT_FALSE(turned());
    pad->onTouchStart();
    EXPECT_TRUE(turned());
    InputFeed::TouchDown(2, {300, 100});
    Step();
    EXPECT_FALSE(turned());
    pad->onTouchUp();
    InputFeed::TouchUp(2, {300, 100});
    Step();
    EXPECT_FALSE(turned());

    // Wiping rain off the lens takes the drag.
    mPrefs->IsGoBlowRainState = true;
    pad->onTouchStart();
    EXPECT_FALSE(controller->mPadMove);
    SceneObject::Destroy(controller);
    Step();
    EXPECT_EQ(pad->onMove.Count(), 0);
}

}  // namespace
}  // namespace kage
