/*
 * Builds a player unit and keeps it current: CreateObject registers the property handlers,
 * InstantiateComplete adds components, plate, lock marker and ground shadow to the loaded model,
 * and OnUpdate moves the blocked collision cells along. SetEmptyRes(true) only starts a countdown,
 * at whose end OnUpdate swaps in a placeholder model, while SetEmptyRes(false) reloads the real
 * one at once. Placeholder, shadow and marker come from the pool if a copy is there, and otherwise
 * through a load callback that must check the unit's state again. DestroyObject gives back cells,
 * listeners and pooled objects before the base teardown.
 */
#include "unit/npc/player_object.h"

#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/internal/client_events.h"
#include "unit/npc/internal/unit_model_tools.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kShadowPath = "Prefab/CharacterBg/CircleShadow";
constexpr std::string_view kPlaceholderModel = "99999999";
constexpr Vector3 kShadowScale{3, 3, 1};
constexpr Vector3 kTargetOffset{0, 0.8f, 0};
// The placeholder's capsule.
constexpr float kCapsuleRadius = 0.25f;
constexpr float kCapsuleHeight = 1.52f;

std::string PlaceholderPath() { return ResourcesDefine::GetCharacterRolePath() + std::string(kPlaceholderModel); }
std::string TargetPath() { return ResourcesDefine::mHighRes + "Prefab/Effect/Common/target"; }

}  // namespace

void PlayerObject::CreateObject() {
    Object()->SetLayer(Layers::kPlayer);
    mCollisionSize = 1;
    RegistPropChange("Level", {this, &IUnitObject::OnLevelChange}, true);
    RegistPropChange("HpRatio", {this, &IUnitObject::OnHpChange}, true);
    RegistPropChange("MoveSpeed", {this, &IUnitObject::OnMoveSpeedChange}, true);
    RegistPropChange("ChuangongStatus", {this, &IUnitObject::OnChuangongChange}, true);
    // The property handler, not the binding of the same name.
    const auto onAction = static_cast<void (IUnitObject::*)(const std::string&)>(&IUnitObject::OnSocialActionChange);
    RegistPropChange("ActionState", {this, onAction}, true);
    RegistPropChange("SFCamp", {this, &PlayerObject::OnChangeSFCamp}, true);
    RegistPropChange("FightState", {this, &PlayerObject::OnFightStateChange}, true);
    RegistPropChange("MoveType", {this, &PlayerObject::OnHandstandChange}, true);
    AddBuffBase();
    IUnitObject::CreateObject();
    SetParabolaDistanceData(ModelId);
    mShowWill = true;
    IsComputeCollision = true;
    // Two separate lists, for the cells of this tick and of the one before; OnUpdate blocks no
    // cells until they exist.
    mCurrentGrids = MakeShared<List<int>>();
    mLastGrids = MakeShared<List<int>>();
}

void PlayerObject::InstantiateComplete(Ref<SceneObject> go) {
    IUnitObject::InstantiateComplete(go);
    bool visible = !DataObject || DataObject->QueryPropInt("RoleHide") < 1;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    // SelfVisible records only the show-units switch. The layer below also needs RoleHide under 1
    // and the show-players switch, and a missing manager counts as both switches on.
    SelfVisible = !units || units->GetShowUnit();
    visible = visible && SelfVisible && (!units || units->GetShowPlayer());
    SetTreeLayer(ModelObject, visible ? Layer : Layers::kInvisible);
    // A unit marked for the placeholder gets none of these components. Attachments are also left
    // out while a transfiguration model is worn.
    if (!IsEmptyRes) {
        AddSkillBase();
        AddFightBase();
        if (!DataObject || DataObject->QueryPropInt("TransfigurationModel") < 1) AddAttachmentBase();
        AddMoveBase();
        AddWeaponBase();
        AddLiveBase();
        AddFSMBase();
        if (mIsArrow) AddArrowAIMIKBase();
    }
    IsTrajactoryNpcObject = IsRole = IsNpc = false;
    IsPlayer = true;
    Name = DataObject ? DataObject->QueryPropString("Name") : "";
    if (Name.empty()) Name = "NO Name";
    AddHud(Name, DataObject ? DataObject->QueryPropInt("HpRatio") : 0, 100);
    SetUpTargetEffect();
    BindProp("RoleHide", {this, &PlayerObject::OnRoleHideChange}, true);
    BindProp("ConvoyLordGuildStatus", {this, &PlayerObject::OnUpdateGuildHostile}, true);
    BindProp("SitDownObject", {this, &PlayerObject::OnSitDownChange}, true);
    SetUpCircleShadow();
}

