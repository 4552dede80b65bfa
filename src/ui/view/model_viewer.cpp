/*
 * Runs a preview from request to picture: the load methods store the costume in mAvatar and
 * schedule DelayLoadModel, which either shows the present model again or requests a new prefab.
 * OnModelComplete then builds the wrapper mClone, puts both the model and the preview camera under
 * it, frames them and starts the effect loads. The camera outlives each model, so it is detached
 * before a wrapper is destroyed. Showing and hiding also take and release a place in
 * mShaderNumber, which all previews share and which decides when the scene's own light returns.
 */
#include "ui/view/model_viewer.h"

#include "base/any.h"
#include "camera/cel_shading_light.h"
#include "camera/image_effect_behaviour.h"
#include "config/core/model_viewer_data.h"
#include "config/items/item_data.h"
#include "engine/canvas/image.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "game_tools/game_tools.h"
#include "game_tools/material_util.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/quality_culling.h"
#include "unit/anim/animator_reciever_component.h"
#include "unit/anim/fashion_avatar_util.h"

namespace kage {
namespace {

constexpr std::string_view kDefaultLayer = "ModelView";
constexpr std::string_view kMainCameraTag = "MainCamera";
constexpr std::string_view kTalk = "Talk";
constexpr int kDepthBits = 24;
constexpr int kSamples = 8;
// The framing of a model without a row.
constexpr Vector3 kUnframedCamera{0, 0.5f, 1};
// The camera stands one unit along z from the wrapper and is turned half a circle about y, so it
// looks back at the model.
constexpr Vector3 kUnframedRotation{0, 180, 0};
constexpr float kUnframedField = 30;

// The point that a weapon's enchant effect hangs on, by job.
std::string_view EnchantPoint(int job) {
    // Jobs outside 1 to 4 get an empty path, on which CreateFMEffect gives up. That includes job
    // 0, which OnModelComplete falls back to when no arguments came with the asset.
    if (job >= 1 && job <= 3) return "WQ";
    if (job == 4) return "Bip001/WQ/Bone001";
    return {};
}

}  // namespace

void ModelViewer::OnCreated() { mCanvas = GetComponent<RawImage>(); }

void ModelViewer::OnDestroyed() {
    if (mAvatar) mAvatar->Destroy();
    // Runs while the camera object still exists: it detaches the camera from the wrapper and gives
    // back the preview light, which was added to that camera object.
    DestroyModel();
    if (mCameraObj) SceneObject::Destroy(mCameraObj);
    if (mRT) RenderTexture::ReleaseTemporary(std::exchange(mRT, nullptr));
    DestroyImageEffect();
    // A named effect left at the scene root would otherwise stay for good.
    if (mEffect) SceneObject::Destroy(std::exchange(mEffect, nullptr));
}

void ModelViewer::Initialize(int w, int h, bool isdrag) {
    if (!mCameraObj) CreateCamera();
    // Asking again for the same size keeps the texture. Going from 256 x 256 to 512 x 512 releases
    // the old one before the new one is requested.
    if (w != mWidth || h != mHeight) {
        mWidth = w;
        mHeight = h;
        if (mRT) RenderTexture::ReleaseTemporary(std::exchange(mRT, nullptr));
        // A texture of no pixels is not asked for: the preview then shows nothing until a real size comes.
        if (w > 0 && h > 0) mRT = RenderTexture::GetTemporary(w, h, kDepthBits, kSamples);
    }
    // Bound on each call, not just on a size change, because the camera may have been created
    // after the texture.
    if (mCamera) mCamera->targetTexture = mRT;
    if (mCanvas) mCanvas->SetTexture(mRT);
    mCanDrag = isdrag;
}

void ModelViewer::CreateCamera() {
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(
        ResourcesDefine::mModelViewerCamera,
        [this](const Any& asset, const Any&) {
            const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
            if (!original) return;
            mCameraObj = SceneObject::Instantiate(original);
            if (!mCameraObj) return;
            mCamera = mCameraObj->GetComponent<Camera>();
            if (mCamera) SetUpPreviewCamera(*mCamera);
            // Starts without rotation; SetCelShadingRotation later looks the light up by name
            // under the camera object and turns it to the angles of the model's row.
            celShadingLight = AddPreviewLight(mCameraObj, Quaternion::Identity());
            if (const Ref<ImageEffectBehaviour> effects = mCameraObj->GetComponent<ImageEffectBehaviour>())
                effects->SetUseDayNight(false);
        },
        {}, IResExtend::Prefab, true, false);
}

void ModelViewer::LoadFashion(std::string modelID, int fashionID, std::string fashionParts, std::string jewelryParts,
                              uint8_t job) {
    // Stores the costume and loads no model. It takes effect at the next mAvatar->LoadFashion(),
    // which runs when a model completes and also when DelayLoadModel reuses the one it has.
    mAvatar->PreloadData(modelID, fashionID, fashionParts, jewelryParts, job, kDefaultLayer);
}

void ModelViewer::LoadModel(std::string modelId, int modelType, Vector3 pos, bool delay, int fashionID,
                            std::string fashionParts, std::string jewelryParts, uint8_t job, int64_t weaponId,
                            int fmId) {
    LoadSuffixModel(std::move(modelId), "", modelType, pos, delay, fashionID, std::move(fashionParts),
                    std::move(jewelryParts), job, weaponId, fmId);
}

void ModelViewer::LoadSuffixModel(std::string modelId, std::string suffix, int modelType, Vector3 pos, bool delay,
                                  int fashionID, std::string fashionParts, std::string jewelryParts, uint8_t job,
                                  int64_t weaponId, int fmId) {
    // Done at once rather than inside the scheduled step, because DelayLoadModel passes the avatar
    // to PreviewModelPath and needs the new data there.
    LoadFashion(modelId, fashionID, fashionParts, jewelryParts, job);
    // Captures by value, since the arguments are gone by the time a delayed call runs.
    const auto load = [this, modelId, suffix, modelType, pos, job, weaponId, fmId] {
        DelayLoadModel(modelId, suffix, "", modelType, nullptr, pos, job, weaponId, fmId);
    };
    mDelay.Schedule(delay, Action(load));
}

void ModelViewer::LoadModelAndPlane(std::string modelId, int modelType, Vector3 pos, Ref<SceneObject> go, bool delay,
                                    int fashionID, std::string fashionParts, std::string jewelryParts, uint8_t job) {
    LoadFashion(modelId, fashionID, fashionParts, jewelryParts, job);
    const auto load = [this, modelId, modelType, pos, go, job] {
        // The two -1 values stand for no weapon and no enchant: OnModelComplete asks for an
        // enchant effect only when both ids are above 0.
        DelayLoadModel(modelId, "", "", modelType, go, pos, job, -1, -1);
    };
    mDelay.Schedule(delay, Action(load));
}

void ModelViewer::LoadEffectModel(std::string modelId, std::string effectId, int modelType, Vector3 pos, bool delay,
                                  int fashionID, std::string fashionParts, std::string jewelryParts, uint8_t job) {
    LoadFashion(modelId, fashionID, fashionParts, jewelryParts, job);
    const auto load = [this, modelId, effectId, modelType, pos, job] {
        DelayLoadModel(modelId, "", effectId, modelType, nullptr, pos, job, -1, -1);
    };
    mDelay.Schedule(delay, Action(load));
}

void ModelViewer::DelayLoadModel(std::string modelId, std::string suffix, std::string effectId, int modelType,
                                 Ref<SceneObject> plane, std::optional<Vector3> pos, uint8_t job, int64_t weaponId,
                                 int fmId) {
    if (!mCameraObj) {
        CreateCamera();
        // Takes effect only if the camera load has already finished inside CreateCamera; otherwise
        // mCamera is still null here.
        if (mRT && mCamera) mCamera->targetTexture = mRT;
    }
    mModelId = modelId + suffix;
    mEffectId = effectId;
    mPos = pos;
    if (mEffect) SceneObject::Destroy(std::exchange(mEffect, nullptr));
    const std::optional<std::string> found = PreviewModelPath(*mAvatar, modelType, modelId);
    // With no path nothing is loaded, and the model now shown is left as it is.
    if (!found) return;
    const std::string path = *found + std::string(kTalk);
    // Has to follow the assignment of mModelId, which selects the row that holds the light's
    // angles.
    SetCelShadingRotation();
    // The same template is shown again and redressed without a reload unless the weapon or enchant
    // changed. After weapon 7 with enchant 2, a call with 7 and 3 reloads; so does one with -1 and
    // -1, because the enchant differs, and the new model then carries no enchant effect. A call
    // with -1 and 2 reloads nothing, as a weapon id of 0 or less is not compared.
    if (path == mOldPath) {
        ShowModel();
        mAvatar->LoadFashion();
        if ((weaponId > 0 && weaponId != mOldWeaponID) || fmId != mOldfmID) {
            mOldWeaponID = weaponId;
            mOldfmID = fmId;
            LoadEffect(path, plane, job, weaponId, fmId);
        }
    } else {
        HideModel();
        // Recorded when the load is requested, not when it completes, so repeating the request
        // meanwhile with the same weapon and enchant starts no second load.
        mOldPath = path;
        mOldWeaponID = weaponId;
        mOldfmID = fmId;
        LoadEffect(path, plane, job, weaponId, fmId);
    }
    // Needed for the reuse branch, where no model completes and so nothing else would load the
    // effect. For a new model OnModelComplete loads it again, once the node it hangs on can be
    // found.
    if (!effectId.empty()) {
        if (mEffect) SceneObject::Destroy(std::exchange(mEffect, nullptr));
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadAsset(
                CommonEffectPath(effectId),
                [this](const Any& asset, const Any& user) { OnEffectComplete(asset, user); }, {}, IResExtend::Prefab,
                true, false);
    }
}

// Requests the model prefab itself. The plane, weapon, enchant and job travel with the request as
// a list, and OnModelComplete reads them back by position, so the order here and there must agree.
void ModelViewer::LoadEffect(std::string path, Ref<SceneObject> plane, uint8_t job, int64_t weaponId, int fmId) {
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(
        path, [this](const Any& asset, const Any& user) { OnModelComplete(asset, user); },
        Any::Of(List<Any>{Any(plane), Any(weaponId), Any(static_cast<int32_t>(fmId)), Any(static_cast<int32_t>(job))}),
        IResExtend::Prefab, true, false);
}

void ModelViewer::OnModelComplete(const Any& asset, const Any& user) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    const std::optional<List<Any>> args = user.TryAs<List<Any>>();
    // Each value has a fallback for a list that is missing or too short: no plane, -1 for both ids
    // and job 0, which together lead to no enchant effect.
    const Ref<SceneObject> plane = args && args->Count() > 0 ? (*args)[0].As<Ref<SceneObject>>() : nullptr;
    const int64_t weaponId = args && args->Count() > 1 ? (*args)[1].As<int64_t>() : -1;
    const int fmId = args && args->Count() > 2 ? static_cast<int>((*args)[2].As<int64_t>()) : -1;
    const int job = args && args->Count() > 3 ? static_cast<int>((*args)[3].As<int64_t>()) : 0;

