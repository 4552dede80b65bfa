// Shakes move the views of the camera and its black-mask child, never their transforms, and give the views back.
#include "camera/camera_shake.h"

#include "camera/camera_test.h"

namespace kage {
namespace {

class CameraShakeTest : public CameraTest {
protected:
    CameraShakeTest() {
        const Ref<SceneObject> child = SceneObject::Create("PreviewCamera", mCamera->Transform());
        mBlack = child->AddComponent<Camera>();
        mShake = mCamera->Object()->AddComponent<_CameraShake>();
        mPlace = mCamera->Transform()->Position();
    }

    void Shake(int shakes, float speed, float decay = 0, bool pingpong = false, Vector3 amount = {1, 1, 1},
               Vector3 rotation = {2, 2, 2}) {
        mShake->DoShake(shakes, amount, rotation, 0.5f, speed, decay, 1, false, pingpong);
    }
    // How far the view has moved from the camera's own, in its translation. The camera manager is not run, so the
    // camera itself stays where it is.
    float Moved() const {
        const Quaternion unturn = Quaternion::Inverse(mCamera->Transform()->Rotation());
        const Matrix4x4 plain = Matrix4x4::Scale({1, 1, -1}) *
                                Matrix4x4::TRS(unturn * -mCamera->Transform()->Position(), unturn, Vector3::One());
        return Vector3::Distance(mCamera->ViewMatrix().GetColumn(3).XYZ(), plain.GetColumn(3).XYZ());
    }
    // Frames until the camera stops shaking, at most `most`.
    int FramesUntilStill(int most) {
        for (int frame = 1; frame <= most; ++frame) {
            Step();
            if (!mShake->shakeCount.Contains(mCamera)) return frame;
        }
        return -1;
    }

    Ref<Camera> mBlack;
    Ref<_CameraShake> mShake;
    Vector3 mPlace;
};

TEST_F(CameraShakeTest, ListsItsCameraAndTheBlackMaskChildAndIsTheInstance) {
    EXPECT_EQ(mShake->cameras.Count(), 2);
    EXPECT_TRUE(mShake->cameras.Contains(mCamera));
    EXPECT_TRUE(mShake->cameras.Contains(mBlack));
    EXPECT_EQ(_CameraShake::instance, mShake);
}

TEST_F(CameraShakeTest, AHalfWaveShakeMovesTheViewForItsCyclesAndRestoresIt) {
    // Three half waves at 20 radians a second take 3π / 20 s, about 0.47 s, 15 frames.
    Shake(3, 20);
    EXPECT_TRUE(mShake->shaking);
    Step();
    EXPECT_GT(Moved(), 0.01f);
    EXPECT_FALSE(mBlack->ViewMatrix() == mBlack->Transform()->WorldToLocal());
    EXPECT_EQ(mCamera->Transform()->Position(), mPlace);
    const int frames = FramesUntilStill(60);
    EXPECT_GE(frames, 13);
    EXPECT_LE(frames, 17);
    EXPECT_FALSE(mShake->shaking);
    EXPECT_EQ(Moved(), 0);
    EXPECT_EQ(mShake->shakeRect.x, 0);
    EXPECT_TRUE(mShake->states.IsEmpty() || !mShake->states.Contains(mCamera));
}

TEST_F(CameraShakeTest, AFullDecayEndsAfterOneCycleAndNoSpeedEndsAtOnce) {
    Shake(10, 20, 1.5f, true);
    const int frames = FramesUntilStill(60);
    // One full wave of 2π / 20 s, then the faded amplitude ends it.
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 12);
    Shake(5, 0);
    EXPECT_FALSE(mShake->shakeCount.Contains(mCamera));
    EXPECT_EQ(Moved(), 0);
    Shake(5, -3);
    EXPECT_FALSE(mShake->shaking);
}

TEST_F(CameraShakeTest, ShakesTogetherAreAveragedNotAdded) {
    // Without rotation the view moves by the mean of the shakes' offsets.
    Shake(5, 10, 0, false, {1, 1, 1}, {});
    Shake(5, 7, 0, false, {1, 1, 1}, {});
    Step(2);
    const List<Shared<ShakeState>>& states = *mShake->states.Find(mCamera);
    ASSERT_EQ(states.Count(), 2);
    const Vector3 mean = (states[0]->shakePosition + states[1]->shakePosition) / 2;
    ASSERT_GT(Vector3::Distance(states[0]->shakePosition, states[1]->shakePosition), 0.01f);
    EXPECT_NEAR(Moved(), mean.Magnitude(), 1e-4f);
    EXPECT_EQ(mShake->shakeCount.Get(mCamera), 2);
}

TEST_F(CameraShakeTest, DisablingMidShakeGivesTheViewsBack) {
    Shake(50, 5);
    Step(3);
    ASSERT_GT(Moved(), 0.01f);
    mShake->SetEnabled(false);
    EXPECT_EQ(Moved(), 0);
    EXPECT_FALSE(mShake->shaking);
    mShake->SetEnabled(true);
    Step(3);
    EXPECT_EQ(Moved(), 0);
}

}  // namespace
}  // namespace kage
