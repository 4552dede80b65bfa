// The occlusion maps and the followed unit's self-shadow, as globals, keywords and the hidden cameras' places.
#include "camera/shadow_occlusion.h"

#include <gtest/gtest.h>

#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "scene/day_night.h"
#include "support/game/app_test.h"
#include "support/game/sample_shaders.h"

namespace kage {
namespace {

// Occlusion puts the component on the tagged scene camera and prepares one model by hand. After a
// Step the tests read the outcome from the model's material, the shader globals and the hidden
// cameras' transforms. The model's root carries no renderer; the skin sits on a child, so
// preparing the model has to reach down to it.
class ShadowOcclusionTest : public AppTest {
protected:
    ShadowOcclusionTest() {
        mCamera->Object()->SetTag("MainCamera");
        mModel->Transform()->SetPosition({0, 0, 0});
        mSkin->mesh = Mesh::Cube();
        mSkin->SetSharedMaterial(Material::Create(BuiltInShader::Lit));
    }

    // On the scene camera, `distance` units behind the followed model.
    Ref<ShadowOcclusion> Occlusion(float distance, bool occlusion = true) {
        mCamera->Transform()->SetPosition({0, 0, -distance});
        const Ref<SceneObject> holder = mCamera->Object();
        const Ref<ShadowOcclusion> shadows = holder->AddComponent<ShadowOcclusion>();
        // Set before the materials are prepared: with it on they get the CLEARLY keyword, with it
        // off they do not.
        shadows->occlusionEnabled = occlusion;
        shadows->SetSelfShadow(true);
        shadows->SetMaterialData(mModel, true, true);
        shadows->SetFollowingTarget(mModel->Transform());
        return shadows;
    }