    if (mClone) {
        // Detached first, or the camera would be destroyed with the old wrapper and the next model
        // would have nothing to draw it.
        if (mCameraObj) mCameraObj->Transform()->SetParent(nullptr);
        // The light of the wrapper that goes was counted; the new one is counted when shown.
        UnRegisterCelShadingLight();
        SceneObject::Destroy(std::exchange(mClone, nullptr));
    }
    const Ref<SceneObject> model = SceneObject::Instantiate(original);
    StripAiming(model);
    mClone = SceneObject::Create(mModelId + "(Model)");
    model->Transform()->SetParent(mClone->Transform(), true);
    mClone->KeepAcrossScenes();
    mAnimtor = model->AddComponent<AnimatorRecieverComponent>();
    mAnimtor->DestroyEffect();
    mAvatar->SetModel(model);
    mAvatar->LoadFashion();
    for (const Ref<LODDistSwitcher>& lod : mClone->GetComponentsInChildren<LODDistSwitcher>(true))
        lod->lodEnabled = false;
    mModelTrans = model->Transform();
    // Being under the wrapper, the camera takes the row's position and rotation relative to it and
    // follows when the wrapper is moved.
    if (mCameraObj) mCameraObj->Transform()->SetParent(mClone->Transform(), false);

    // Looked up by mModelId, which includes any suffix, so one template can have several framings.
    const Shared<ModelViewerDataItem> row = ModelViewerData::GetModelViewer(mModelId);
    const Ref<SceneTransform> camera = mCameraObj ? mCameraObj->Transform() : nullptr;
    if (row) {
        if (camera) {
            camera->SetLocalPosition(row->retativepos);
            camera->SetLocalRotation(Quaternion::Euler(row->rotation));
        }
        // The scale reaches the camera's offset as well as the model. With scale 2, a camera at
        // (0, 1, 3) in the wrapper stands (0, 2, 6) away from it.
        mClone->Transform()->SetLocalScale(Vector3{row->scale, row->scale, row->scale});
        mModelTrans->SetLocalPosition(row->modelpos);
        FieldofView = row->fieldofView;
        LayerName = row->layerName;
        // A plane appears only for a model with a row, as its position is taken from there.
        if (plane) SceneObject::Instantiate(plane, mClone->Transform())->Transform()->SetLocalPosition(row->planepos);
    } else {
        if (camera) {
            camera->SetLocalPosition(kUnframedCamera);
            camera->SetLocalRotation(Quaternion::Euler(kUnframedRotation));
        }
        mClone->Transform()->SetLocalScale(Vector3::One());
        FieldofView = kUnframedField;
        LayerName = std::string(kDefaultLayer);
    }
    const int layer = Layers::Find(LayerName);
    if (mCamera) {
        mCamera->orthographicSize = FieldofView;
        // The camera draws the model's layer and nothing else: layer 9 gives 1 << 9 = 512. An
        // unknown layer name gives 0, so nothing is drawn.
        mCamera->cullingMask = layer >= 0 ? 1 << layer : 0;
        if (layer >= 0) mCameraObj->SetLayer(layer);
        mCameraObj->SetTag(std::string(kMainCameraTag));
    }
    // Moves model and camera together, so the framing does not change. Without a position the
    // wrapper stays where it was created.
    if (mPos) mClone->Transform()->SetLocalPosition(*mPos);
    if (layer >= 0) GameTools::SetLayer(mClone->Transform(), layer);
    // Requested again because an effect that arrived before this model could not find its node
    // under the new wrapper. OnEffectComplete destroys the earlier copy, so the two loads leave
    // one effect.
    if (!mEffectId.empty()) {
        if (const Ref<IResManager> resources = IResManager::Instance())
            resources->LoadAsset(
                CommonEffectPath(mEffectId),
                [this](const Any& effect, const Any& none) { OnEffectComplete(effect, none); }, {}, IResExtend::Prefab,
                true, false);
    }
    MaterialUtil::SetRoleAsModelViewer(mClone);
    ShowModel();
    if (weaponId > 0 && fmId > 0) CreateFMEffect(mModelTrans, weaponId, fmId, job);
}

