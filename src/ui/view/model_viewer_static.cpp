/*
 * Builds a model preview in stages that build on each other. InitializeStatic makes the camera,
 * the render texture and the root mClone, then shows them. A load call removes the old model,
 * gives the outfit to mAvatar and schedules DelayLoadModel, which requests the assets. The
 * completion callbacks then put the background, model, effect or enchant material in place. They
 * share mModelId, mModelObj and LayerName: the effect callbacks search for their node under
 * mModelObj, which the model callback creates.
 */
#include "ui/view/model_viewer_static.h"

#include "base/any.h"
#include "camera/cel_shading_light.h"
#include "camera/image_effect_behaviour.h"
#include "camera/self_shadow_object.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/model_viewer_data.h"
#include "config/items/equipment_data.h"
#include "config/items/item_data.h"
#include "engine/canvas/image.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "game_tools/game_tools.h"
#include "game_tools/material_util.h"
#include "resources/res_manager.h"
#include "scene/quality_culling.h"
#include "ui/view/view_item.h"
#include "ui/view/view_port_manager.h"
#include "unit/anim/animator_reciever_component.h"
#include "unit/anim/fashion_avatar_util.h"

namespace kage {
namespace {

constexpr std::string_view kCameraName = "ModelViewCamera";
// The light's starting angles, kept until SetCelShadingRotation finds a row for the loaded model.
constexpr Vector3 kLightRotation{28, 30, 0};
constexpr std::string_view kBackgrounds = "Prefab/CharacterBg/";
constexpr std::string_view kEnchantMaterials = "Effect/linkl/Materials/Object/";
// The view and slot in which LoadSuffixModel looks up the item whose star level picks the effect.
constexpr std::string_view kEquipView = "1";
constexpr int kWeaponSlot = 10;
// Enchant levels up to this one (and negative ones) show a material, the others an effect.
constexpr int kEffectEnchant = 20;
// An id shorter than this has no usable head and gets only the first two paths.
constexpr size_t kModelIdHead = 8;

// The first of the paths that exists below `root`.
Ref<SceneTransform> FirstFound(const Ref<SceneTransform>& root, const List<std::string>& paths) {
    // A null root gives null, so the callbacks can ask before a model exists and simply get no
    // node.
    if (!root) return nullptr;
    for (const std::string& path : paths) {
        if (const Ref<SceneTransform> found = root->Find(path)) return found;
    }
    return nullptr;
}

// The paths below the wrapper where a model's effect or enchant material goes, by the model id.
List<std::string> EffectNodes(const std::string& id) {
    List<std::string> paths{id + "(Clone)/" + id + "/" + id + "/Fm",
                            id + "(Clone)/" + id + "/F_10010002_WQ_2/Bone001/Fm"};
    // The head drops any suffix: "10010002_3" gives "10010002", so the last two paths point into
    // "10010002_1Talk(Clone)". They come last because FirstFound takes the earliest match, and the
    // model's own nodes go first.
    if (id.size() >= kModelIdHead) {
        const std::string head = id.substr(0, kModelIdHead);
        paths.Add(head + "_1Talk(Clone)/WQ");
        paths.Add(head + "_1Talk(Clone)/Bip001/WQ/Bone001");
    }
    return paths;
}
List<std::string> MaterialNodes(const std::string& id) {
    List<std::string> paths{id + "(Clone)/" + id + "/" + id, id + "(Clone)/" + id + "/F_10010002_WQ_2/10010002@WQ"};
    if (id.size() >= kModelIdHead) {
        const std::string head = id.substr(0, kModelIdHead);
        paths.Add(head + "_1(Clone)/WQ");
        paths.Add(head + "_1(Clone)/WQ/10010002@WQ");
    }
    return paths;
}

// The enchant effect of a job: the row's columns do not follow the job numbers.
std::string EnchantEffect(const EquipmentEnchant& row, int job) {
    switch (job) {
        case 1:
            return row.mEffect3;
        case 2:
            return row.mEffect1;
        case 3:
            return row.mEffect2;
        case 4:
            return row.mEffect4;
        // LoadSuffixModel asks only for jobs 1 to 4. An empty name makes DelayLoadModel load no
        // effect.
        default:
            return {};
    }
}

}  // namespace

void ModelViewerStatic::OnCreated() { mCanvas = GetComponent<RawImage>(); }

// HideStatic comes before the objects are destroyed because it unregisters the light that
// CreateCamera put on the camera object. The render texture is released after the camera that
// draws into it is destroyed.
void ModelViewerStatic::OnDestroyed() {
    mAvatar->Destroy();
    HideStatic();
    DestroyModel();
    if (mClone) SceneObject::Destroy(std::exchange(mClone, nullptr));
    // Destroyed separately from the set, since the camera becomes a child of mClone only in
    // PlaceCamera, which does not run for an unknown id or while a background is still loading.
    if (mCameraObj) SceneObject::Destroy(std::exchange(mCameraObj, nullptr));
    if (mRT) RenderTexture::ReleaseTemporary(std::exchange(mRT, nullptr));
    DestroyImageEffect();
    // A named effect left at the scene root would otherwise stay for good.
    if (mEffect) SceneObject::Destroy(std::exchange(mEffect, nullptr));
}

void ModelViewerStatic::InitializeStatic(int w, int h, std::string staticId, Vector3 pos, bool isdrag) {
    // The set and camera of an earlier call would otherwise be left behind, kept across scene loads.
    if (mClone) SceneObject::Destroy(std::exchange(mClone, nullptr));
    if (mCameraObj) SceneObject::Destroy(std::exchange(mCameraObj, nullptr));
    CreateCamera();
    mWidth = w;
    mHeight = h;
    if (mRT) RenderTexture::ReleaseTemporary(std::exchange(mRT, nullptr));
    // A width or height of zero or less leaves mRT null, and that null is what the camera and the
    // image receive below.
    if (w > 0 && h > 0) mRT = RenderTexture::GetTemporary(w, h, 24, 8);
    const Shared<ModelStaticDataItem> row = ModelViewerData::GetModelStatic(staticId);
    // An unknown id ends the setup with a camera but no root. Models loaded afterwards stay
    // without a parent, and OnModelComplete stops early for them.
    if (!row) return;
    mClone = SceneObject::Create(row->name);
    mClone->KeepAcrossScenes();
    mClone->Transform()->SetLocalPosition(pos);
    // Without a background the camera can be placed at once. Otherwise OnBgComplete places it when
    // the asset arrives, and the row travels with the request as its user data.
    if (row->bgName.empty()) {
        PlaceCamera(row->layerName, row->cameraPos, row->cameraRot, row->cameraScale);
    } else if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(
            std::string(kBackgrounds) + row->bgName,
            [this](const Any& asset, const Any& user) { OnBgComplete(asset, user); }, Any(row), IResExtend::Prefab,
            true, false);
    }
    if (mCamera) mCamera->targetTexture = mRT;
    if (mCanvas) mCanvas->SetTexture(mRT);
    mCanDrag = isdrag;
    // Last, because it activates mClone and registers the light, both of which must exist by now.
    ShowStatic();
}