void PlayerObject::OnUpdate() {
    IUnitObject::OnUpdate();
    // A component may have torn the unit down during the base tick.
    if (IsDestroyed) return;
    // Counts ticks, not seconds: with a maximum of 3 the swap comes on the third tick. IsEmptyRes
    // is asked again at the end because SetEmptyRes(false) does not cancel the countdown, and the
    // real model must not be replaced then.
    if (mEmptyResChange && ++mEmptyResIndex >= mEmptyResMax) {
        mEmptyResIndex = 0;
        mEmptyResChange = false;
        if (IsEmptyRes) LoadEmptyRes();
    }
    if (IsEmptyRes) UpdateShadowCircleScale();
    if (IsComputeCollision && mCurrentGrids && Transform()) {
        // The order matters: release the older cells, keep the current ones as the last, then ask
        // for new ones. Cells taken on tick 1 move to mLastGrids on tick 2 and are released on
        // tick 3. Copying after the request would lose track of the cells taken before.
        ReleaseCells(mLastGrids);
        mLastGrids->Clear();
        mLastGrids->AddRange(*mCurrentGrids);
        DynamicWalkableManager::Instance()->SetDynamicCollisionSize(Position(), *mCurrentGrids, mCollisionSize);
    }
}

// The flag pairs this with SetUpTargetEffect: listeners are added once and removed once, however
// often either is called.
void PlayerObject::RemoveListeners() {
    if (!mListensForLock) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::MainPanel_LockTarget, {this, &PlayerObject::OnLockTarget});
        events->RemoveEventListener(ClientEventDefine::HidePlayerTargetEffect, {this, &PlayerObject::HideEffect});
    }
    mListensForLock = false;
}

void PlayerObject::DestroyObject() {
    CancelInvoke("DelayStand");
    const Ref<PoolManager> pool = PoolManager::Instance();
    // Marker and shadow hang under this unit's transform, so they go back to the pool before the
    // base teardown. Clearing the pointers keeps a second call from returning the same object
    // twice.
    if (mTargetEffect && pool) pool->AddPool(mTargetEffect, false);
    mTargetEffect = nullptr;
    RemoveListeners();
    RaiseClientEvent(ClientEventDefine::OtherPlayer_Destroy, Any::Of(Ident));
    if (CircleShadow && pool) pool->AddPool(CircleShadow, false);
    CircleShadow = nullptr;
    mCircleShadowMeshRenderer = nullptr;
    // Both lists: the cells of the last tick stay blocked otherwise.
    ReleaseCells(mCurrentGrids);
    ReleaseCells(mLastGrids);
    if (mCurrentGrids) mCurrentGrids->Clear();
    if (mLastGrids) mLastGrids->Clear();
    IUnitObject::DestroyObject();
    mEmptyResChange = false;
    mEmptyResIndex = 0;
}

// The caller must have set IsEmptyRes as well, since this method only starts the countdown and
// OnUpdate checks that field at its end. Calling it again with true starts the count anew.
void PlayerObject::SetEmptyRes(bool empty) {
    if (empty) {
        mEmptyResIndex = 0;
        mEmptyResChange = true;
        return;
    }
    // The old components belong to the model being replaced, so they go before the model is loaded
    // again by its id.
    DestroyComponent(false);
    LoadIUnitModel({Any(ModelId)});
    SetModelLayer();
}

void PlayerObject::OnEmptyResChange() { SetEmptyRes(IsEmptyRes); }

