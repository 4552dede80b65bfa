// What the three-step hero chains (avatar, gyrocore, DY gyrocore) share beyond the other steps: the state test on
// the caster's animator and the name of its model.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/animation/state_behaviour.h"

namespace kage {

class IUnitObject;

// The current state of layer 0 of the caster's animator; a nameless state without one.
AnimatorStateInfo GetAnimatorStateInfo(const Ref<IUnitObject>& caster);
bool InAnimatorState(const Ref<IUnitObject>& caster, std::string_view state);
// The name of the caster's model object, read in place, empty without one; a model swap changes it.
std::string_view ModelNameOf(const Ref<IUnitObject>& caster);
// Whether the caster's model object still has that name, read without a copy.
bool ModelNamed(const Ref<IUnitObject>& caster, std::string_view name);

}  // namespace kage
