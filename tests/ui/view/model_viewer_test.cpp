// A panel's model preview over templates served in memory: its texture, delayed and repeated loads, framing, named
// effects, the shared cel-shading light, and drag and click.
#include "ui/view/model_viewer.h"

#include <gmock/gmock.h>

#include "camera/cel_shading_light.h"
#include "combat/arrow_aim_controller.h"
#include "combat/arrow_aim_ik.h"
#include "config/core/model_viewer_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "fx/effects_fixture.h"
#include "resources/resources_define.h"

namespace kage {
namespace {

// Loads "<id>Talk" from the NPC path. The reload test passes 7 as a type that is not known.
constexpr int kNpc = 2;

// Guard and sage have the same shape, and neither has a framing row under its plain id. That lets
// the tests set default framing against a row's, and one template against another.
class Preview : public EffectTest {
protected:
    Preview() {
        // The counter is static and shared by the previews, so a value left by another test would
        // shift the counts.
        ModelViewer::mShaderNumber = 0;
        Template(ResourcesDefine::mModelViewerCamera)->AddComponent<Camera>();
        for (const char* id : {"guard", "sage"}) {
            const Ref<SceneObject> model = Template(ResourcesDefine::GetCharacterNpcPath() + id + "Talk");
            // The node that named effects hang on: "<id>(Clone)/<id>/<id>/Fm" below the wrapper.
            model->SetName(id);
            Ref<SceneTransform> at = model->Transform();
            // The instance itself is the first level, guard(Clone). The loop adds the two levels
            // named guard below it, and Fm then hangs under the last.
            for (int i = 0; i < 2; ++i) at = SceneObject::Create(id, at)->Transform();
            SceneObject::Create("Fm", at);
        }
        Template(ResourcesDefine::GetSkillEffectPath() + "Common/glow");
        Template(ResourcesDefine::GetSkillEffectPath() + "Common/spark");
        const Shared<ModelViewerDataItem> row = MakeShared<ModelViewerDataItem>();
        row->scale = 0.5f;
        row->fieldofView = 12;
        row->layerName = "ModelView";
        row->retativepos = {0, 1, 3};
        // The key joins id and suffix, so a load of guard needs the suffix _2 to find this row.
        ModelViewerData::mModelViewerDic["guard_2"] = row;

        const Ref<SceneObject> sceneCamera = SceneObject::Create("Main Camera");
        sceneCamera->AddComponent<Camera>();
        mMainLight = SceneObject::Create("light", sceneCamera->Transform())->AddComponent<CelShadingLight>();
        mCameras->mCurrentCamera = sceneCamera->GetComponent<Camera>();
        mCanvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        mCanvas->SetWorldCamera(mCameras->mCurrentCamera);
    }
    ~Preview() override { ModelViewerData::mModelViewerDic.Clear(); }

    Ref<ModelViewer> MakeViewer(std::string name = "Image") {
        const Ref<SceneObject> image = SceneObject::Create(std::move(name), mCanvas->Transform());
        image->AddComponent<RawImage>();
        const Ref<ModelViewer> viewer = image->AddComponent<ModelViewer>();
        viewer->Initialize(64, 64, true);
        return viewer;
    }
    int Loads() const { return mShelf->loads; }

