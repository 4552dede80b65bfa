/*
 * Loads a costume model, builds it under a wrapper object and turns panel input into part clicks
 * and camera turns. A load first hands the costume to mAvatar; LoadModel then hides what is there
 * and schedules DelayLoadModel, whose prefab request ends in OnModelComplete. That last step
 * creates mClone, the animator and the cutter, and dresses the model. The cutting calls do nothing
 * while mCutter is null, and a weapon asked for too early is kept in mWeaponID. Initialize
 * supplies mCamera, without which neither picking nor the camera mask has an effect.
 */
#include "ui/view/model_view_operator.h"

#include "base/any.h"
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/items/fashion_part_data.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game_tools/game_tools.h"
#include "resources/res_manager.h"
#include "scene/quality_culling.h"
#include "ui/view/model_cutter.h"
#include "unit/anim/animator_reciever_component.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/weapon_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kLayer = "ModelView";
constexpr std::string_view kLookAt = "LookAtPoint";
constexpr Vector3 kLookAtOffset{0, 1, 0};
constexpr float kPickDistance = 100;
constexpr float kEffectDepth = 4;

}  // namespace

void ModelViewOperator::OnCreated() {
    mCanvas = GetComponent<RawImage>();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(ClientEventDefine::PlayWeaponShowEvent,
                                 ObjectDelegate(this, &ModelViewOperator::OnPlayWeaponShow));
}

void ModelViewOperator::OnDisabled() { mAvatar->Destroy(); }

void ModelViewOperator::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::PlayWeaponShowEvent,
                                    ObjectDelegate(this, &ModelViewOperator::OnPlayWeaponShow));
    // Withdrawn before DestroyModel because the look target is a child of the model and goes with
    // it.
    SetCameraLookAt(nullptr);
    // OnModelComplete tests this flag first, so a load that finishes later builds no model and
    // does not hide the other units again.
    isDestroyed = true;
    mLookAt = nullptr;
    // Counterpart of the FashionHideAllUnit call in OnModelComplete; no other step here brings the
    // units back.
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->FashionShowAllUnit();
    DestroyModel();
    if (mCameraObj) SceneObject::Destroy(mCameraObj);
}

void ModelViewOperator::Initialize(int, int, bool isdrag) {
    mCanDrag = isdrag;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) mCamera = cameras->mCurrentCamera;
}

void ModelViewOperator::LoadFashion(std::string modelID, int fashionID, std::string fashionParts,
                                    std::string jewelryParts, uint8_t job) {
    // The id names the wrapper; the path to load comes from mAvatar, so PreloadData has to run
    // before LoadModel.
    mModelId = modelID;
    mAvatar->PreloadData(modelID, fashionID, fashionParts, jewelryParts, job, kLayer);
    LoadModel(true);
}

void ModelViewOperator::PreviewLoadFashion(int fashionID) {
    mAvatar->PreviewLoadData(fashionID, "", mAvatar->GetJewelrys());
    LoadModel(true);
}

void ModelViewOperator::LoadModel(bool delay) {
    // The old model is just hidden here and stays in mClone until DelayLoadModel drops it. The
    // canvas stays off until a load succeeds and OnModelComplete calls ShowModel.
    HideModel();
    mDelay.Schedule(delay, Action(this, &ModelViewOperator::DelayLoadModel), 0.2f);
}

void ModelViewOperator::DropWrapper() {
    if (!mClone) return;
    // Unparented first, since a camera still under the wrapper would be destroyed along with it.
    if (mCamera) mCamera->Transform()->SetParent(nullptr);
    mAvatar->ClearJewelry();
    SceneObject::Destroy(std::exchange(mClone, nullptr));
}

void ModelViewOperator::DelayLoadModel() {
    DropWrapper();
    if (const Ref<IResManager> resources = IResManager::Instance())
        resources->LoadAsset(
            mAvatar->GetModelLoadPath() + "Weapon",
            [this](const Any& asset, const Any& user) { OnModelComplete(asset, user); }, {}, IResExtend::Prefab, true,
            false);
}

