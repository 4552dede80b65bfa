// The weapon points in the hands, their vanishing effect, and the states that clips play on them.
#include "unit/anim/weapon_component.h"

#include "common/game_define.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "net/model/record_system.h"
#include "resources/resources_define.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/anim/internal/weapon_points.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kEnchantRecord = "equip_enchant_rec";
constexpr std::string_view kArrowPoint = "Bip001/WQ";
constexpr std::string_view kArrowPointFallback = "Bip001";
constexpr std::string_view kHandPoints = "WQ";
// Where the skeleton's chain begins below the model's root, for models whose bones are nested.
constexpr std::string_view kSkeletonRoot = "Bone001/Dummy001/";

// A point under the model at `path`, or at the same path inside a nested skeleton.
Ref<SceneTransform> SkeletonFind(const Ref<SceneTransform>& model, std::string_view path) {
    if (const Ref<SceneTransform> found = model->Find(path)) return found;
    return model->Find(std::string(kSkeletonRoot) + std::string(path));
}

// The weapon points of a hand, "<hand>/WQ", with the hand at the model's root or down the skeleton's chain.
Ref<SceneTransform> HandPoints(const Ref<SceneTransform>& model, GameDefine::ModelPoint hand) {
    const Ref<SceneTransform> bone = GameDefine::GetModelPoint(model, hand);
    return bone ? bone->Find(kHandPoints) : nullptr;
}

}  // namespace

void WeaponComponent::Init() {
    BeginUse();
    const Ref<SceneTransform> model = Transform();
    mJzTrans = SkeletonFind(model, kArrowPoint);
    if (mJzTrans) mJZAnimator = mJzTrans->Object()->GetComponent<Animator>();
    mWeaponTransformList = {};
    mMainWeapon = nullptr;
    FindWeaponPoints(HandPoints(model, GameDefine::ModelPoint_Bip001_L_Hand), "L_WQ_", true);
    FindWeaponPoints(HandPoints(model, GameDefine::ModelPoint_Bip001_R_Hand), "R_WQ_", false);
    Register(true);
    if (IsAnyPlayer(UnitObject)) ShowWeaponEffect();
}

void WeaponComponent::FindWeaponPoints(Ref<SceneTransform> hand, std::string_view prefix, bool firstIsMain) {
    weapon_points::ForEachNumbered(hand, prefix, [&](const Ref<SceneTransform>& point, int number) {
        mWeaponTransformList.Add(point);
        if (firstIsMain && number == 1) mMainWeapon = point;
    });
}

void WeaponComponent::Register(bool add) {
    if (add == mRegistered) return;
    if (add && !IsLocalPlayer(UnitObject)) return;
    mRegistered = add;
    add ? RecordSystem::RegistRecordCallback(kEnchantRecord, Listener<IRecord>(this), RecordSystem::SELF_FLAG)
        : RecordSystem::UnRegistRecordCallback(kEnchantRecord, Listener<IRecord>(this), RecordSystem::SELF_FLAG);
}

void WeaponComponent::Clear() {
    // The delayed enchant would otherwise poll on and apply the enchant to whoever the model serves next.
    mDelayFM.Stop();
    mWeaponTransformList = {};
    DropEffects();
    mMainWeapon = nullptr;
    mWQTrans = nullptr;
    mJZAnimator = nullptr;
    Register(false);
    EndUse();
}

void WeaponComponent::ShowWeapon(std::string name) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    weapon_points::ShowOnly(mWeaponTransformList, name, [&](const Ref<SceneTransform>& point) {
        if (effects) effects->PlayEffect(point->Position(), ResourcesDefine::mWeaponHideEffect, UnitObject);
    });
}

void WeaponComponent::HideAllWeapon() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    weapon_points::HideAll(mWeaponTransformList, [&](const Ref<SceneTransform>& point) {
        if (effects && UnitObject) effects->PlayEffect(point->Position(), ResourcesDefine::mWeaponHideEffect);
    });
}

void WeaponComponent::PlayWeaponAnimator(std::string name, std::string action) {
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(mWeaponTransformList)) {
        if (!point || point->Object()->Name() != name) continue;
        if (const Ref<Animator> animator = point->Object()->GetComponent<Animator>()) animator->Play(action);
    }
}

void WeaponComponent::OnArrowJZEvent(std::string actionName) {
    if (mJZAnimator) mJZAnimator->Play(actionName);
}

void WeaponComponent::ChangeWeapon() {
    if (!mJzTrans) mJzTrans = SkeletonFind(Transform(), kArrowPointFallback);
    if (mJzTrans) mJZAnimator = mJzTrans->Object()->GetComponentInChildren<Animator>(true);
}

}  // namespace kage