void ModelViewer::OnEffectComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    // Two loads can be under way for one request; whichever ends last replaces the copy of the
    // other.
    if (mEffect) SceneObject::Destroy(mEffect);
    mEffect = SceneObject::Instantiate(original);
    // For the model id "hero" the path is "hero(Clone)/hero/hero/Fm", starting below the wrapper.
    // If there is no wrapper or no such node, HangEffect receives a null point.
    const std::string node = mModelId + "(Clone)/" + mModelId + "/" + mModelId + "/Fm";
    const Ref<SceneTransform> point = mClone ? mClone->Transform()->Find(node) : nullptr;
    HangEffect(mEffect, point, true);
}

void ModelViewer::CreateFMEffect(Ref<SceneTransform> trans, int64_t weaponId, int fmId, int job) {
    const std::string effect = ItemData::GetEquipEffect(weaponId, fmId, job);
    const std::string_view pointPath = EnchantPoint(job);
    // Stops when there is no model, no effect for this weapon, enchant and job, or no hanging
    // point for the job.
    if (!trans || effect.empty() || pointPath.empty()) return;
    const Ref<SceneTransform> point = trans->Find(pointPath);
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(
        CommonEffectPath(effect), [this](const Any& asset, const Any& at) { LoadWeaponFMEffectComplete(asset, at); },
        Any(point), IResExtend::Prefab, true, false);
}