void ModelViewOperator::OnModelComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (isDestroyed || !original) return;
    // DelayLoadModel has already dropped the old wrapper, but two requests can overlap: if the
    // first to finish has built its model, the second finds that wrapper here and replaces it
    // instead of leaving two in the world.
    DropWrapper();
    const Ref<SceneObject> model = SceneObject::Instantiate(original);
    // A look point that the prefab brings is reused, otherwise one is made. Its pose is reset in
    // both cases, so the target sits at (0, 1, 0) in the model's own space.
    Ref<SceneTransform> look = model->Transform()->Find(kLookAt);
    if (!look) look = SceneObject::Create(std::string(kLookAt))->Transform();
    look->SetParent(model->Transform(), false);
    look->SetLocalPosition(kLookAtOffset);
    look->SetLocalRotation(Quaternion::Identity());
    mLookAt = look;
    SetCameraLookAt(mLookAt);
    // CheckClickPart reports the name of whatever collider its ray hits. A capsule on the model
    // itself could be hit in place of a part and send the model's name.
    if (const Ref<CapsuleCollider> capsule = model->GetComponent<CapsuleCollider>()) SceneObject::Destroy(capsule);
    mClone = SceneObject::Create(mModelId + "(Model)");
    model->Transform()->SetParent(mClone->Transform(), true);
    mClone->KeepAcrossScenes();
    // The same layer as in CheckClickPart's ray mask; on another layer the model could not be
    // picked.
    GameTools::SetLayer(model->Transform(), Layers::Find(kLayer));
    if (const Ref<RoleObject> role = LocalPlayer(); role && role->Transform()) {
        // Placed after the model was parented, so the model moves along with the wrapper. Without
        // a local player the wrapper keeps the pose it was created with.
        mClone->Transform()->SetPosition(role->Transform()->Position());
        mClone->Transform()->SetRotation(role->Transform()->Rotation());
    }
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->FashionHideAllUnit();
    mAnimtor = model->AddComponent<AnimatorRecieverComponent>();
    mAnimtor->PlayAction("NormalIdle");
    mCutter = model->AddComponent<ModelCutter>();
    // The costume asked for: the one worked on is known only once LoadFashion below has run.
    mCutter->SetFashionID(mAvatar->mPreFashionID);
    // The avatar's LoadFashion takes no arguments: it works from what PreloadData or
    // PreviewLoadData stored and from the model and cutter handed over here, so both setters come
    // first.
    mAvatar->SetModel(model);
    mAvatar->SetCutter(mCutter);
    mAvatar->LoadFashion();
    // A weapon chosen before there was a model. For example, PutOnSingleWeapon(501) stored 501;
    // the exchange sets the field back to -1, and the repeated call now finds mClone set and goes
    // through. Id 0 also counts as waiting, as only negative values mean none.
    if (mWeaponID >= 0) {
        const int waiting = std::exchange(mWeaponID, -1);
        PutOnSingleWeapon(waiting);
    }
    const Ref<RoleObject> role = LocalPlayer();
    const Ref<SceneTransform> wq = model->Transform()->Find("WQ");
    const Ref<SceneObject> enchant =
        wq && role && role->WeaponComponent ? role->WeaponComponent->GetWeaponFMEffect() : nullptr;
    if (enchant) {
        // A copy of the live effect: it is inactive while the player is dead, and so is the copy.
        const Ref<SceneObject> copy = SceneObject::Instantiate(enchant, wq);
        copy->Transform()->SetLocalPosition(Vector3::Zero());
        copy->Transform()->SetLocalRotation(Quaternion::Identity());
        copy->Transform()->SetLocalScale(Vector3::One());
        GameTools::SetLayer(copy->Transform(), Layers::Find(kLayer));
    }
    // Searched from the wrapper after the enchant copy was attached, so switchers inside that copy
    // are turned off as well.
    for (const Ref<LODDistSwitcher>& lod : mClone->GetComponentsInChildren<LODDistSwitcher>(true))
        lod->lodEnabled = false;
    mModelTrans = model->Transform();
    ShowModel();
}

void ModelViewOperator::SetCameraLookAt(Ref<SceneTransform> target) {
    if (const Ref<RoleObject> role = LocalPlayer()) role->ChangeLookAt(target);
}

void ModelViewOperator::ShowModel() {
    if (mCanvas) mCanvas->SetEnabled(true);
    if (mClone) mClone->SetActive(true);
}

void ModelViewOperator::HideModel() {
    if (mCanvas) mCanvas->SetEnabled(false);
    if (mClone) mClone->SetActive(false);
}

// Leaves mClone null, so a weapon put on afterwards waits for the next model. Unlike DropWrapper,
// it touches neither the camera's parent nor the jewelry.
void ModelViewOperator::DestroyModel() {
    if (mClone) SceneObject::Destroy(std::exchange(mClone, nullptr));
}

void ModelViewOperator::PutOnSingleWeapon(int weaponID) {
    if (!mClone) {
        // Holds one id: a second call before the model arrives replaces the first.
        mWeaponID = weaponID;
        return;
    }
    mAvatar->ClearWeapon();
    mAvatar->PutOnSingleWeapon(weaponID);
    // Plays at once if the weapon is already loaded. If it is still loading, PlayAction returns,
    // and the show is left to PlayWeaponShowEvent, which leads to the same OnPlayWeaponShow.
    PlayAction(2);
}

void ModelViewOperator::PlayAction(int i) {
    if (i == 2) {
        if (mAvatar->IsLoadingWeapon()) return;
        OnPlayWeaponShow({});
    } else if (i == 1 && mAnimtor) {
        mAnimtor->PlayAction("kanwuqi");
    }
}

void ModelViewOperator::OnPlayWeaponShow(const Any&) {
    if (mAnimtor) mAnimtor->PlayAction("WQ_show");
    mAvatar->PlayWeaponAction("Idle");
}