void ModelViewerStatic::PlaceCamera(const std::string& layerName, Vector3 position, Vector3 rotation, Vector3 scale) {
    // Stored ahead of the null checks because OnModelComplete reads it to choose the model's
    // layer.
    LayerName = layerName;
    if (!mCameraObj || !mClone) return;
    const Ref<SceneTransform> t = mCameraObj->Transform();
    t->SetParent(mClone->Transform(), false);
    t->SetLocalPosition(position);
    t->SetLocalRotation(Quaternion::Euler(rotation));
    t->SetLocalScale(scale);
    const int layer = Layers::Find(LayerName);
    if (mCamera) {
        // FieldofView goes in as an orthographic size, not as an angle.
        mCamera->orthographicSize = FieldofView;
        // The layer index becomes a mask with one bit: 9 gives 512. A negative index cannot be
        // used for a shift, so it gives 0 and the camera selects no layer.
        mCamera->cullingMask = layer >= 0 ? 1 << layer : 0;
    }
    if (layer >= 0) mCameraObj->SetLayer(layer);
    mCameraObj->SetTag("MainCamera");
}

// The load may end after the set has been destroyed, so mClone is checked again here. If the
// asset, the row or the set is missing, neither the camera nor a background is placed.
void ModelViewerStatic::OnBgComplete(const Any& asset, const Any& user) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    const Shared<ModelStaticDataItem> row = user.As<Shared<ModelStaticDataItem>>();
    if (!original || !row || !mClone) return;
    PlaceCamera(row->layerName, row->cameraPos, row->cameraRot, row->cameraScale);
    // Made a child of mClone, so it is shown, hidden and destroyed together with the set.
    mBgObj = SceneObject::Instantiate(original, mClone->Transform());
    mBgObj->Transform()->SetLocalPosition(row->bgPos);
    mBgObj->Transform()->SetLocalRotation(Quaternion::Euler(row->bgRot));
    mBgObj->Transform()->SetLocalScale(row->bgScale);
}