void PlayerObject::LoadEmptyRes() {
    DestroyComponent(false);
    const std::string path = PlaceholderPath();
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        // A destroyed unit leaves the copy in the pool rather than taking it out for nobody.
        if (!IsDestroyed) InstantiateEmptyComplete(pool->GetPool(path));
        return;
    }
    IResManager::Instance()->LoadAsset(path, {this, &PlayerObject::OnEmptyResLoaded}, Any(path), IResExtend::Prefab,
                                       true, false);
}

void PlayerObject::OnEmptyResLoaded(const Any& o, const Any&) {
    // The unit may have been destroyed while the asset was loading; then no copy is made.
    if (IsDestroyed || !o.Is<Ref<SceneObject>>()) return;
    const Ref<SceneObject> loaded = o.As<Ref<SceneObject>>();
    if (!loaded) return;
    const Ref<SceneObject> copy = SceneObject::Instantiate(loaded);
    // The copy is named with the very path that the pool is asked for. The shadow and marker
    // copies are named in the same way.
    copy->SetName(PlaceholderPath());
    InstantiateEmptyComplete(copy);
}

void PlayerObject::InstantiateEmptyComplete(Ref<SceneObject> go) {
    if (!go) return;
    // Must come before Layer is read. A copy that arrives on the invisible layer would otherwise
    // make that the unit's normal layer, and showing the unit would leave it unseen.
    if (go->Layer() == Layers::kInvisible) go->SetLayer(Layers::kPlayer);
    Layer = go->Layer();
    if (const Ref<CapsuleCollider> capsule = go->GetComponent<CapsuleCollider>()) {
        // Sets the size on each use, so it does not depend on what the copy had before.
        capsule->SetRadius(kCapsuleRadius);
        capsule->SetHeight(kCapsuleHeight);
    }
    ModelObject = go;
    go->Transform()->SetParent(Transform());
    // Position and rotation are reset after the parent is set, because they are relative to it.
    go->Transform()->SetLocalPosition({});
    go->Transform()->SetLocalRotation(Quaternion::Identity());
    EmitTransform = go->Transform()->Find("Emit");
    HeadPoint = go->Transform()->Find("Headpoint");
    // Without a head point the last known local position is kept.
    if (HeadPoint) HeadPointLocalPos = HeadPoint->LocalPosition();
    HitPoint = go->Transform()->Find("Hitpoint");
    IsOperateLiftState();
    OnCreateCallback();
    ShowCarryPose(false);
}

// Does nothing if a disc is already there, so a model loaded again does not add a second one.
void PlayerObject::SetUpCircleShadow() {
    if (CircleShadow || !Transform()) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(kShadowPath)) return OnShadowDisc(pool->GetPool(kShadowPath));
    IResManager::Instance()->LoadAsset(kShadowPath, {this, &PlayerObject::OnCircleShadowComplete}, {},
                                       IResExtend::Prefab, true, true);
}

void PlayerObject::OnCircleShadowComplete(const Any& o, const Any&) {
    // Everything is checked again on arrival: the unit may be gone, or another request may have
    // delivered a disc in the meantime.
    if (IsDestroyed || !Transform() || CircleShadow || !o.Is<Ref<SceneObject>>()) return;
    const Ref<SceneObject> loaded = o.As<Ref<SceneObject>>();
    if (!loaded) return;
    const Ref<SceneObject> copy = SceneObject::Instantiate(loaded);
    copy->SetName(std::string(kShadowPath));
    OnShadowDisc(copy);
}

// The field is set first because PlaceShadow works on it, and the parent before the placing, which
// sets a world position. A unit hidden by RoleHide starts with its disc switched off.
void PlayerObject::OnShadowDisc(Ref<SceneObject> disc) {
    if (!disc) return;
    CircleShadow = disc;
    disc->Transform()->SetParent(Transform());
    disc->SetLayer(Layers::Find(GameDefine::LayerMask_Player));
    PlaceShadow();
    mCircleShadowMeshRenderer = disc->GetComponentInChildren<MeshRenderer>(true);
    disc->SetActive(!DataObject || DataObject->QueryPropInt("RoleHide") < 1);
}