void ModelViewOperator::UpdateJewelry(std::string parts) { mAvatar->LoadJewelry(parts); }

void ModelViewOperator::PutOnSingleJewelry(int jewelryID) { mAvatar->PutOnSingleJewelry(jewelryID); }

void ModelViewOperator::UpdateFashionColor(int fashionID, std::string parts, std::string modelID) {
    mAvatar->LoadFashionColor(fashionID, parts, modelID);
}

void ModelViewOperator::StartCutting() {
    if (!mCutter) return;
    mCutter->SetShowCutting(true);
    ZoomIn();
}

void ModelViewOperator::StopCutting() {
    if (!mCutter) return;
    mCutter->SetShowCutting(false);
    ZoomOut();
}

void ModelViewOperator::CutFashionPart(std::string name) {
    if (mCutter) mCutter->SetBoneVisible(name, false);
}

void ModelViewOperator::ResetFashionPart() {
    if (mCutter) mCutter->ResetFashionParts();
}

void ModelViewOperator::UpdateFashionParts() {
    if (mCutter) mCutter->UpdateFashionParts();
}

void ModelViewOperator::HightLightPart(int part) {
    if (mCutter) mCutter->SetHighLightPart(part);
}

void ModelViewOperator::ResetHightLightPart() {
    if (mCutter) mCutter->ResetHightLight();
}

int ModelViewOperator::GetFashionPart(std::string name, Shared<FashionPartItem>& item) {
    // Cleared up front, so each early return leaves the caller with no row rather than a stale
    // one.
    item = nullptr;
    if (!mCutter) return -1;
    const int index = mCutter->GetIndex(name);
    if (index < 0) return -1;
    item = mCutter->GetPartItem(index);
    return item ? item->part : -1;
}

void ModelViewOperator::CheckClickPart() {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    RayHit hit;
    const int layer = Layers::Find(kLayer);
    // The layer is tested before the shift because shifting by a negative number is undefined.
    // With layer 9 the mask is 1 << 9 = 512, so the ray meets colliders of that layer alone.
    if (mCamera && layer >= 0 &&
        Physics::Raycast(mCamera->ScreenPointToRay(Input::PointerPosition()), hit, kPickDistance, 1 << layer) &&
        hit.collider) {
        return events->DispatchEvent(ClientEventDefine::OnClickCutPart, Any(hit.collider->Object()->Name()));
    }
    events->DispatchEvent(ClientEventDefine::OnClickCutPart);
}

void ModelViewOperator::SetCameraSee(int val) {
    if (!mCamera) return;
    const int layer = Layers::Find(LayerName);
    // Zero makes the camera draw nothing. Otherwise the mask joins the model's layer and the
    // effect layer; a layer name that is not found adds no bit, which leaves effects alone
    // visible.
    mCamera->cullingMask = val != 0 ? (layer >= 0 ? 1 << layer : 0) | (1 << Layers::kEffect) : 0;
}

void ModelViewOperator::ShowEffect() {
    if (mCamera) mCamera->depth = kEffectDepth;
}

// The same depth as ShowEffect: the panel has always relied on both.
void ModelViewOperator::HideEffect() {
    if (mCamera) mCamera->depth = kEffectDepth;
}

void ModelViewOperator::OnPointerClick(PointerEvent& event) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        Vector2 local;
        const Ref<Canvas> canvas = mCanvas ? Canvas::Nearest(mCanvas->Transform()) : nullptr;
        const Ref<RectTransform> rect =
            mCanvas ? Ref<RectTransform>(mCanvas->Transform().As<RectTransform>()) : nullptr;
        // Without a canvas or rect the conversion is skipped and the event carries the initial
        // value of local.
        if (rect && canvas) rect->ScreenToLocal(event.position, canvas->WorldCamera(), local);
        events->DispatchEvent(ClientEventDefine::OnClickCutEffect, Any::Of(Vector3{local.x, local.y, 0}));
    }
    // The effect event above is sent even when the click ends a drag; the part pick and onClick
    // are not.
    if (event.dragging) return;
    CheckClickPart();
    // Called through a copy, so a handler that reassigns onClick does not replace the action while
    // it is running.
    const Action call = onClick;
    if (call) call();
}

void ModelViewOperator::OnDrag(PointerEvent& event) {
    if (!mCanDrag || !mModelTrans) return;
    // The first event of a drag just records where it began. If the pointer then goes from x = 300
    // to x = 312, the camera turns by 12; vertical movement is ignored.
    if (mOldPos == Vector2{}) {
        mOldPos = event.position;
        return;
    }
    const float movement = event.position.x - mOldPos.x;
    mOldPos = event.position;
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) cameras->CameraRotation(movement, 0);
}

// Forgets the last point, so the next drag does not begin with a jump measured from where this one
// ended.
void ModelViewOperator::OnPointerUp(PointerEvent&) { mOldPos = {}; }

}  // namespace kage
