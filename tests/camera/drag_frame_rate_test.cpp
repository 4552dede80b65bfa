// A drag on the camera pad as a slow client's frames bring it: one move a frame, the frame's whole drag in it.
#include "camera/camera_test.h"
#include "camera/pad_move_controller.h"
#include "support/engine/canvas_fixture.h"
#include "ui/widgets/touch_pad.h"

namespace kage {
namespace {

class CameraDrag : public WithCanvas<CameraTest> {
protected:
    void SetUp() override {
        // As the combat screen starts and ends the camera's drag.
        mPad->onTouchStart.Add([this] { mManager->CameraMoveStart(); });
        mPad->onTouchUp.Add([this] { mManager->CameraMoveEnd(); });
    }

    // The yaw and the pitch, in degrees, that a steady drag of `length` canvas units over `seconds` turns the camera
    // by, in frames of `frameSeconds`, once it has come to rest. Each drag starts as a second one does: the camera at
    // rest, turning at the hand's rate.
    Vector2 Turned(double frameSeconds, Vector2 length, double seconds) {
        mManager->Init(mRole, mCamera, CameraMode_3D);
        mManager->SetSetVertRotate(true);
        mManager->SetmSmooth(false);
        mManager->SetAutoRotate(false);
        mManager->mRotateMode = CameraRotateMode_Manul;
        mManager->mCameraRotateSpeed = mManager->mManuRotateSpeed;
        for (int frame = 0; frame < 30; ++frame) FrameOf(1.0 / 30);
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, 20, 0);
        mCamera->Transform()->SetRotation(mManager->mCameraQuaternion);
        const Vector3 before = mManager->mCameraQuaternion.EulerAngles();

        const Vector2 from{50, 10};
        InputFeed::TouchDown(1, from);
        FrameOf(frameSeconds);
        const int frames = static_cast<int>(std::lround(seconds / frameSeconds));
        for (int frame = 1; frame <= frames; ++frame) {
            InputFeed::TouchMove(1, from + length * (static_cast<float>(frame) / static_cast<float>(frames)));
            FrameOf(frameSeconds);
        }
        InputFeed::TouchUp(1, from + length);
        for (double at = 0; at < 1.5; at += frameSeconds) FrameOf(frameSeconds);
        const Vector3 after = mManager->mCameraQuaternion.EulerAngles();
        return {Math::DeltaAngle(before.y, after.y), Math::DeltaAngle(before.x, after.x)};
    }

    void FrameOf(double seconds) {
        Step(1, seconds);
        mManager->OnLateUpdate();
    }

    Ref<TouchPad> mPad = AddOnImage<TouchPad>({0, 0, 400, 300});
    Ref<PadMoveController> mController = mPad->Object()->AddComponent<PadMoveController>();
};

TEST_F(CameraDrag, ADragTurnsTheCameraAsFarAtSlowFrameRatesAsAtThirty) {
    struct Drag {
        float length;
        double seconds;
    };
    // From a slow push to a flick whose every frame, even at 30 f/s, goes past the pad's full drag.
    const Drag drags[] = {{60, 1}, {150, 0.5}, {200, 1}, {280, 0.2}};
    for (const auto& [length, seconds] : drags) {
        const Vector2 across = Turned(1.0 / 30, {length, 0}, seconds);
        const Vector2 up = Turned(1.0 / 30, {0, length}, seconds);
        // A drag to the right turns the camera right, one up lowers its pitch.
        EXPECT_GT(across.x, 1) << length;
        EXPECT_LT(up.y, -1) << length;
        for (const double rate : {15.0, 8.0, 5.0}) {
            const auto where = [&] { return testing::Message() << length << " in " << seconds << " s, " << rate; };
            // Taken a move a frame, a drag turned up to three times as far at 8 f/s as at 30, and a flick no farther.
            EXPECT_NEAR(Turned(1 / rate, {length, 0}, seconds).x, across.x, 3) << where();
            EXPECT_NEAR(Turned(1 / rate, {0, length}, seconds).y, up.y, 3) << where();
        }
    }
}

// A drag held still counts as no turn by hand, and one whose release never reached the pad (the stick took the finger
// over, which lets go of the pad silently) ends once no finger is down: either way a walk after it ends his turn, as
// a walk does after any drag, and the camera follows him again.
TEST_F(CameraDrag, ADragTurnsByHandOnlyAsItMovesAndEndsWithTheFingerEvenUntold) {
    for (const bool told : {true, false}) {
        mManager->Init(mRole, mCamera, CameraMode_3D);
        mManager->SetSetVertRotate(true);
        mManager->SetmSmooth(false);
        for (int frame = 0; frame < 30; ++frame) FrameOf(1.0 / 30);
        const Vector2 from{50, 10};
        InputFeed::TouchDown(1, from);
        FrameOf(1.0 / 30);
        for (int frame = 1; frame <= 10; ++frame) {
            InputFeed::TouchMove(1, from + Vector2{4, 6} * static_cast<float>(frame));
            FrameOf(1.0 / 30);
        }
        ASSERT_TRUE(mManager->mTurnedByHand) << told;
        const double turnedAt = mManager->mTurnedByHandAt;
        for (int frame = 0; frame < 15; ++frame) FrameOf(1.0 / 30);
        EXPECT_EQ(mManager->mTurnedByHandAt, turnedAt) << told << ": held still";

        if (!told) mPad->ResetTouch();
        InputFeed::TouchUp(1, from + Vector2{40, 60});
        for (int frame = 0; frame < 30; ++frame) FrameOf(1.0 / 30);
        EXPECT_EQ(mManager->yadd, 0) << told;
        EXPECT_EQ(mManager->mTurnedByHandAt, turnedAt) << told << ": lifted";
        EXPECT_TRUE(mManager->mTurnedByHand) << told << ": his turn stays while he stands";

        for (int frame = 0; frame < 30; ++frame) {
            mRole->Transform()->SetPosition(mRole->Transform()->Position() + Vector3{0, 0, 0.1f});
            FrameOf(1.0 / 30);
        }
        EXPECT_FALSE(mManager->mTurnedByHand) << told << ": a walk ends it";
    }
}

}  // namespace
}  // namespace kage