void PlayerObject::PlaceShadow() {
    const Vector3 at = Position();
    float ground = at.y;
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance()) ground = nav->GetGroundHeight(at, 0.5f);
    // The small lift keeps the disc from lying in the same plane as the ground, where the two
    // would flicker: ground at 2.00 puts it at 2.01. Without a mesh manager the unit's own height
    // serves as ground.
    CircleShadow->Transform()->SetPosition({at.x, ground + 0.01f, at.z});
    CircleShadow->Transform()->SetLocalEulerAngles({-90, 0, 0});
}

// Runs each tick while IsEmptyRes is set and writes the full scale again, so a scale of zero set
// by SetShadowCirleStatus(false) lasts only until the next such tick.
void PlayerObject::UpdateShadowCircleScale() {
    if (!CircleShadow || !mCircleShadowMeshRenderer) return;
    PlaceShadow();
    CircleShadow->Transform()->SetLocalScale(kShadowScale);
}

// Hides by scale, while SetCircleShadowVisible hides by the active flag. The two are independent,
// and the disc is seen only when both allow it.
void PlayerObject::SetShadowCirleStatus(bool flag) {
    if (CircleShadow) CircleShadow->Transform()->SetLocalScale(flag ? kShadowScale : Vector3::Zero());
}

void PlayerObject::SetCircleShadowVisible(bool flag) {
    if (CircleShadow && CircleShadow->ActiveSelf() != flag) CircleShadow->SetActive(flag);
}

void PlayerObject::SetInvisible(bool visible) { ShowModel(!visible); }

void PlayerObject::SetUpTargetEffect() {
    if (mTargetEffect || !Transform()) return;
    const std::string path = TargetPath();
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        OnTargetEffect(pool->GetPool(path));
    } else {
        IResManager::Instance()->LoadAsset(path, {this, &PlayerObject::OnTargetEffectComplete}, {}, IResExtend::Prefab,
                                           true, true);
    }
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    // The listeners do not wait for the marker to load, which is why both handlers test
    // mTargetEffect for null.
    if (mListensForLock || !events) return;
    events->AddEventListener(ClientEventDefine::MainPanel_LockTarget, {this, &PlayerObject::OnLockTarget});
    events->AddEventListener(ClientEventDefine::HidePlayerTargetEffect, {this, &PlayerObject::HideEffect});
    mListensForLock = true;
}

void PlayerObject::OnTargetEffectComplete(const Any& o, const Any&) {
    // A marker that arrives after another has taken the slot, or once the transform is gone, is
    // not copied.
    if (!Transform() || mTargetEffect || !o.Is<Ref<SceneObject>>()) return;
    const Ref<SceneObject> loaded = o.As<Ref<SceneObject>>();
    if (!loaded) return;
    const Ref<SceneObject> copy = SceneObject::Instantiate(loaded);
    copy->SetName(TargetPath());
    OnTargetEffect(copy);
}

// The marker starts switched off and waits for OnLockTarget. Scale and offset are local values, so
// they are set after the parent.
void PlayerObject::OnTargetEffect(Ref<SceneObject> marker) {
    if (!marker) return;
    mTargetEffect = marker;
    marker->Transform()->SetParent(Transform());
    marker->SetActive(false);
    marker->Transform()->SetLocalScale(Vector3::One());
    marker->Transform()->SetLocalPosition(kTargetOffset);
    mTargetOffset = kTargetOffset;
}

void PlayerObject::OnLockTarget(const Any& obj) {
    if (!mTargetEffect) return;
    // Each listening player compares the locked id with its own, so a lock that moves to another
    // target also switches the old marker off. A null id or an argument of another type counts as
    // no lock.
    const bool locked = obj.Is<ObjID>() && !obj.As<ObjID>().IsNull() && obj.As<ObjID>() == Ident;
    mTargetEffect->SetActive(locked);
}

void PlayerObject::HideEffect(const Any&) {
    if (mTargetEffect) mTargetEffect->SetActive(false);
}

}  // namespace kage
