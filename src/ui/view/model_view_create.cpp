/*
 * Builds one dressed character model from a request and puts weapon effects on it. LoadFashion
 * stores the request in fields, preloads the avatar and schedules DelayLoadModel; OnModelComplete
 * then clones the loaded template, dresses it, hides the world's units and calls the stored
 * callback. Weapon effects come by a second load that ends in LoadWeaponFMEffectComplete, so they
 * can appear after the callback has run. The completion reads the fields and not a captured
 * request, so it uses the values stored last.
 */
#include "ui/view/model_view_create.h"

#include "base/any.h"
#include "camera/camera_manager.h"
#include "common/game_define.h"
#include "common/log_manager.h"
#include "config/items/item_data.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game_tools/game_tools.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/quality_culling.h"
#include "unit/anim/cg_event_reciever_component.h"
#include "unit/anim/create_role_animator.h"
#include "unit/anim/create_weapon_component.h"
#include "unit/anim/fashion_avatar_util.h"

namespace kage {
namespace {

constexpr std::string_view kLayer = "Player";
constexpr std::string_view kEnchantMaterials = "Effect/linkl/Materials/Object/";
// The enchant levels above this one show an effect, the others a material.
constexpr int kEffectEnchant = 20;
// Only a weapon of this many stars shows its star effect.
constexpr int kStarEffectStars = 9;

// The animator on the object, added when missing.
Ref<Animator> AnimatorOn(const Ref<SceneObject>& object) {
    const Ref<Animator> found = object->GetComponent<Animator>();
    return found ? found : object->AddComponent<Animator>();
}

}  // namespace

void ModelViewCreate::OnDisabled() { mAvatar->Destroy(); }

void ModelViewCreate::OnDestroyed() {
    // Makes OnModelComplete drop a template that arrives later, before it creates a clone or hides
    // the units again.
    isDestroyed = true;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->FashionShowAllUnit();
    DestroyModel();
}

void ModelViewCreate::LoadFashion(Ref<SceneTransform> parent, Complete cb, std::string modelID, int job, int fashionID,
                                  std::string fashionParts, std::string jewelryParts, int64_t weaponId, int fmId,
                                  int weaponStar) {
    // Comes before PreloadData because it clears the fashion, jewelry and weapon of the avatar,
    // which must not happen to the new data.
    DestroyModel();
    mCompleteCb = std::move(cb);
    mParentTrans = parent;
    mOldWeaponID = weaponId;
    mOldfmID = fmId;
    mWeaponStar = weaponStar;
    mJob = job;
    // Has to precede LoadModel, since DelayLoadModel asks the avatar for the path to load.
    mAvatar->PreloadData(modelID, fashionID, fashionParts, jewelryParts, job, kLayer);
    LoadModel(true);
}

// The 0.2 passed below counts as time already waited. The tick needs more than DelayTime, so the
// default of 0.2 is passed by the first frame of nonzero length, while a DelayTime of 0.5 leaves
// 0.3 seconds to wait. Called on its own, this hides the present clone, which stays in place until
// its replacement has loaded.
void ModelViewCreate::LoadModel(bool delay) {
    HideModel();
    // Runs at the first tick with the usual wait.
    mDelay.Schedule(delay, Action(this, &ModelViewCreate::DelayLoadModel), 0.2f);
}

// Reads the path when the wait is over and not when the load was scheduled, so the latest preload
// counts.
void ModelViewCreate::DelayLoadModel() {
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(
        mAvatar->GetCreateModelLoadPath(), [this](const Any& asset, const Any& user) { OnModelComplete(asset, user); },
        {}, IResExtend::Prefab, true, false);
}

void ModelViewCreate::OnModelComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    // An asset that holds no object ends here: an earlier clone stays as it is and mCompleteCb is
    // not called.
    if (isDestroyed || !original) return;
    // A clone is still here when LoadModel was called without LoadFashion, or when two loads
    // overlap; the later completion replaces the earlier model.
    if (mClone) {
        mAvatar->ClearJewelry();
        mAvatar->ClearWeapon();
        SceneObject::Destroy(std::exchange(mClone, nullptr));
    }
    mClone = SceneObject::Instantiate(original);
    if (const Ref<CGEventRecieverComponent> cg = mClone->GetComponent<CGEventRecieverComponent>())
        SceneObject::DestroyImmediate(cg);
    if (const Ref<CapsuleCollider> capsule = mClone->GetComponent<CapsuleCollider>()) SceneObject::Destroy(capsule);
    const Ref<SceneTransform> t = mClone->Transform();
    // The parent is set before the local position and rotation, which are relative to it. The
    // scale is left as the template has it.
    if (mParentTrans) t->SetParent(mParentTrans, false);
    GameTools::SetLayer(t, Layers::Find(kLayer));
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(Quaternion::Identity());
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->FashionHideAllUnit();
    if (mClone->Name().find(ResourcesDefine::mArrowFlag) != std::string::npos)
        mClone->AddComponent<CreateWeaponComponent>();
    mClone->AddComponent<CreateRoleAnimator>();
    // The avatar must know the new clone before it dresses it. The weapon is cleared just before
    // the requested one is put on.
    mAvatar->SetModel(mClone);
    mAvatar->LoadFashion();
    mAvatar->ClearWeapon();
    mAvatar->PutOnSingleWeapon(static_cast<int>(mOldWeaponID));
    // Runs after the dressing so that switchers on parts attached by then are found too, inactive
    // ones included.
    for (const Ref<LODDistSwitcher>& lod : mClone->GetComponentsInChildren<LODDistSwitcher>(true))
        lod->lodEnabled = false;
    SetParentComponent();
    ShowModel();
    // An enchant wins over stars: with enchant 5 and 9 stars only the enchant effect is made. With
    // enchant 0, 9 stars give the star effect and 8 stars give none. A weapon id of 0 or less gets
    // neither.
    if (mOldWeaponID > 0) {
        if (mOldfmID > 0) {
            CreateEnEffect(t, mOldWeaponID, mOldfmID, mJob);
        } else if (mWeaponStar == kStarEffectStars) {
            CreateFMEffect(t, mOldWeaponID, mWeaponStar);
        }
    }
    // Copied because the handler may call LoadFashion, which assigns mCompleteCb while the call is
    // still running.
    const Complete call = mCompleteCb;
    if (call) call(mClone);
}