    Shared<Material> Skin() const { return mSkin->SharedMaterial(); }
    // Gives 0 both when the keyword is off and when no map is bound, so 0 means that the model
    // shows no self-shadow.
    int SelfShadowMapSize() const {
        const Shared<Texture> map = Skin()->GetTexture("_SelfShadowRT");
        return Skin()->IsKeywordEnabled(ShadowOcclusion::KEYWORD_SELF_SHADOW) && map ? map->Width() : 0;
    }

    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera");
    Ref<SceneObject> mModel = SceneObject::Create("Model");
    // Declared after mModel because its initialiser hangs the body under it, and members are
    // initialised in the order of their declaration.
    Ref<SkinnedMeshRenderer> mSkin =
        SceneObject::Create("Body", mModel->Transform())->AddComponent<SkinnedMeshRenderer>();
};

TEST_F(ShadowOcclusionTest, ASecondInstanceGoesAndLeavesTheFirstAndItsUnitsAlone) {
    const Ref<ShadowOcclusion> first = Occlusion(5);
    EXPECT_EQ(ShadowOcclusion::Instance(), first);
    EXPECT_TRUE(Skin()->IsKeywordEnabled(ShadowOcclusion::KEYWORD_CLEARLY));
    // The settings that every scene gets.
    EXPECT_EQ(first->lightSourceNear, 30);
    EXPECT_EQ(first->outlineCenterOffset, (Vector2{23, 23}));
    EXPECT_EQ(first->shadowLayers, 1 << Layers::kInvisible);

    const Ref<ShadowOcclusion> second = Spawn<ShadowOcclusion>("Other");
    Step();
    // A Ref to a destroyed component reads as false, which is how the duplicate's going is seen.
    EXPECT_FALSE(second);
    EXPECT_EQ(ShadowOcclusion::Instance(), first);
    // The duplicate's going must not undo the materials that the first one prepared.
    EXPECT_TRUE(Skin()->IsKeywordEnabled(ShadowOcclusion::KEYWORD_CLEARLY));

    first->Destroy();
    // The instance is given up at once, without a step in between.
    EXPECT_FALSE(ShadowOcclusion::Instance());
}

TEST_F(ShadowOcclusionTest, TheSelfShadowMapShrinksWithTheCamerasDistanceAndEndsBeyondIt) {
    const Ref<ShadowOcclusion> shadows = Occlusion(5.8f);
    const auto sizeAt = [&](float distance) {
        mCamera->Transform()->SetPosition({0, 0, -distance});
        Step();
        return SelfShadowMapSize();
    };
    // The distances stand in pairs around each border: the map halves between 5.8 and 6.0, halves
    // again between 7.3 and 7.5, and is gone between 9.3 and 9.5.
    const struct {
        float distance;
        int size;
    } cases[] = {{5.8f, 1024}, {6.0f, 512}, {7.3f, 512}, {7.5f, 256}, {9.3f, 256}, {9.5f, 0}};
    // One instance goes through the cases in turn, so each change of size also tests the replacing
    // of the map before it.
    for (const auto& [distance, size] : cases) EXPECT_EQ(sizeAt(distance), size) << distance;

    EXPECT_EQ(Skin()->GetFloat("_SelfShadowFarClipPlane"), 30);
    EXPECT_EQ(shadows->selfShadowCB->Name(), "SelfShadowCB");
}

TEST_F(ShadowOcclusionTest, TurningSelfShadowOffDropsItsMapsAndItsKeyword) {
    const Ref<ShadowOcclusion> shadows = Occlusion(5);
    Step();
    // Shows that the shadow was running, so that the empty maps below come from the switch.
    ASSERT_EQ(SelfShadowMapSize(), 1024);
    shadows->SetSelfShadow(false);
    Step();
    EXPECT_FALSE(shadows->selfShadowRT);
    EXPECT_FALSE(shadows->selfShadowRT3);
    EXPECT_FALSE(Skin()->IsKeywordEnabled(ShadowOcclusion::KEYWORD_SELF_SHADOW));
}

TEST_F(ShadowOcclusionTest, WithoutOcclusionNoMapIsPublishedButTheSelfShadowStillRuns) {
    // Black serves as a marker: had the occlusion published its own tint, this value would have
    // been overwritten.
    Shader::Globals()->SetColor("_ShadowOcclusionColor", Color::Black());
    Occlusion(5, false);
    Step();
    EXPECT_FALSE(Skin()->IsKeywordEnabled(ShadowOcclusion::KEYWORD_CLEARLY));
    EXPECT_EQ(Shader::Globals()->GetColor("_ShadowOcclusionColor"), Color::Black());
    // With no occlusion map published, the global reads as the plain white texture.
    EXPECT_EQ(Shader::Globals()->GetTexture("_ShadowOcclusionRT").Get(), Texture::White().Get());
    EXPECT_EQ(SelfShadowMapSize(), 1024);
}

TEST_F(ShadowOcclusionTest, TheTintFollowsTheNightAndTheMapsArePublished) {
    const Ref<DayNight> dayNight = Spawn<DayNight>("DayNight");
    dayNight->nightShadowOcclusionColor = {0.1f, 0.1f, 0.3f, 1};
    const Ref<ShadowOcclusion> shadows = Occlusion(5);
    const auto tintAt = [&](float blend) {
        dayNight->blend = blend;
        Step();
        return Shader::Globals()->GetColor("_ShadowOcclusionColor");
    };
    EXPECT_EQ(tintAt(0), shadows->shadowColor);
    // Halfway between the day's 0.5 grey and the night's colour: (0.5 + 0.1) / 2 = 0.3 for red and
    // green, (0.5 + 0.3) / 2 = 0.4 for blue.
    EXPECT_EQ(tintAt(0.5f), (Color{0.3f, 0.3f, 0.4f, 1}));
    // Snaps to the night's colour near the end; a plain blend would still give about 0.102 for
    // red.
    EXPECT_EQ(tintAt(0.995f), dayNight->nightShadowOcclusionColor);
    EXPECT_EQ(Shader::Globals()->GetTexture("_ShadowOcclusionRT").Get(), shadows->shadowRT.Get());
    // Width and height, then the size of one texel in each direction.
    EXPECT_EQ(Shader::Globals()->GetVector("_ShadowOcclusionRTSize"), (Vector4{256, 256, 1 / 256.0f, 1 / 256.0f}));
}

// Where nothing casts into the maps, they hold the same from frame to frame, and each is blurred once; a caster in
// them blurs them again, and so does its going.
TEST_F(ShadowOcclusionTest, AMapWithNothingCastInItIsBlurredOnceUntilACasterComesOrGoes) {
    RegisterSampleShaders();
    const Ref<ShadowOcclusion> shadows = Occlusion(5);
    // Steps once and returns how often each blurred map has changed so far, so two equal results
    // mean that neither was blurred in between.
    const auto blurs = [&] {
        Step();
        return std::pair(shadows->shadowBlurRT->Changes(), shadows->shadowOutlineBlurRT->Changes());
    };
    const auto caster = SceneObject::Create("Wall")->AddComponent<MeshRenderer>();
    caster->mesh = Mesh::Cube();
    caster->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
    // The layer that shadowLayers selects; on another one the wall would not be cast into the
    // maps.
    caster->Object()->SetLayer(Layers::kInvisible);
    caster->SetEnabled(false);
    // The first blur of the empty maps is let through here, so that the two results compared next
    // come from settled maps.
    blurs();
    auto last = blurs();
    EXPECT_EQ(blurs(), last);
    // The order matters: the wall comes first, and its going is then measured against the maps
    // that still held it.
    for (const bool casts : {true, false}) {
        caster->SetEnabled(casts);
        const auto now = blurs();
        EXPECT_NE(now.first, last.first) << casts;
        EXPECT_NE(now.second, last.second) << casts;
        last = blurs();
        // With the wall in the maps each further step blurs them again, so the counts move on.
        // Once it is gone, the one blur that cleared it is the last and the counts stand still.
        EXPECT_EQ(last == now, !casts) << casts;
    }
}

TEST_F(ShadowOcclusionTest, TheOutlineCameraStandsAheadOfTheCloseOneByItsOffset) {
    const Ref<ShadowOcclusion> shadows = Occlusion(5);
    // Unrotated, the camera looks along +z, so the offset of 23 ahead shows up in z alone.
    mCamera->Transform()->SetRotation({});
    Step();
    const Vector3 close = shadows->shadowCameraTransform->Position();
    const Vector3 outline = shadows->outlineShadowCameraTransform->Position();
    EXPECT_EQ(outline - close, (Vector3{0, 0, 23}));
    // 105 units back along the light from the aim point.
    EXPECT_EQ(close, (Vector3{0, 0.8f, 0} - Vector3{-1, -1, -1}.Normalized() * 105));
    EXPECT_EQ(shadows->shadowCameraTransform->Forward(), (Vector3{-1, -1, -1}.Normalized()));
}

TEST_F(ShadowOcclusionTest, TheSelfShadowCameraTrailsTheMainCameraAtEightUnits) {
    const Vector3 place = ShadowOcclusion::CalcSelfShadowCameraPos({0, 2, -10}, {1, 0, 0}, {0, 0.8f, 0}, {}, 1, 1);
    EXPECT_NEAR(Vector3::Distance(place, {0, 0.8f, 0}), 8, 1e-4f);
    const Vector3 way = (place - Vector3{0, 0.8f, 0}).Normalized();
    // The way rises 0.9 for each 1 it runs level: 0.9 / 1.345 is about 0.669, or some 5.35 of the
    // 8 units. The main camera's own height does not enter into it.
    EXPECT_NEAR(way.y, 0.9f / std::sqrt(1 + 0.81f), 1e-4f);
    // To the right, along the given side vector, and behind the aim point, on the main camera's
    // side.
    EXPECT_GT(way.x, 0);
    EXPECT_LT(way.z, 0);
}

TEST_F(ShadowOcclusionTest, TheCombinedMeshJoinsTheMarkedRootsMeshesInTheWorld) {
    const Ref<ShadowOcclusion> shadows = Occlusion(5);
    const Ref<SceneObject> root = SceneObject::Create("Walls");
    // This component marks the root whose children's meshes are joined.
    root->AddComponent<ShadowOcclusionDummyRoot>();
    const Shared<Mesh> quad = Mesh::Quad();
    for (const float x : {0.0f, 10.0f}) {
        const Ref<SceneObject> wall = SceneObject::Create("Wall", root->Transform());
        wall->Transform()->SetPosition({x, 0, 0});
        wall->AddComponent<MeshRenderer>()->mesh = quad;
    }
    shadows->SetupShadowOcclusionCombinedMesh();
    const Shared<Mesh> combined = shadows->shadowOcclusionCombinedMesh;
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->name, "ShadowOcclusionCombinedMesh");
    const int count = static_cast<int>(quad->vertices.Count());
    ASSERT_EQ(combined->vertices.Count(), 2 * count);
    // The second wall's vertices follow the first's, and its shift of 10 is baked into them, so
    // the combined mesh needs no transform of its own.
    EXPECT_EQ(combined->vertices[count], (quad->vertices[0] + Vector3{10, 0, 0}));
    ASSERT_EQ(combined->subMeshes.Count(), 1);
    const List<uint32_t>& indices = combined->subMeshes[0].indices;
    const List<uint32_t>& own = quad->subMeshes[0].indices;
    ASSERT_EQ(indices.Count(), 2 * own.Count());
    // Indices count from the start of the joined vertices, so the second wall's are raised by the
    // first's vertex count; unraised, they would draw the first wall twice.
    EXPECT_EQ(indices[own.Count()], own[0] + count);

    // Built once.
    shadows->SetupShadowOcclusionCombinedMesh();
    EXPECT_EQ(shadows->shadowOcclusionCombinedMesh.Get(), combined.Get());
    // A second build that appended to the same mesh would show here as 4 * count.
    EXPECT_EQ(combined->vertices.Count(), 2 * count);
}

}  // namespace
}  // namespace kage