void ModelViewer::LoadWeaponFMEffectComplete(const Any& asset, const Any& point) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    const Ref<SceneTransform> at = point.As<Ref<SceneTransform>>();
    // Checked before instantiating, so a missing point leaves no stray effect in the scene. The
    // copy is not kept in a member, unlike mEffect.
    if (!original || !at) return;
    HangEffect(SceneObject::Instantiate(original), at, false);
}

// ---- The cel-shading light

void ModelViewer::RegisterCelShadingLight() {
    if (!celShadingLight || !DrawnInWorld(mCanvas)) return;
    // The scene's own light is looked up until one is found and then kept, so that
    // ResetCelShadingLight has something to give back.
    if (!mainCelShadingLight) mainCelShadingLight = LightUnder(SceneCamera());
    // Counted once while shown, however often a panel shows it again.
    if (!mLightRegistered) {
        mLightRegistered = true;
        ++mShaderNumber;
    }
    CelShadingLight::RegisterActiveLight(celShadingLight);
}

void ModelViewer::UnRegisterCelShadingLight() {
    if (!celShadingLight || !DrawnInWorld(mCanvas)) return;
    if (!mainCelShadingLight) mainCelShadingLight = LightUnder(SceneCamera());
    // Hiding and then destroying a preview calls this twice; the flag makes the second call return
    // before the shared count is lowered again.
    if (!mLightRegistered) return;
    mLightRegistered = false;
    --mShaderNumber;
    // The count covers all previews. With two shown it is 2; hiding one leaves 1 and the scene's
    // light stays out, hiding the other gives 0 and brings it back.
    if (mShaderNumber < 1) {
        CelShadingLight::UnregisterActiveLight(celShadingLight);
        ResetCelShadingLight();
    }
}