// The parent serves as the source of the controller and as the holder of the driver. Each is
// optional: the controller is copied to the clone's own animator, and the driver is pointed at
// that animator so that it moves the clone.
void ModelViewCreate::SetParentComponent() {
    if (!mParentTrans || !mClone) return;
    const Ref<Animator> parentAnimator = mParentTrans->Object()->GetComponent<Animator>();
    const Ref<CreateRoleAnimator> driver = mParentTrans->Object()->GetComponent<CreateRoleAnimator>();
    const Ref<Animator> own = AnimatorOn(mClone);
    if (parentAnimator) own->SetController(parentAnimator->Controller());
    if (driver) driver->mAnimator = own;
}

void ModelViewCreate::CreateEnEffect(Ref<SceneTransform> trans, int64_t weaponId, int fmId, int job) {
    const std::string effect = ItemData::GetEquipEffect(weaponId, fmId, job);
    const Ref<IResManager> resources = IResManager::Instance();
    if (!trans || effect.empty() || !resources) return;
    // One handler serves both kinds of asset and tells them apart by type. The attachment point
    // travels with the load as its user data.
    const auto done = [this](const Any& asset, const Any& point) { LoadWeaponFMEffectComplete(asset, point); };
    // Level 20 still takes a material for the first weapon point; level 21 takes an effect object
    // at the second.
    if (fmId > kEffectEnchant) {
        const Ref<SceneTransform> point = GameDefine::GetModelPoint(trans, GameDefine::ModelPoint_Bip001_Weapon2);
        resources->LoadAsset(CommonEffectPath(effect), done, Any(point), IResExtend::Prefab, true, false);
    } else {
        const Ref<SceneTransform> point = GameDefine::GetModelPoint(trans, GameDefine::ModelPoint_Bip001_Weapon);
        resources->LoadAsset(std::string(kEnchantMaterials) + effect, done, Any(point), IResExtend::Mat, true, false);
    }
}

