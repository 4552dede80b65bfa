#include "unit/anim/create_weapon_component.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

constexpr std::string_view kArrowPoint = "Bip001";

// The numbered points "<prefix>1" and up below the hand's "WQ"; a number that is missing is skipped.
void AddPoints(const Ref<SceneTransform>& model, std::string_view hand, std::string_view prefix,
               List<Ref<SceneTransform>>& into) {
    const Ref<SceneTransform> points = model->Find(std::string(hand) + "/WQ");
    if (!points) return;
    const int count = points->ChildCount();
    for (int i = 1; i <= count; ++i) {
        if (const Ref<SceneTransform> point = points->Find(std::string(prefix) + std::to_string(i))) into.Add(point);
    }
}

}  // namespace

void CreateWeaponComponent::Init() {
    const Ref<SceneTransform> model = Transform();
    mJzTrans = model->Find(kArrowPoint);
    mJZAnimator = mJzTrans ? mJzTrans->Object()->GetComponentInChildren<Animator>(true) : nullptr;
    mWeaponTransformList = {};
    AddPoints(model, "Bip001 L Hand", "L_WQ_", mWeaponTransformList);
    AddPoints(model, "Bip001 R Hand", "R_WQ_", mWeaponTransformList);
}

void CreateWeaponComponent::ShowWeapon(std::string name) {
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(mWeaponTransformList)) {
        if (!point) continue;
        const Ref<SceneObject> object = point->Object();
        if (object->Name() == name) {
            if (!object->ActiveSelf()) object->SetActive(true);
        } else if (object->ActiveSelf()) {
            object->SetActive(false);
        }
    }
}

void CreateWeaponComponent::HideAllWeapon() {
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(mWeaponTransformList)) {
        if (point && point->Object()->ActiveSelf()) point->Object()->SetActive(false);
    }
}

void CreateWeaponComponent::PlayWeaponAnimator(std::string name, std::string action) {
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(mWeaponTransformList)) {
        if (!point || point->Object()->Name() != name) continue;
        if (const Ref<Animator> animator = point->Object()->GetComponent<Animator>()) animator->Play(action);
    }
}

void CreateWeaponComponent::ArrowJZEvent(std::string actionName) {
    if (!mJZAnimator && mJzTrans) mJZAnimator = mJzTrans->Object()->GetComponentInChildren<Animator>(true);
    if (mJZAnimator) mJZAnimator->Play(actionName);
}

}  // namespace kage
