// A unit's model whose animator plays a controller the test makes, for code that asks what the unit's body plays.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

// Gives the unit a model under its holder whose animator runs a controller named `name` with just these looping
// states, and the unit's animation component on that model, set up.
inline void GiveAnimator(const Ref<IUnitObject>& unit, std::initializer_list<const char*> states,
                         std::string name = {}) {
    const auto controller = MakeShared<AnimatorController>();
    controller->name = std::move(name);
    AnimatorLayer layer;
    for (const char* state : states) layer.states.Add({.name = state, .loop = true});
    controller->layers.Add(std::move(layer));
    const Ref<SceneObject> model = SceneObject::Create("Model", unit->Object()->Transform());
    model->AddComponent<Animator>()->SetController(controller);
    unit->AnimatorComponent = model->AddComponent<AnimatorComponent>();
    unit->AnimatorComponent->UnitObject = unit;
    unit->AnimatorComponent->Init();
}

}  // namespace kage
