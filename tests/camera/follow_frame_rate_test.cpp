// The follow camera as a slow client's frames move it: frames of a tenth or a fifth of a second must leave it about
// where a fast client's frames would in the same time, with a player who runs toward it or across its view.
#include <functional>
#include <utility>

#include "camera/camera_test.h"

namespace kage {
namespace {

class CameraFrameRate : public CameraTest {
protected:
    struct Walked {
        float nearest;
        float end;
    };

    // The player runs at 3 m/s for 4 s at `yaw` degrees from the camera's facing, as the keys run her: 180 is toward
    // the lens, 90 across the view. The camera starts in its place 8 m behind her, and `start` sets up its state.
    Walked Run(double frameSeconds, float yaw, const std::function<void()>& start) {
        constexpr float kSpeed = 3;
        constexpr double kSeconds = 4;
        mRole->Transform()->SetPosition(Vector3::Zero());
        mRole->Transform()->SetEulerAngles(Vector3::Zero());
        mManager->Init(mRole, mCamera, CameraMode_3D);
        start();
        float nearest = Distance();
        for (double at = 0; at < kSeconds - 1e-6; at += frameSeconds) {
            const Ref<SceneTransform> body = mRole->Transform();
            body->SetEulerAngles({0, mCamera->Transform()->EulerAngles().y + yaw, 0});
            body->SetPosition(body->Position() + body->Forward() * (kSpeed * static_cast<float>(frameSeconds)));
            Step(1, frameSeconds);
            mManager->OnLateUpdate();
            nearest = std::min(nearest, Distance());
        }
        return {nearest, Distance()};
    }
};

TEST_F(CameraFrameRate, ARunTowardOrAcrossTheCameraLeavesItAsFarAtTenOrFiveFramesASecondAsAtThirty) {
    // The glide that a change of mode starts, here 2 m nearer, runs until the camera is within a tenth of a unit of
    // its place; the turn to follow after the birth glide runs for 10 s.
    const std::pair<const char*, std::function<void()>> states[] = {
        {"the glide after a change of mode",
         [&] {
             auto nearer = TestCameraRow();
             nearer->Offset = {0, 0, -6};
             CameraParamData::mCameraParamDic.Set(CameraMode_25, nearer);
             mManager->ChangeCameraMode(CameraMode_25, true);
         }},
        {"the turn to follow", [&] { mManager->SetturnToFollow(true); }},
    };
    for (const auto& [state, start] : states) {
        for (const float yaw : {180.0f, 90.0f}) {
            const Walked fast = Run(1.0 / 30, yaw, start);
            for (const double frame : {1.0 / 10, 1.0 / 5}) {
                const Walked slow = Run(frame, yaw, start);
                // Taken a frame at a time, the camera fell 1.3 m (10 fps) and 2.6 m (5 fps) further behind a run
                // toward it than at 30 fps; the glide's end within a tenth of a unit still leaves a third of a metre.
                EXPECT_NEAR(slow.nearest, fast.nearest, 0.4f) << state << ", " << yaw << ", " << 1 / frame << " fps";
                EXPECT_NEAR(slow.end, fast.end, 0.4f) << state << ", " << yaw << ", " << 1 / frame << " fps";
            }
        }
    }
}

}  // namespace
}  // namespace kage
