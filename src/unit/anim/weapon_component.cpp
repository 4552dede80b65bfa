// The weapon points in the hands, their vanishing effect, and the states that clips play on them.
#include "unit/anim/weapon_component.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "net/model/record_system.h"
#include "resources/resources_define.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kEnchantRecord = "equip_enchant_rec";
constexpr std::string_view kArrowPoint = "Bip001/WQ";
constexpr std::string_view kArrowPointFallback = "Bip001";
constexpr std::string_view kLeftHand = "Bip001 L Hand/WQ";
constexpr std::string_view kRightHand = "Bip001 R Hand/WQ";

}  // namespace

void WeaponComponent::Init() {
    BeginUse();
    const Ref<SceneTransform> model = Transform();
    mJzTrans = model->Find(kArrowPoint);
    if (mJzTrans) mJZAnimator = mJzTrans->Object()->GetComponent<Animator>();
    mWeaponTransformList = {};
    mMainWeapon = nullptr;
    FindWeaponPoints(kLeftHand, "L_WQ_", true);
    FindWeaponPoints(kRightHand, "R_WQ_", false);
    Register(true);
    if (IsAnyPlayer(UnitObject)) ShowWeaponEffect();
}

void WeaponComponent::FindWeaponPoints(std::string_view handPath, std::string_view prefix, bool firstIsMain) {
    const Ref<SceneTransform> hand = Transform()->Find(handPath);
    if (!hand) return;
    const int count = hand->ChildCount();
    for (int i = 1; i <= count; ++i) {
        const Ref<SceneTransform> point = hand->Find(std::string(prefix) + std::to_string(i));
        if (!point) continue;
        mWeaponTransformList.Add(point);
        if (firstIsMain && i == 1) mMainWeapon = point;
    }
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
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(mWeaponTransformList)) {
        if (!point) continue;
        const Ref<SceneObject> object = point->Object();
        if (object->Name() == name) {
            if (!object->ActiveSelf()) object->SetActive(true);
        } else if (object->ActiveSelf()) {
            if (effects) effects->PlayEffect(point->Position(), ResourcesDefine::mWeaponHideEffect, UnitObject);
            object->SetActive(false);
        }
    }
}

void WeaponComponent::HideAllWeapon() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(mWeaponTransformList)) {
        if (!point || !point->Object()->ActiveSelf()) continue;
        if (effects && UnitObject) effects->PlayEffect(point->Position(), ResourcesDefine::mWeaponHideEffect);
        point->Object()->SetActive(false);
    }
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
    if (!mJzTrans) mJzTrans = Transform()->Find(kArrowPointFallback);
    if (mJzTrans) mJZAnimator = mJzTrans->Object()->GetComponentInChildren<Animator>(true);
}

}  // namespace kage
