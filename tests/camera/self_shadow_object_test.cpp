// A preview's own self-shadow, and the night lights.
#include "camera/self_shadow_object.h"

#include <gtest/gtest.h>

#include "camera/shadow_occlusion_dynamic.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

// Previews share one camera here but not their models' materials. Shadowed reads the keyword from
// a model's own material, so it tells which model a preview is shadowing at the moment.
class SelfShadowObjectTest : public AppTest {
protected:
    Ref<SceneObject> Model(std::string name) {
        const Ref<SceneObject> model = SceneObject::Create(std::move(name));
        const Ref<SkinnedMeshRenderer> skin = model->AddComponent<SkinnedMeshRenderer>();
        skin->mesh = Mesh::Cube();
        // A new material for each model; with a shared one, the keyword set for one role would
        // show on the other too.
        skin->SetSharedMaterial(Material::Create(BuiltInShader::Lit));
        return model;
    }
    static bool Shadowed(const Ref<SceneObject>& model) {
        return model->GetComponent<SkinnedMeshRenderer>()->SharedMaterial()->IsKeywordEnabled("SELF_SHADOW");
    }
    // The model is both the holder of the component and the role it shadows, until a test gives it
    // another role.
    Ref<SelfShadowObject> Preview(Ref<SceneObject> model) {
        const Ref<SelfShadowObject> preview = model->AddComponent<SelfShadowObject>();
        preview->cam = mPreviewCamera;
        preview->cam2 = mPreviewCamera;
        preview->role = model;
        return preview;
    }

    Ref<Camera> mPreviewCamera = [] {
        const Ref<Camera> camera = SceneObject::Create("PreviewCamera")->AddComponent<Camera>();
        camera->Transform()->SetPosition({0, 1, -4});
        return camera;
    }();
};

TEST_F(SelfShadowObjectTest, APreviewShadowsItsModelWithTheFullMapAndNeverTakesTheScenesPlace) {
    const Ref<SceneObject> model = Model("Hero");
    const Ref<SelfShadowObject> preview = Preview(model);
    Step(2);
    // A preview does not register itself as the scene's instance.
    EXPECT_FALSE(ShadowOcclusion::Instance());
    EXPECT_TRUE(Shadowed(model));
    ASSERT_TRUE(preview->selfShadowRT);
    EXPECT_EQ(preview->selfShadowRT->Width(), 1024);
    // Just the full map is made: no second self-shadow map and no occlusion map.
    EXPECT_FALSE(preview->selfShadowRT2);
    EXPECT_FALSE(preview->shadowRT);

    // The flag is followed while the preview runs: one step later the map has the other size.
    preview->rt_true_1024_false_2048 = false;
    Step();
    EXPECT_EQ(preview->selfShadowRT->Width(), 2048);
    // 8 units from the aim point, toward the preview camera.
    EXPECT_NEAR(Vector3::Distance(preview->selfShadowCameraTransform->Position(), {0, 0.8f, 0}), 8, 1e-4f);
}

TEST_F(SelfShadowObjectTest, AnotherRoleTakesTheShadowFromTheFirst) {
    const Ref<SceneObject> first = Model("First");
    const Ref<SceneObject> second = Model("Second");
    const Ref<SelfShadowObject> preview = Preview(first);
    Step(2);
    // Makes sure the keyword was on, so that its absence below means it was taken away.
    ASSERT_TRUE(Shadowed(first));
    preview->role = second;
    Step(2);
    EXPECT_FALSE(Shadowed(first));
    EXPECT_TRUE(Shadowed(second));
    EXPECT_EQ(preview->GetFollowingTarget(), second->Transform());
}

TEST_F(SelfShadowObjectTest, TwoPreviewsOnOneCameraEachKeepOneProxyAndNoCameraGivesNone) {
    Preview(Model("First"));
    Preview(Model("Second"));
    // Several steps, because a proxy added on each would only show with time: five steps would
    // leave ten, not two.
    Step(5);
    EXPECT_EQ(mPreviewCamera->Object()->GetComponents<SelfShadowObject::CameraProxy>().Count(), 2);

    const Ref<Camera> idle = SceneObject::Create("Idle")->AddComponent<Camera>();
    // A disabled camera gets no proxy, either in the preview's list or on the camera's object.
    idle->SetEnabled(false);
    const Ref<SelfShadowObject> unseen = Model("Third")->AddComponent<SelfShadowObject>();
    unseen->cam = idle;
    unseen->cam2 = idle;
    unseen->role = unseen->Object();
    Step(2);
    EXPECT_TRUE(unseen->camProxyList.IsEmpty());
    EXPECT_TRUE(idle->Object()->GetComponents<SelfShadowObject::CameraProxy>().IsEmpty());

    // Its proxies go with it.
    SceneObject::Destroy(mPreviewCamera->Object()->GetComponents<SelfShadowObject::CameraProxy>()[0]->target);
    Step();
    EXPECT_EQ(mPreviewCamera->Object()->GetComponents<SelfShadowObject::CameraProxy>().Count(), 1);
}

TEST(NightLights, TheTintGoesFromWhiteToTheColourWithTheNight) {
    const Color red = Color::Red();
    EXPECT_EQ(ShadowOcclusionDynamic::NightTint(red, 0), Color::White());
    EXPECT_EQ(ShadowOcclusionDynamic::NightTint(red, 0.5f), (Color{1, 0.5f, 0.5f, 1}));
    // A plain blend would leave 0.005 of green and blue here. The exact match shows that the tint
    // snaps to the full colour just before the night is complete.
    EXPECT_EQ(ShadowOcclusionDynamic::NightTint(red, 0.995f), red);
}

// A suite of its own, since GoogleTest does not let TEST and TEST_F share a suite name.
class NightLightTest : public AppTest {};

TEST_F(NightLightTest, OnlyNightLightsAreShownAndHidden) {
    const Ref<ShadowOcclusionDynamic> lantern = Spawn<ShadowOcclusionDynamic>("Lantern");
    lantern->nightLight = true;
    const Ref<ShadowOcclusionDynamic> sign = Spawn<ShadowOcclusionDynamic>("Sign");
    ShadowOcclusionDynamic::SetNightLightsVisible(false);
    EXPECT_FALSE(lantern->Object()->ActiveSelf());
    EXPECT_TRUE(sign->Object()->ActiveSelf());
    // The lantern is inactive by now and is still found, so hiding a light must not drop it from
    // the list.
    ShadowOcclusionDynamic::SetNightLightsVisible(true);
    EXPECT_TRUE(lantern->Object()->ActiveSelf());

    SceneObject::Destroy(sign->Object());
    Step();
    // The list is static and outlives a single test, so a destroyed object has to leave it; just
    // the lantern remains.
    EXPECT_EQ(ShadowOcclusionDynamic::allObjs.Count(), 1);
}

}  // namespace
}  // namespace kage
