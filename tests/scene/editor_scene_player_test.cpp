// The walker with which a scene is tried without a server.
#include "scene/editor_scene_player.h"

#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "support/game/app_test.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using EditorWalk = AppTest;

TEST_F(EditorWalk, TheWalkerIsAUnitThatTheKeysMoveAcrossTheWorld) {
    const Ref<EditorScenePlayer> walker = Spawn<EditorScenePlayer>("Walker");
    const Ref<RoleObject> unit = walker->GetComponent<RoleObject>();
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Transform(), walker->Transform());
    EXPECT_TRUE(SceneObject::Find("Main Camera")->GetComponent<Camera>());

    InputFeed::KeyDown(Key::D);
    Step(10);
    InputFeed::KeyUp(Key::D);
    Step();
    const Vector3 walked = unit->Position();
    EXPECT_GT(walked.x, 1);
    EXPECT_NEAR(walked.z, 0, 1e-3);
}

}  // namespace
}  // namespace kage