void ModelViewer::ResetCelShadingLight() {
    if (mainCelShadingLight) CelShadingLight::RegisterActiveLight(mainCelShadingLight);
}

void ModelViewer::SetCelShadingRotation() {
    if (!mCameraObj) return;
    const Shared<ModelViewerDataItem> row = ModelViewerData::GetModelViewer(mModelId);
    const Ref<SceneTransform> light = mCameraObj->Transform()->Find(kPreviewLightName);
    // Without a row the light keeps the rotation it had before.
    if (row && light) light->SetLocalRotation(Quaternion::Euler(row->celrotation));
}

void ModelViewer::CreateImageEffect() {
    DestroyImageEffect();
    imageEffect = CopyPostEffects(mCameraObj);
}

void ModelViewer::DestroyImageEffect() { imageEffect = nullptr; }

// ---- Show, hide, drag and click

void ModelViewer::ShowModel() {
    if (mCanvas) mCanvas->SetEnabled(true);
    // The canvas is switched even without a model, but the light is taken only when there is one
    // to show.
    if (!mClone) return;
    mClone->SetActive(true);
    RegisterCelShadingLight();
}

void ModelViewer::HideModel() {
    if (mCanvas) mCanvas->SetEnabled(false);
    if (!mClone) return;
    mClone->SetActive(false);
    // Releases the light during a reload too, since DelayLoadModel hides the old model first;
    // ShowModel takes it again when the new one is ready.
    UnRegisterCelShadingLight();
}

void ModelViewer::DestroyModel() {
    if (mClone) {
        // The camera lives with this component, not with the model.
        if (mCameraObj) mCameraObj->Transform()->SetParent(nullptr);
        SceneObject::Destroy(mClone);
    }
    mAvatar->ClearFashion();
    mAvatar->ClearJewelry();
    mClone = nullptr;
    // Forgotten so that the next request for the same model loads it; otherwise DelayLoadModel
    // would take the reuse branch with no wrapper to show.
    mOldPath.clear();
    if (mEffect) SceneObject::Destroy(std::exchange(mEffect, nullptr));
    // Called whether or not there was a wrapper; it changes nothing if this preview is not
    // counted.
    UnRegisterCelShadingLight();
}

void ModelViewer::LoadModelWithEffects(List<std::string> models) {
    if (const Ref<IResManager> resources = IResManager::Instance())
        resources->LoadTask(models, LoadTaskComplete(this, &ModelViewer::OnModelsComplete),
                            LoadTaskProgress(this, &ModelViewer::OnModelProgress));
}

void ModelViewer::OnDrag(PointerEvent& event) {
    // Passes the model and not the wrapper: the camera is a child of the wrapper and would turn
    // with it, so the picture would not change.
    if (mCanDrag) TurnByDrag(mModelTrans, event);
}

void ModelViewer::OnPointerClick(PointerEvent& event) { ClickUnlessDragged(event, onClick); }

}  // namespace kage
