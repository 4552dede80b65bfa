// The following camera as the player sees it.
#include "camera/camera_manager.h"
#include "camera/camera_test.h"
#include "engine/core/scene_object.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/engine/render_fixture.h"

namespace kage {
namespace {

// Draws a small lit scene through the follow camera and judges the camera by the colours of single
// pixels. The constructor lays out the ground, two rows of posts and a red player with a look-at
// point, and hands them to the manager last. The test moves the player before each step and late
// update, so that the camera follows the position of the same frame.
class FollowPicture : public RenderTest {
protected:
    FollowPicture() : RenderTest(320, 240) {
        CameraParamData::mCameraParamDic.Set(CameraMode_3D, TestCameraRow());
        const auto sun = Spawn<Light>("Sun");
        sun->Transform()->SetEulerAngles({50, -30, 0});
        // Centred 0.05 below zero and 0.1 thick, so its top lies at height 0, where the player's
        // feet are.
        Block("Ground", {0, -0.05f, 0}, {40, 0.1f, 40}, {0.35f, 0.55f, 0.3f});
        for (const float z : {4.0f, 9.0f, 14.0f}) {
            Block("Post", {-3, 1, z}, {0.5f, 2, 0.5f}, {0.6f, 0.6f, 0.65f});
            Block("Post", {3, 1, z}, {0.5f, 2, 0.5f}, {0.6f, 0.6f, 0.65f});
        }
        mRole->SetTransform(mRole->Object()->Transform());
        const Ref<MeshRenderer> body = Block("Body", {}, {0.6f, 1.8f, 0.6f}, kRed);
        body->Transform()->SetParent(mRole->Object()->Transform(), false);
        // Half the body's height of 1.8, which sets its feet at the role's origin. The look-at
        // point at 1.2 then lies inside the body.
        body->Transform()->SetLocalPosition({0, 0.9f, 0});
        const Ref<SceneObject> looked = SceneObject::Create("LookAt");
        looked->Transform()->SetParent(mRole->Object()->Transform(), false);
        looked->Transform()->SetLocalPosition({0, 1.2f, 0});
        mRole->LookAtPoint = looked->Transform();
        mManager->Init(mRole, mWindowCamera, CameraMode_3D);
    }

    Ref<MeshRenderer> Block(std::string name, Vector3 centre, Vector3 size, Color color) {
        const auto block = Spawn<MeshRenderer>(std::move(name));
        block->mesh = Mesh::Cube();
        const auto material = Material::Create(BuiltInShader::Lit);
        material->SetMainColor(color);
        block->SetSharedMaterial(material);
        block->Transform()->SetPosition(centre);
        block->Transform()->SetLocalScale(size);
        return block;
    }

    // Red is more than five times green here, while the ground and the posts have no more red than
    // green, so the ratio tells the player from the rest.
    static constexpr Color kRed{0.85f, 0.15f, 0.1f};
    Ref<Camera> mWindowCamera = Spawn<Camera>("GameSceneCamera(Clone)");
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    Ref<CameraManager> mManager = Spawn<CameraManager>("Managers");
};

TEST_F(FollowPicture, ThePlayerStaysInTheMiddleAsItWalksOnAndTurns) {
    for (int frame = 0; frame < 90; ++frame) {
        // 90 frames of 0.1 make a 9 m walk, and frames 46 to 89 turn it by 44 degrees in all.
        mRole->Transform()->SetPosition(mRole->Transform()->Position() + mRole->Transform()->Forward() * 0.1f);
        if (frame > 45) mRole->Transform()->Rotate({0, 1, 0});
        Step();
        mManager->OnLateUpdate();
    }
    const Shared<Texture> picture = Shoot();
    const Color middle = picture->GetPixel(160, 120);
    // Comparing channels rather than fixed values keeps the check independent of how brightly the
    // sun lights that side.
    EXPECT_GT(middle.r, 2 * middle.g) << middle.r << " " << middle.g;
    // The camera stands back and above, so the ground fills the bottom and the player's feet are below the middle.
    const Color ground = picture->GetPixel(40, 20);
    EXPECT_GT(ground.g, ground.r);
}

}  // namespace
}  // namespace kage