// Expects any earlier camera to be gone already, as InitializeStatic ensures, because mCameraObj
// is overwritten without a check.
void ModelViewerStatic::CreateCamera() {
    mCameraObj = SceneObject::Create(std::string(kCameraName));
    mCamera = mCameraObj->AddComponent<Camera>();
    SetUpPreviewCamera(*mCamera);
    celShadingLight = AddPreviewLight(mCameraObj, Quaternion::Euler(kLightRotation));
    CreateImageEffect();
    // Looked up after CreateImageEffect, which hands the camera object to CopyPostEffects, so that
    // effects set up there are found.
    if (const Ref<ImageEffectBehaviour> effects = mCameraObj->GetComponent<ImageEffectBehaviour>())
        effects->SetUseDayNight(false);
}

void ModelViewerStatic::CreateImageEffect() {
    DestroyImageEffect();
    imageEffect = CopyPostEffects(mCameraObj);
}

// Only gives up this preview's share of the profile; other holders keep it.
void ModelViewerStatic::DestroyImageEffect() { imageEffect = nullptr; }

// Only hands the data to mAvatar. It reaches a model in OnModelComplete, after SetModel.
void ModelViewerStatic::LoadFashion(std::string modelID, int fashionID, std::string fashionParts,
                                    std::string jewelryParts, uint8_t job) {
    mAvatar->PreloadData(modelID, fashionID, fashionParts, jewelryParts, job, "ModelView");
}

void ModelViewerStatic::LoadModel(std::string modelId, int modelType, bool delay, int fashionID,
                                  std::string fashionParts, std::string jewelryParts, uint8_t job, int64_t weaponId,
                                  int fmId) {
    // The empty effect id makes DelayLoadModel stop once it has requested the model.
    LoadEffectModel(std::move(modelId), "", modelType, delay, fashionID, std::move(fashionParts),
                    std::move(jewelryParts), job, weaponId, fmId);
}

void ModelViewerStatic::LoadSuffixModel(std::string modelId, std::string suffix, int modelType, bool delay,
                                        int fashionID, std::string fashionParts, std::string jewelryParts, uint8_t job,
                                        int64_t weaponId, int fmId) {
    // DestroyModel clears the avatar's fashion and jewelry, so it has to run before LoadFashion
    // prepares the new outfit.
    DestroyModel();
    LoadFashion(modelId, fashionID, fashionParts, jewelryParts, job);
    std::string effect;
    const Ref<ViewPortManager> views = ViewPortManager::Instance();
    const Shared<ViewItem> item = views ? views->GetViewItemData(kEquipView, kWeaponSlot) : nullptr;
    // The star level comes from the item in the slot, while the effect is looked up under the
    // weaponId of the caller. Without such an item the effect stays empty.
    if (const Shared<EquipmentInfo> equip = item ? item.As<EquipmentInfo>() : nullptr)
        effect = ItemData::GetEquipStarEffect(weaponId, equip->equipStar);
    // A known enchant row replaces the star effect, even if its column is empty. With fmId 5 and
    // job 2 the name comes from mEffect1 and is later loaded as a material, because 5 is not above
    // kEffectEnchant.
    if (fmId > 0) {
        const Shared<EquipmentEnchant> row = EquipmentData::GetEquipmentEnchant(fmId);
        if (row && job >= 1 && job <= 4) effect = EnchantEffect(*row, job);
    }
    // Captures copies of the strings, because a delayed call can run after this method's arguments
    // are gone.
    const auto load = [this, modelId, suffix, effect, modelType, weaponId, fmId] {
        DelayLoadModel(modelId, suffix, effect, modelType, weaponId, fmId);
    };
    mDelay.Schedule(delay, Action(load));
}

