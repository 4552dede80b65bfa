// The preview inside a fixed set: its set and camera, weapon templates, enchant materials against effects, the light
// flag, the self shadow and a repeated set-up.
#include "ui/view/model_viewer_static.h"

#include <gmock/gmock.h>

#include "camera/cel_shading_light.h"
#include "camera/self_shadow_object.h"
#include "combat/arrow_aim_controller.h"
#include "combat/arrow_aim_ik.h"
#include "config/core/model_viewer_data.h"
#include "config/items/equipment_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "fx/effects_fixture.h"
#include "resources/resources_define.h"

namespace kage {
namespace {

// Type 2 loads "<id>Talk" from the NPC path and type 4 the bare id from the weapon path, which is
// how the templates below are registered.
constexpr int kNpc = 2;
constexpr int kWeapon = 4;

// The constructor ends with InitializeStatic, so each test starts with the set standing. Tables,
// templates, the scene's camera with its light and the canvas are made before that call.
class StaticPreview : public EffectTest {
protected:
    StaticPreview() {
        const Shared<ModelStaticDataItem> set = MakeShared<ModelStaticDataItem>();
        // The key is "stage" and the name "Stage": the row is found by the first and the clone is
        // called by the second.
        set->name = "Stage";
        set->layerName = "ModelView";
        set->cameraPos = {0, 1, 4};
        set->cameraScale = Vector3::One();
        ModelViewerData::mModelStaticDic["stage"] = set;
        const Shared<ModelViewerDataItem> framing = MakeShared<ModelViewerDataItem>();
        // Guard alone has a framing row; plain, sword and archer load unframed.
        framing->scale = 2;
        ModelViewerData::mModelViewerDic["guard"] = framing;
        // "guard(Clone)/guard/guard" carries a renderer and the "Fm" node.
        const Ref<SceneObject> guard = Template(ResourcesDefine::GetCharacterNpcPath() + "guardTalk");
        // The lookup path keeps the Talk ending, but the instance is named after the object and
        // becomes guard(Clone), the first part of the path that GuardMaterial walks.
        guard->SetName("guard");
        Ref<SceneTransform> at = guard->Transform();
        for (int i = 0; i < 2; ++i) at = SceneObject::Create("guard", at)->Transform();
        at->Object()->AddComponent<MeshRenderer>();
        SceneObject::Create("Fm", at);
        Template(ResourcesDefine::GetCharacterWeaponPath() + "sword");
        Template(ResourcesDefine::GetCharacterNpcPath() + "plainTalk");
        Template(ResourcesDefine::GetSkillEffectPath() + "Common/fire");
        mFire = MakeShared<Material>(Shared<Shader>());
        mShelf->materials["Effect/linkl/Materials/Object/fire"] = mFire;
        const Shared<EquipmentEnchant> enchant = MakeShared<EquipmentEnchant>();
        // With the first field alone filled, a job that read another one would find no effect
        // name.
        enchant->mEffect1 = "fire";
        EquipmentData::mEnchantDic[3] = enchant;

        const Ref<SceneObject> sceneCamera = SceneObject::Create("Main Camera");
        sceneCamera->AddComponent<Camera>();
        // HideStatic is expected to make this light the active one again. It hangs below the
        // camera that both the canvas and mCameras use.
        mMainLight = SceneObject::Create("light", sceneCamera->Transform())->AddComponent<CelShadingLight>();
        mCameras->mCurrentCamera = sceneCamera->GetComponent<Camera>();
        const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->SetWorldCamera(mCameras->mCurrentCamera);
        const Ref<SceneObject> image = SceneObject::Create("Image", canvas->Transform());
        image->AddComponent<RawImage>();
        mView = image->AddComponent<ModelViewerStatic>();
        mView->InitializeStatic(64, 64, "stage", {50, 0, 0}, true);
    }
    ~StaticPreview() override {
        ModelViewerData::mModelStaticDic.Clear();
        ModelViewerData::mModelViewerDic.Clear();
        EquipmentData::mEnchantDic.Clear();
    }
    // Needs guard to be loaded, since the path is walked from the current wrapper. The shared
    // material is returned, so a comparison with mFire is by object and not by content.
    Shared<Material> GuardMaterial() const {
        return mView->mModelObj->Transform()
            ->Find("guard(Clone)/guard/guard")
            ->Object()
            ->GetComponent<MeshRenderer>()
            ->SharedMaterial();
    }