    Ref<Canvas> mCanvas;
    Ref<CelShadingLight> mMainLight;
};

TEST_F(Preview, TheTextureFollowsTheSizeAndNoneIsMadeForNoPixels) {
    const Ref<SceneObject> image = SceneObject::Create("Image", mCanvas->Transform());
    image->AddComponent<RawImage>();
    const Ref<ModelViewer> viewer = image->AddComponent<ModelViewer>();
    // A camera is made even for no pixels; the texture alone is left out.
    viewer->Initialize(0, 0, false);
    EXPECT_FALSE(viewer->mRT);
    ASSERT_TRUE(viewer->mCamera);
    viewer->Initialize(32, 16, false);
    const Shared<RenderTexture> first = viewer->mRT;
    ASSERT_TRUE(first);
    EXPECT_EQ(viewer->mCamera->targetTexture, first);
    // The same size keeps the same texture object, though the last argument differs.
    viewer->Initialize(32, 16, true);
    EXPECT_EQ(viewer->mRT, first);
    viewer->Initialize(0, 16, true);
    EXPECT_FALSE(viewer->mRT) << "a size of 0 lets the old texture go and binds none";
    EXPECT_FALSE(viewer->mCamera->targetTexture);
}

TEST_F(Preview, OnlyTheLastDelayedLoadRunsAndTheSameTemplateIsReloadedOnlyForAnotherWeapon) {
    const Ref<ModelViewer> viewer = MakeViewer();
    // Sage is asked for at 0 s and guard at 0.1 s. At 0.25 s, 0.15 s after the second call,
    // nothing is shown; at 0.35 s guard is. The wait therefore lies between 0.15 and 0.25 s,
    // counted from the last call.
    viewer->LoadModel("sage", kNpc, {}, true, 0, "", "", 1, -1, -1);
    StepSeconds(0.1);
    viewer->LoadModel("guard", kNpc, {}, true, 0, "", "", 1, -1, -1);
    StepSeconds(0.15);
    EXPECT_FALSE(viewer->mClone) << "the second call started the wait again";
    StepSeconds(0.1);
    ASSERT_TRUE(viewer->mClone);
    EXPECT_EQ(viewer->mClone->Name(), "guard(Model)");

    const Ref<SceneObject> shown = viewer->mClone;
    viewer->LoadModel("guard", kNpc, {}, false, 0, "", "", 1, -1, -1);
    EXPECT_EQ(viewer->mClone, shown) << "the same template is only shown again";
    // Weapon 0 counts as no weapon, the same as -1, so nothing is reloaded.
    viewer->LoadModel("guard", kNpc, {}, false, 0, "", "", 1, 0, -1);
    EXPECT_EQ(viewer->mClone, shown);
    viewer->LoadModel("guard", kNpc, {}, false, 0, "", "", 1, 5, -1);
    EXPECT_NE(viewer->mClone, shown) << "another weapon reloads it";
    const Ref<SceneObject> armed = viewer->mClone;
    viewer->LoadModel("guard", kNpc, {}, false, 0, "", "", 1, 5, -1);
    EXPECT_EQ(viewer->mClone, armed);
    viewer->LoadModel("guard", 7, {}, false, 0, "", "", 1, -1, -1);
    EXPECT_EQ(viewer->mClone, armed) << "an unknown model type changes nothing";
}

TEST_F(Preview, ASuffixFramesByItsOwnRowAndAModelWithoutOneKeepsToThePreviewLayer) {
    const Ref<ModelViewer> viewer = MakeViewer();
    // The suffix goes into the row's key and the clone's name, but not into the template, which is
    // still guardTalk.
    viewer->LoadSuffixModel("guard", "_2", kNpc, {100, 0, 0}, false, 0, "", "", 1, -1, -1);
    ASSERT_TRUE(viewer->mClone);
    EXPECT_EQ(viewer->mClone->Name(), "guard_2(Model)");
    EXPECT_EQ(viewer->mClone->Transform()->LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(viewer->mCameraObj->Transform()->LocalPosition(), (Vector3{0, 1, 3}));
    // The row's field of view of 12 is used as the orthographic size.
    EXPECT_FLOAT_EQ(viewer->mCamera->orthographicSize, 12);
    EXPECT_EQ(viewer->mClone->Transform()->Position(), (Vector3{100, 0, 0}));

    // Sage has no row, so the camera must go from the last row's {0, 1, 3} to its default place.
    // Its mask must hold the one bit of the preview layer: layer 9, say, would give 1 << 9 = 512.
    viewer->LoadModel("sage", kNpc, {}, false, 0, "", "", 1, -1, -1);
    const int layer = Layers::Find("ModelView");
    EXPECT_EQ(viewer->mClone->Layer(), layer);
    EXPECT_EQ(viewer->mModelTrans->Object()->Layer(), layer) << "the game camera must not draw it in the world";
    EXPECT_EQ(viewer->mCamera->cullingMask, 1 << layer);
    EXPECT_EQ(viewer->mCameraObj->Transform()->LocalPosition(), (Vector3{0, 0.5f, 1}));
}

TEST_F(Preview, ANamedEffectReplacesTheLastAndGoesWithThePreview) {
    const Ref<ModelViewer> viewer = MakeViewer();
    viewer->LoadEffectModel("guard", "glow", kNpc, {}, false, 0, "", "", 1);
    // The same model with another effect: the first must be gone after a step, leaving a single
    // child under Fm.
    viewer->LoadEffectModel("guard", "spark", kNpc, {}, false, 0, "", "", 1);
    Step();
    ASSERT_TRUE(viewer->mEffect);
    const Ref<SceneTransform> fm = viewer->mEffect->Transform()->Parent();
    ASSERT_TRUE(fm);
    EXPECT_EQ(fm->Object()->Name(), "Fm");
    EXPECT_EQ(fm->ChildCount(), 1) << "one instance, of the second effect";

    viewer->LoadEffectModel("sage", "glow", kNpc, {}, false, 0, "", "", 1);
    // Taken off the model, the effect is no longer destroyed along with its parents, so the
    // preview has to destroy it itself. The Ref is copied because the viewer goes away.
    viewer->mEffect->Transform()->SetParent(nullptr);
    const Ref<SceneObject> loose = viewer->mEffect;
    SceneObject::Destroy(viewer->Object());
    Step();
    EXPECT_FALSE(loose) << "an effect at the scene root goes with its preview";
}

TEST_F(Preview, PreviewsShareTheLightAndGiveTheScenesBack) {
    const Ref<ModelViewer> first = MakeViewer("A");
    const Ref<ModelViewer> second = MakeViewer("B");
    first->LoadModel("guard", kNpc, {}, false, 0, "", "", 1, -1, -1);
    // A preview counts once however often it is shown. The count stays at 1 here, reaches 2 with
    // the second preview, falls to 1 when the first hides and to 0 when the second is destroyed.
    // The scene's light returns at 0 and not before.
    first->ShowModel();
    first->LoadModel("guard", kNpc, {}, false, 0, "", "", 1, -1, -1);
    EXPECT_EQ(ModelViewer::mShaderNumber, 1) << "showing again does not count again";
    second->LoadModel("sage", kNpc, {}, false, 0, "", "", 1, -1, -1);
    EXPECT_EQ(ModelViewer::mShaderNumber, 2);
    EXPECT_EQ(CelShadingLight::activeLight, second->celShadingLight);
    first->HideModel();
    EXPECT_EQ(ModelViewer::mShaderNumber, 1);
    EXPECT_NE(CelShadingLight::activeLight, mMainLight);
    second->DestroyModel();
    EXPECT_EQ(ModelViewer::mShaderNumber, 0);
    EXPECT_EQ(CelShadingLight::activeLight, mMainLight);

    // The first preview was hidden and not destroyed, so the missing camera is what keeps the
    // count at 0.
    mCanvas->SetWorldCamera(nullptr);
    first->ShowModel();
    EXPECT_EQ(ModelViewer::mShaderNumber, 0) << "without the canvas's camera the lights are left alone";
}

TEST_F(Preview, DraggingTurnsTheModelAndAClickAfterADragIsNoClick) {
    const Ref<ModelViewer> viewer = MakeViewer();
    int clicks = 0;
    viewer->onClick = Action([&clicks] { ++clicks; });
    PointerEvent event;
    event.delta = {30, 0};
    // No model is loaded yet, so this drag must leave no trace. One drag of 30 turns the model by
    // -30 degrees, which reads as 330; had the first been kept as well, the angle would be 300.
    viewer->OnDrag(event);
    viewer->LoadModel("guard", kNpc, {}, false, 0, "", "", 1, -1, -1);
    viewer->OnDrag(event);
    EXPECT_NEAR(viewer->mModelTrans->LocalEulerAngles().y, 330, 0.01);
    // A click event that still carries the drag flag is ignored, so two clicks count as one.
    event.dragging = true;
    viewer->OnPointerClick(event);
    event.dragging = false;
    viewer->OnPointerClick(event);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Preview, APreviewModelDoesNotCarryTheUnitsAimingComponents) {
    const Ref<SceneObject> archer = Template(ResourcesDefine::GetCharacterNpcPath() + "archerTalk");
    // Both components come with the template and must be gone as soon as LoadModel returns, as no
    // step follows.
    archer->AddComponent<ArrowAIMIK>();
    archer->AddComponent<ArrowAimController>();
    const Ref<ModelViewer> viewer = MakeViewer();
    viewer->LoadModel("archer", kNpc, {}, false, 0, "", "", 1, -1, -1);
    ASSERT_TRUE(viewer->mModelTrans);
    EXPECT_FALSE(viewer->mModelTrans->Object()->GetComponent<ArrowAIMIK>());
    EXPECT_FALSE(viewer->mModelTrans->Object()->GetComponent<ArrowAimController>());
}

}  // namespace
}  // namespace kage