void ModelViewerStatic::LoadEffectModel(std::string modelId, std::string effectId, int modelType, bool delay,
                                        int fashionID, std::string fashionParts, std::string jewelryParts, uint8_t job,
                                        int64_t weaponId, int fmId) {
    DestroyModel();
    LoadFashion(modelId, fashionID, fashionParts, jewelryParts, job);
    const auto load = [this, modelId, effectId, modelType, weaponId, fmId] {
        DelayLoadModel(modelId, "", effectId, modelType, weaponId, fmId);
    };
    mDelay.Schedule(delay, Action(load));
}

// The suffix goes into mModelId, which names the wrapper, builds the node paths and selects the
// table row, but not into the asset path. With "10010002" and "_3" the template is that of
// "10010002", while the row is that of "10010002_3".
void ModelViewerStatic::DelayLoadModel(std::string modelId, std::string suffix, std::string effectId, int modelType,
                                       int64_t, int fmId) {
    mModelId = modelId + suffix;
    const std::optional<std::string> found = PreviewModelPath(*mAvatar, modelType, modelId);
    // Without a path nothing is requested, not even the effect.
    if (!found) return;
    // Weapons load their plain template.
    const std::string path = modelType == 4 ? *found : *found + "Talk";
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(
        path, [this](const Any& asset, const Any& user) { OnModelComplete(asset, user); }, {}, IResExtend::Prefab, true,
        false);
    if (effectId.empty()) return;
    // Removed at the request rather than on arrival, so the old effect does not stay on show while
    // the new one loads.
    if (mEffect) SceneObject::Destroy(std::exchange(mEffect, nullptr));
    // For example, -1 and 20 load a material, while 0 and 21 load an effect. Zero is the case of a
    // star effect without an enchant.
    if (fmId != 0 && fmId <= kEffectEnchant) {
        resources->LoadAsset(
            std::string(kEnchantMaterials) + effectId,
            [this](const Any& asset, const Any& user) { OnMateriaComplete(asset, user); }, {}, IResExtend::Mat, true,
            false);
    } else {
        resources->LoadAsset(
            CommonEffectPath(effectId), [this](const Any& asset, const Any& user) { OnEffectComplete(asset, user); },
            {}, IResExtend::Prefab, true, false);
    }
}

void ModelViewerStatic::OnModelComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    const Ref<SceneObject> model = SceneObject::Instantiate(original);
    model->Transform()->SetLocalPosition(Vector3::Zero());
    StripAiming(model);
    // The wrapper takes the scale and position of the table row, while SetModelRotation and
    // dragging turn the model inside it, so neither overwrites the other.
    mModelObj = SceneObject::Create(mModelId + "(Model)");
    model->Transform()->SetParent(mModelObj->Transform(), true);
    if (mClone) mModelObj->Transform()->SetParent(mClone->Transform(), true);
    // The avatar must know the model before LoadFashion can dress it with the preloaded outfit.
    mAvatar->SetModel(model);
    mAvatar->LoadFashion();
    mAnimtor = model->AddComponent<AnimatorRecieverComponent>();
    mAnimtor->DestroyEffect();
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    // Without a preferences manager the shadow is left out, as at any quality other than "High".
    if (prefs && prefs->GameOptions_Quality() == "High") {
        const Ref<SelfShadowObject> shadow = model->AddComponent<SelfShadowObject>();
        shadow->cam = mCamera;
        shadow->cam2 = mCamera;
        shadow->role = model;
    }
    const int layer = Layers::Find(LayerName);
    // Even unframed, the model stays on the preview's layer, or the scene camera would draw it in the world.
    if (layer >= 0) GameTools::SetLayer(mModelObj->Transform(), layer);
    // Without a set the model keeps its own scale and place, and no load event is sent.
    if (!mClone) return;
    for (const Ref<LODDistSwitcher>& lod : mClone->GetComponentsInChildren<LODDistSwitcher>(true))
        lod->lodEnabled = false;
    mModelTrans = model->Transform();
    const Shared<ModelViewerDataItem> row = ModelViewerData::GetModelViewer(mModelId);
    // A model without a row keeps its scale and position, and ModelLoadComplete is not sent for
    // it.
    if (!row) return;
    mModelObj->Transform()->SetLocalScale(Vector3{row->scale, row->scale, row->scale});
    mModelObj->Transform()->SetLocalPosition(row->modelpos);
    MaterialUtil::SetRoleAsModelViewer(mClone);
    mModelObj->SetActive(true);
    // Sent last, so listeners find the model scaled, placed and active.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::ModelLoadComplete);
}

