/*
 * Reads the caster's animator state and model name for the hero chains. A missing caster,
 * component or model gives a nameless state or an empty name, so callers need no tests of their
 * own.
 */
#include "combat/hero_chain_helpers.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

AnimatorStateInfo GetAnimatorStateInfo(const Ref<IUnitObject>& caster) {
    if (!caster || !caster->AnimatorComponent || !caster->AnimatorComponent->mAnimator) return {};
    return caster->AnimatorComponent->mAnimator->CurrentState(0);
}

bool InAnimatorState(const Ref<IUnitObject>& caster, std::string_view state) {
    return GetAnimatorStateInfo(caster).IsName(state);
}

// The view points into the model object's name, so whoever compares it later must store a copy.
std::string_view ModelNameOf(const Ref<IUnitObject>& caster) {
    return caster && caster->ModelObject ? std::string_view(caster->ModelObject->Name()) : std::string_view();
}

bool ModelNamed(const Ref<IUnitObject>& caster, std::string_view name) { return ModelNameOf(caster) == name; }

}  // namespace kage
