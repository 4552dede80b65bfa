// The player's body faded while the follow camera stands close behind him.
#include "camera/body_near_camera.h"

#include <limits>
#include <string>
#include <utility>

#include "camera/camera_test.h"
#include "engine/core/scene_object.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/shader_values.h"

namespace kage {
namespace {

constexpr float kFar = std::numeric_limits<float>::infinity();

TEST(BodyFadeAt, WholeInTheOpenFadingAsTheCameraComesInAndFadedWhereHeFillsThePicture) {
    // Metres off the followed point and the share of his body drawn there.
    const std::pair<float, float> table[] = {
        {kFar, 1},          {8, 1},           {3.6f, 1},       {3, 1},        {2.75f, 0.65f},
        {2.5f, 0.3f},       {2, 0.2417f},     {1.5f, 0.1833f}, {1.3f, 0.16f}, {1, 0.125f},
        {0.875f, 0.09375f}, {0.75f, 0.0625f}, {0, 0.0625f},
    };
    for (const auto& [distance, share] : table) EXPECT_NEAR(BodyFadeAt(distance), share, 1e-3f) << distance;
}

TEST(EaseBodyFade, FadesTheWholeWayInAnEighthOfASecondComesBackInAQuarterAndStopsAtTheGoal) {
    EXPECT_FLOAT_EQ(EaseBodyFade(1, kBodyFaded, 0.125f), kBodyFaded);
    EXPECT_FLOAT_EQ(EaseBodyFade(1, kBodyFaded, 1), kBodyFaded);
    EXPECT_NEAR(EaseBodyFade(1, kBodyFaded, 0.0625f), 0.65f, 1e-5f);
    EXPECT_NEAR(EaseBodyFade(kBodyFaded, 1, 0.125f), 0.65f, 1e-5f);
    EXPECT_FLOAT_EQ(EaseBodyFade(kBodyFaded, 1, 0.25f), 1);
    EXPECT_FLOAT_EQ(EaseBodyFade(0.5f, 0.5f, 0.1f), 0.5f);
    EXPECT_FLOAT_EQ(EaseBodyFade(0.5f, 1, 0), 0.5f);
}

// A skinned body with a sheath on its back and a glow and sparks about it, the sparks of a blade's enchantment at a
// point at the model's root, and a round shadow there.
class BodyNearCameraTest : public CameraTest {
protected:
    BodyNearCameraTest() {
        const Ref<SceneObject> model = Part(mRole->Object(), "Model");
        mRole->ModelObject = model;
        const Ref<SceneObject> spine = Part(Part(model, "Bip001"), "Spine");
        mBody = Skin(model, "Body");
        mSheath = Part(spine, "Sheath")->AddComponent<MeshRenderer>();
        mSheath->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
        mRound = Part(model, "CircleShadow")->AddComponent<MeshRenderer>();
        mRound->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
        mGlow = Part(spine, "Glow")->AddComponent<MeshRenderer>();
        mGlow->SetSharedMaterial(Material::Create(BuiltInShader::Particles));
        mSparks = Part(spine, "Sparks")->AddComponent<ParticleRenderer>();
        mSparks->SetSharedMaterial(Material::Create(BuiltInShader::Particles));
        mEnchant = Part(Part(model, "WQ_2"), "E_Enchant_Blade")->AddComponent<ParticleRenderer>();
        mEnchant->SetSharedMaterial(Material::Create(BuiltInShader::Particles));
    }

    static Ref<SceneObject> Part(const Ref<SceneObject>& parent, const std::string& name) {
        const Ref<SceneObject> part = SceneObject::Create(name);
        part->Transform()->SetParent(parent->Transform());
        return part;
    }

    Ref<SkinnedMeshRenderer> Skin(const Ref<SceneObject>& model, const std::string& name) {
        const Ref<SkinnedMeshRenderer> skin = Part(model, name)->AddComponent<SkinnedMeshRenderer>();
        skin->SetSharedMaterial(Material::Create(BuiltInShader::Lit));
        skin->rootBone = model->Transform()->Find("Bip001");
        return skin;
    }

    // The share of the body drawn, the effects on him faded by as much, and the round shadow drawn whole.
    void ExpectFade(float fade) const {
        for (const Renderer* part :
             {static_cast<const Renderer*>(mBody.Get()), static_cast<const Renderer*>(mSheath.Get()),
              static_cast<const Renderer*>(mGlow.Get()), static_cast<const Renderer*>(mSparks.Get()),
              static_cast<const Renderer*>(mEnchant.Get())}) {
            EXPECT_NEAR(Fade(*part), fade, 1e-4f) << part->Object()->Name();
        }
        EXPECT_FALSE(mRound->GetPropertyBlock().HasProperty("_Fade") && Fade(*mRound) < 1);
    }