void ModelViewerStatic::OnEffectComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    // DelayLoadModel has already removed the effect of the time before. This covers two requests
    // running at once: the first to arrive fills mEffect, and the second replaces it.
    if (mEffect) SceneObject::Destroy(mEffect);
    mEffect = SceneObject::Instantiate(original);
    // The node may be null, as when no model is loaded or no path matches. The effect exists even
    // then, which is why OnDestroyed destroys it through its own handle.
    const Ref<SceneTransform> node = FirstFound(mModelObj ? mModelObj->Transform() : nullptr, EffectNodes(mModelId));
    HangEffect(mEffect, node, true);
}

void ModelViewerStatic::OnMateriaComplete(const Any& asset, const Any&) {
    if (asset.IsNull()) return;
    mEffMat = asset.As<Shared<Material>>();
    const Ref<SceneTransform> node = FirstFound(mModelObj ? mModelObj->Transform() : nullptr, MaterialNodes(mModelId));
    // Without a matching node the model keeps its material, though mEffMat still holds the loaded
    // one.
    if (!node) return;
    if (const Ref<Renderer> renderer = node->Object()->GetComponent<Renderer>()) renderer->SetSharedMaterial(mEffMat);
}

// ---- The cel-shading light, which this preview does not count

void ModelViewerStatic::RegisterCelShadingLight() {
    if (!celShadingLight || !DrawnInWorld(mCanvas)) return;
    // Remembered before this preview's light is registered, so ResetCelShadingLight has a light to
    // bring back.
    if (!mainCelShadingLight) mainCelShadingLight = LightUnder(SceneCamera());
    CelShadingLight::RegisterActiveLight(celShadingLight);
}

void ModelViewerStatic::UnRegisterCelShadingLight() {
    if (!celShadingLight || !DrawnInWorld(mCanvas)) return;
    if (!mainCelShadingLight) mainCelShadingLight = LightUnder(SceneCamera());
    CelShadingLight::UnregisterActiveLight(celShadingLight);
    // Comes after the unregistering, so the scene's light is the last one registered.
    if (!mIsCelLight) ResetCelShadingLight();
}

void ModelViewerStatic::ResetCelShadingLight() {
    if (mainCelShadingLight) CelShadingLight::RegisterActiveLight(mainCelShadingLight);
}

// Adds the offset to the row's angles one by one: a row of (10, 20, 0) and an offset of (0, 90, 0)
// give (10, 110, 0). The row is found by mModelId, so a load must have set that first.
void ModelViewerStatic::SetCelShadingRotation(Vector3 offset) {
    if (!mCameraObj) return;
    const Shared<ModelViewerDataItem> row = ModelViewerData::GetModelViewer(mModelId);
    const Ref<SceneTransform> light = mCameraObj->Transform()->Find(kPreviewLightName);
    if (row && light) light->SetLocalRotation(Quaternion::Euler(row->celrotation + offset));
}

void ModelViewerStatic::ShowStatic() {
    if (mCanvas) mCanvas->SetEnabled(true);
    if (mClone) mClone->SetActive(true);
    RegisterCelShadingLight();
}

// Destroys nothing, so ShowStatic can bring the same set back.
void ModelViewerStatic::HideStatic() {
    if (mCanvas) mCanvas->SetEnabled(false);
    if (mClone) mClone->SetActive(false);
    UnRegisterCelShadingLight();
}

void ModelViewerStatic::DestroyModel() {
    // With no model present the avatar is left alone, so an outfit preloaded for a model still on
    // its way survives this call.
    if (!mModelObj) return;
    SceneObject::Destroy(mModelObj);
    mAvatar->ClearFashion();
    mAvatar->ClearJewelry();
    mModelObj = nullptr;
    mAnimtor = nullptr;
}

void ModelViewerStatic::SetModelRotation(Quaternion rotation) {
    if (mModelTrans) mModelTrans->SetLocalRotation(rotation);
}

void ModelViewerStatic::OnDrag(PointerEvent& event) {
    if (mCanDrag) TurnByDrag(mModelTrans, event);
}

void ModelViewerStatic::OnPointerClick(PointerEvent& event) { ClickUnlessDragged(event, onClick); }

}  // namespace kage
