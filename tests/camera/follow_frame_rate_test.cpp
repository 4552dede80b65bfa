// The follow camera as a slow client's frames move it: frames of a tenth, a seventh or a fifth of a second must leave
// it about where a fast client's frames would in the same time, with a player who runs toward it or across its view.
#include <functional>
#include <utility>

#include "camera/camera_test.h"

namespace kage {
namespace {

class CameraFrameRate : public CameraTest {
protected:
    struct Walked {
        // Over the whole run, once the first second is over, and at its end.
        float nearest;
        float steadyNearest;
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
        Walked walked{Distance(), Math::kInfinity, 0};
        for (double at = 0; at < kSeconds - 1e-6; at += frameSeconds) {
            const Ref<SceneTransform> body = mRole->Transform();
            body->SetEulerAngles({0, mCamera->Transform()->EulerAngles().y + yaw, 0});
            body->SetPosition(body->Position() + body->Forward() * (kSpeed * static_cast<float>(frameSeconds)));
            Step(1, frameSeconds);
            mManager->OnLateUpdate();
            walked.nearest = std::min(walked.nearest, Distance());
            if (at >= 1) walked.steadyNearest = std::min(walked.steadyNearest, Distance());
        }
        walked.end = Distance();
        return walked;
    }
};

TEST_F(CameraFrameRate, ARunTowardOrAcrossTheCameraLeavesItAsFarAtSlowFrameRatesAsAtThirty) {
    // The glide that a change of mode starts, as entering the village or the view button does, runs until the camera
    // is within a tenth of a unit of its place; the turn to follow after the birth glide runs for 10 s.
    const auto nearerMode = [&] {
        auto nearer = TestCameraRow();
        nearer->Offset = {0, 0, -6};
        CameraParamData::mCameraParamDic.Set(CameraMode_25, nearer);
        mManager->ChangeCameraMode(CameraMode_25, true);
    };
    // A change of mode while she faces the camera turns it round behind her as it glides.
    const auto turnedMode = [&] {
        mRole->Transform()->SetEulerAngles({0, mCamera->Transform()->EulerAngles().y + 180, 0});
        mManager->ChangeCameraMode(CameraMode_3D, true);
    };
    const std::pair<const char*, std::function<void()>> states[] = {
        {"a glide 2 m nearer", nearerMode},
        {"a glide round behind her", turnedMode},
        {"the turn to follow", [&] { mManager->SetturnToFollow(true); }},
    };
    // The near limit of the camera's row: half its distance.
    constexpr float kNearLimit = 4;
    for (const auto& [state, start] : states) {
        for (const float yaw : {180.0f, 90.0f}) {
            const Walked fast = Run(1.0 / 30, yaw, start);
            for (const double frame : {1.0 / 10, 1.0 / 7, 1.0 / 5}) {
                const Walked slow = Run(frame, yaw, start);
                const auto where = [&] { return testing::Message() << state << ", " << yaw << ", " << 1 / frame; };
                // Taken a frame at a time, a glide fell 1.3 m (10 f/s) and 2.6 m (5 f/s) further behind a run toward
                // it than at 30 f/s, and one round behind her came within 3.3 m of her at 7 f/s.
                EXPECT_GT(slow.nearest, kNearLimit) << where();
                EXPECT_NEAR(slow.steadyNearest, fast.steadyNearest, 0.4f) << where();
                EXPECT_NEAR(slow.end, fast.end, 0.4f) << where();
            }
        }
    }
}

}  // namespace
}  // namespace kage
