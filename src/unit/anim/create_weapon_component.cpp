/*
 * Collects a model's numbered hand points and the arrow point's animator, then shows, hides or
 * animates them by name. Init fills the list and the cached references; the weapon calls then work
 * on that list alone, so points added to the model later are seen only after another Init.
 */
#include "unit/anim/create_weapon_component.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "unit/anim/internal/weapon_points.h"

namespace kage {
namespace {

constexpr std::string_view kArrowPoint = "Bip001";

// The numbered points "<prefix>1" and up below the hand's "WQ"; a number that is missing is skipped.
void AddPoints(const Ref<SceneTransform>& model, std::string_view hand, std::string_view prefix,
               List<Ref<SceneTransform>>& into) {
    weapon_points::ForEachNumbered(model->Find(std::string(hand) + "/WQ"), prefix,
                                   [&](const Ref<SceneTransform>& point, int) { into.Add(point); });
}

}  // namespace

void CreateWeaponComponent::Init() {
    const Ref<SceneTransform> model = Transform();
    mJzTrans = model->Find(kArrowPoint);
    mJZAnimator = mJzTrans ? mJzTrans->Object()->GetComponentInChildren<Animator>(true) : nullptr;
    // Emptied first, so that a repeated Init does not list the points twice.
    mWeaponTransformList = {};
    AddPoints(model, "Bip001 L Hand", "L_WQ_", mWeaponTransformList);
    AddPoints(model, "Bip001 R Hand", "R_WQ_", mWeaponTransformList);
}

void CreateWeaponComponent::ShowWeapon(std::string name) { weapon_points::ShowOnly(mWeaponTransformList, name); }

void CreateWeaponComponent::HideAllWeapon() { weapon_points::HideAll(mWeaponTransformList); }

void CreateWeaponComponent::PlayWeaponAnimator(std::string name, std::string action) {
    // The loop walks a copy of the list and does not stop at the first match, since both hands'
    // points are in it.
    for (const Ref<SceneTransform>& point : List<Ref<SceneTransform>>(mWeaponTransformList)) {
        if (!point || point->Object()->Name() != name) continue;
        if (const Ref<Animator> animator = point->Object()->GetComponent<Animator>()) animator->Play(action);
    }
}

void CreateWeaponComponent::ArrowJZEvent(std::string actionName) {
    // Looked up again when Init found no animator below the arrow point, as when one is added
    // there later.
    if (!mJZAnimator && mJzTrans) mJZAnimator = mJzTrans->Object()->GetComponentInChildren<Animator>(true);
    if (mJZAnimator) mJZAnimator->Play(actionName);
}

}  // namespace kage