    Shared<Material> mFire;
    Ref<CelShadingLight> mMainLight;
    Ref<ModelViewerStatic> mView;
};

TEST_F(StaticPreview, TheSetPlacesTheCameraAndASecondSetUpReplacesTheFirst) {
    ASSERT_TRUE(mView->mClone);
    EXPECT_EQ(mView->mClone->Name(), "Stage");
    EXPECT_EQ(mView->mCameraObj->Transform()->Parent(), mView->mClone->Transform());
    EXPECT_EQ(mView->mCamera->targetTexture, mView->mRT);
    EXPECT_EQ(CelShadingLight::activeLight, mView->celShadingLight);
    const Ref<SceneObject> firstSet = mView->mClone;
    const Ref<SceneObject> firstCamera = mView->mCameraObj;
    // The same key again must build a new set and camera. The old ones are held as Refs, which
    // turn false once the frame that destroys them has ended.
    mView->InitializeStatic(64, 64, "stage", {}, true);
    Step();
    EXPECT_FALSE(firstSet);
    EXPECT_FALSE(firstCamera);
}

TEST_F(StaticPreview, WeaponsLoadTheirPlainTemplateAndEveryModelStaysOnThePreviewLayer) {
    mView->LoadModel("sword", kWeapon, false, 0, "", "", 1, -1, -1);
    ASSERT_TRUE(mView->mModelObj);
    EXPECT_EQ(mView->mModelObj->Name(), "sword(Model)");
    mView->LoadModel("plain", kNpc, false, 0, "", "", 1, -1, -1);
    EXPECT_EQ(mView->mModelTrans->Object()->Layer(), Layers::Find("ModelView"))
        << "unframed, yet off the world's layers";
    mView->LoadModel("guard", kNpc, false, 0, "", "", 1, -1, -1);
    EXPECT_EQ(mView->mModelObj->Transform()->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_FALSE(mView->mModelTrans->Object()->GetComponent<SelfShadowObject>()) << "only at high quality";

    // The template carries both aiming components, and no step follows the load, so they must be
    // gone by the time LoadModel returns.
    const Ref<SceneObject> archer = Template(ResourcesDefine::GetCharacterNpcPath() + "archerTalk");
    archer->AddComponent<ArrowAIMIK>();
    archer->AddComponent<ArrowAimController>();
    mView->LoadModel("archer", kNpc, false, 0, "", "", 1, -1, -1);
    ASSERT_TRUE(mView->mModelTrans);
    EXPECT_FALSE(mView->mModelTrans->Object()->GetComponent<ArrowAIMIK>()) << "a preview does not aim";
    EXPECT_FALSE(mView->mModelTrans->Object()->GetComponent<ArrowAimController>());
}

TEST_F(StaticPreview, LowEnchantLevelsGiveAMaterialAndTheOthersAnEffect) {
    // Levels 5 and -1 give the material, 25 and 0 the effect. Going from 5 to 25 and from 0 to -1
    // on one template also shows that a load drops what the last one left.
    for (const auto& [level, material] :
         {std::pair{5, true}, std::pair{25, false}, std::pair{0, false}, std::pair{-1, true}}) {
        mView->LoadEffectModel("guard", "fire", kNpc, false, 0, "", "", 1, 7, level);
        EXPECT_EQ(GuardMaterial() == mFire, material) << level;
        EXPECT_EQ(static_cast<bool>(mView->mEffect), !material) << level;
    }
    // Here the name comes from enchant row 3 by way of the job and not from an argument, and the
    // load is delayed, so time has to pass.
    mView->LoadSuffixModel("guard", "", kNpc, true, 0, "", "", 2, 7, 3);
    StepSeconds(0.5);
    EXPECT_EQ(GuardMaterial(), mFire) << "job 2 takes the enchant row's first effect, delayed or not";
}

TEST_F(StaticPreview, TheLightFlagKeepsTheScenesLightAway) {
    // With the flag set, hiding leaves the scene's light inactive; with it cleared, hiding
    // restores it. ShowStatic in between lets the second hide start from a shown preview.
    mView->mIsCelLight = true;
    mView->HideStatic();
    EXPECT_NE(CelShadingLight::activeLight, mMainLight);
    mView->ShowStatic();
    mView->mIsCelLight = false;
    mView->HideStatic();
    EXPECT_EQ(CelShadingLight::activeLight, mMainLight);
}

}  // namespace
}  // namespace kage