    // A share below 1 turns on the keyword under which the shaders test their pixels against the pattern.
    static float Fade(const Renderer& renderer) {
        const ShaderValues block = renderer.GetPropertyBlock();
        const float fade = block.HasProperty("_Fade") ? block.GetFloat("_Fade") : 1;
        EXPECT_EQ(block.IsKeywordEnabled("FADE"), fade < 1) << renderer.Object()->Name();
        return fade;
    }

    Ref<SkinnedMeshRenderer> mBody;
    Ref<MeshRenderer> mSheath, mRound, mGlow;
    Ref<ParticleRenderer> mSparks, mEnchant;
};

TEST_F(BodyNearCameraTest, HoweverNearTheCameraTheBodyIsDrawnFadedNeverCutOut) {
    // With the lens in his back, his body's meshes fade to their least share and stay drawn, so that he still sees
    // where he stands; new clothes fade from the next frame on.
    BodyNearCamera near;
    for (const auto& [distance, fade] : {std::pair{kBodyFadedWithin, kBodyFaded}, std::pair{0.2f, kBodyFadedNearest}}) {
        near.Update(mRole, distance, 1);
        ExpectFade(fade);
    }
    const Ref<SkinnedMeshRenderer> coat = Skin(mRole->ModelObject, "Coat");
    near.Update(mRole, 0.2f, 0.05f);
    EXPECT_NEAR(Fade(*coat), kBodyFadedNearest, 1e-4f);
}

TEST_F(BodyNearCameraTest, TheBodyFadesAsTheCameraComesInEasedAndComesBackWhole) {
    BodyNearCamera near;
    near.Update(mRole, 8, 0.1f);
    ExpectFade(1);
    // A wall pulls the camera in to 2 m at once: the body eases toward its share there over a few frames.
    near.Update(mRole, 2, 0.05f);
    EXPECT_NEAR(near.Fade(), 1 - 0.05f * kBodyFadeOutRate * (1 - kBodyFaded), 1e-4f);
    ExpectFade(near.Fade());
    for (int frame = 0; frame < 10; ++frame) near.Update(mRole, 2, 0.05f);
    EXPECT_NEAR(near.Fade(), BodyFadeAt(2), 1e-4f);
    ExpectFade(BodyFadeAt(2));

    // A flash that sets the meshes' values afresh leaves them whole for a frame at most.
    mBody->SetPropertyBlock(ShaderValues());
    near.Update(mRole, 2, 0.05f);
    ExpectFade(BodyFadeAt(2));

    // A camera that frames him close up fades nothing.
    for (int frame = 0; frame < 10; ++frame) near.Update(mRole, 2, 0.05f, true);
    ExpectFade(1);

    // A camera that no longer follows shows him whole at once, and so does a new unit the one before.
    for (int frame = 0; frame < 10; ++frame) near.Update(mRole, 1.6f, 0.05f);
    ExpectFade(BodyFadeAt(1.6f));
    near.Update(mRole, kFar, 0.05f);
    ExpectFade(1);
    for (int frame = 0; frame < 10; ++frame) near.Update(mRole, 1.6f, 0.05f);
    near.Update(Spawn<RoleObject>("Other"), 1.6f, 0.05f);
    ExpectFade(1);
}

TEST_F(BodyNearCameraTest, AnotherUnitShowsTheOneBeforeAndAGoneUnitIsLeftAlone) {
    BodyNearCamera near;
    near.Update(mRole, 1.0f, 1);
    const Ref<RoleObject> other = Spawn<RoleObject>("Other");
    near.Update(other, 1.0f, 1);
    ExpectFade(1);
    near.Update(nullptr, 1.0f, 1);
    EXPECT_FLOAT_EQ(near.Fade(), 1);
}

TEST_F(BodyNearCameraTest, TheFollowFadesHimCloseBehindHimAndAHeldCameraOrAnAnimationShowsHimWhole) {
    Frame();
    ExpectFade(1);

    // Where a wall brings the camera in, as the follow leaves it, a metre off the look-at point.
    const auto standNear = [&] {
        for (int frame = 0; frame < 15; ++frame) {
            Step();
            mCamera->Transform()->SetPosition(Looked() + Vector3{0, 0, -1});
            mManager->OnLateUpdate();
        }
    };
    mManager->StopFollow(true);
    standNear();
    EXPECT_FLOAT_EQ(mManager->BodyFade(), 1) << "a held camera frames him as it means to";
    mManager->StopFollow(false);
    mManager->mbLookAtTarget = false;
    mManager->SetIsCameraAnimation(true);
    standNear();
    EXPECT_FLOAT_EQ(mManager->BodyFade(), 1);
}

}  // namespace
}  // namespace kage