void ModelViewCreate::CreateFMEffect(Ref<SceneTransform> trans, int64_t weaponId, int weaponStar) {
    const std::string effect = ItemData::GetEquipStarEffect(weaponId, weaponStar);
    const Ref<IResManager> resources = IResManager::Instance();
    if (!trans || effect.empty() || !resources) return;
    const Ref<SceneTransform> point = GameDefine::GetModelPoint(trans, GameDefine::ModelPoint_Bip001_Weapon);
    resources->LoadAsset(
        CommonEffectPath(effect), [this](const Any& asset, const Any& at) { LoadWeaponFMEffectComplete(asset, at); },
        Any(point), IResExtend::Prefab, true, false);
}

void ModelViewCreate::LoadWeaponFMEffectComplete(const Any& asset, const Any& point) {
    const Ref<SceneTransform> at = point.As<Ref<SceneTransform>>();
    // Without a point there is nowhere to attach the asset, so it is ignored.
    if (!at) return;
    if (const Ref<SceneObject> original = asset.As<Ref<SceneObject>>()) {
        const Ref<SceneObject> effect = SceneObject::Instantiate(original);
        // The scripts name the layer; without one the effect keeps the template's.
        if (!LayerName.empty()) GameTools::SetLayer(effect->Transform(), Layers::Find(LayerName));
        effect->Transform()->SetParent(at, false);
        effect->Transform()->SetLocalPosition(Vector3::Zero());
        effect->Transform()->SetLocalRotation(Quaternion::Identity());
        return;
    }
    const Shared<Material> material = asset.As<Shared<Material>>();
    if (!material) return;
    // The screen's logs have always named the point at this level.
    LogManager::LogError(at->Object()->Name());
    // Only the point's own object is searched for a renderer; without one nothing changes.
    if (const Ref<Renderer> renderer = at->Object()->GetComponent<Renderer>()) renderer->SetSharedMaterial(material);
}

// Nothing is remembered for later: a call made before the clone exists has no effect, and a new
// model needs the call again.
void ModelViewCreate::SetWuqiComponent(Ref<SceneTransform> t, int type) {
    if (!t || !mClone) return;
    const std::string_view path = type == 2 ? "Bip001/WQ" : type == 1 ? "Bip001 L Hand/WQ/L_WQ_1" : "";
    // An empty path names no node: the model's own controller stays.
    if (path.empty()) return;
    const Ref<SceneTransform> node = mClone->Transform()->Find(path);
    const Ref<Animator> source = t->Object()->GetComponent<Animator>();
    if (!node || !source) return;
    // The animator is added only here, once both node and source are known, so a failed call
    // leaves the model unchanged.
    AnimatorOn(node->Object())->SetController(source->Controller());
}

void ModelViewCreate::ShowModel() {
    if (mClone) mClone->SetActive(true);
}

void ModelViewCreate::HideModel() {
    if (mClone) mClone->SetActive(false);
}

// Acts on the model and its dress only. The world's units stay hidden until OnDestroyed, and a
// load waiting in mDelay stays armed.
void ModelViewCreate::DestroyModel() {
    if (!mClone) return;
    SceneObject::Destroy(mClone);
    mAvatar->ClearFashion();
    mAvatar->ClearJewelry();
    mAvatar->ClearWeapon();
    mClone = nullptr;
}

// Goes straight to the avatar without a new template load, so mClone stays the same object and the
// completion callback does not run.
void ModelViewCreate::UpdateJewelry(std::string parts) { mAvatar->LoadJewelry(parts); }

void ModelViewCreate::UpdateFashionColor(int fashionID, std::string parts, std::string modelID) {
    mAvatar->LoadFashionColor(fashionID, parts, modelID);
}

void ModelViewCreate::PutOnSingleJewelry(int jewelryID) { mAvatar->PutOnSingleJewelry(jewelryID); }

}  // namespace kage
