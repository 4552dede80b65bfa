// The walker with which a scene is tried without a server.
#include "scene/editor_scene_player.h"

#include <tuple>

#include "camera/camera_manager.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using EditorWalk = AppTest;

// Sets no current camera, so D is expected to move the walker straight along world x, with z
// unchanged.
TEST_F(EditorWalk, TheWalkerIsAUnitThatTheKeysMoveAcrossTheWorld) {
    const Ref<EditorScenePlayer> walker = Spawn<EditorScenePlayer>("Walker");
    const Ref<RoleObject> unit = walker->GetComponent<RoleObject>();
    ASSERT_TRUE(unit);
    // The unit sits on the walker's own scene object, so either one's transform gives the
    // position.
    EXPECT_EQ(unit->Transform(), walker->Transform());
    EXPECT_TRUE(SceneObject::Find("Main Camera")->GetComponent<Camera>());

    InputFeed::KeyDown(Key::D);
    Step(10);
    InputFeed::KeyUp(Key::D);
    // One more frame runs with the key up before the position is read.
    Step();
    const Vector3 walked = unit->Position();
    EXPECT_GT(walked.x, 1);
    EXPECT_NEAR(walked.z, 0, 1e-3);
}

// With a camera the keys turn the walker as the camera sees them, and it walks the way it faces.
TEST_F(EditorWalk, WithACameraTheWalkerWalksTheWayTheKeysTurnIt) {
    const Ref<EditorScenePlayer> walker = Spawn<EditorScenePlayer>("Walker");
    const Ref<Camera> camera = SceneObject::Find("Main Camera")->GetComponent<Camera>();
    CameraManager::Instance()->mCurrentCamera = camera;
    // The expected facing is the camera's yaw plus the key's own angle, 90 for D and 180 for S:
    // yaw 90 with S gives 270.
    for (const auto& [cameraYaw, key, facing] :
         {std::tuple(0.f, Key::D, 90.f), std::tuple(90.f, Key::D, 180.f), std::tuple(90.f, Key::S, 270.f)}) {
        camera->Transform()->SetRotation(Quaternion::Euler(0, cameraYaw, 0));
        // The walker isn't put back between cases, so the distance is measured from where the last
        // case left it.
        const Vector3 from = walker->Transform()->Position();
        InputFeed::KeyDown(key);
        Step(10);
        InputFeed::KeyUp(key);
        Step();
        EXPECT_NEAR(walker->Transform()->EulerAngles().y, facing, 0.01) << cameraYaw;
        Vector3 walked = walker->Transform()->Position() - from;
        walked.y = 0;
        const Vector3 ahead = walker->Transform()->Forward();
        // Forward scaled by the distance covered must give the same x and z; a sideways or
        // backward step of equal length would fail here.
        EXPECT_NEAR(walked.x, ahead.x * walked.Magnitude(), 1e-3) << cameraYaw;
        EXPECT_NEAR(walked.z, ahead.z * walked.Magnitude(), 1e-3) << cameraYaw;
        EXPECT_GT(walked.Magnitude(), 1) << cameraYaw;
    }
}

}  // namespace
}  // namespace kage
