// What the three-step hero chains (avatar, gyrocore, DY gyrocore) share beyond the other steps: the report schedule
// of their strikes and the state test on the caster's animator.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "engine/animation/state_behaviour.h"

namespace kage {

class ISkillStep;
class IUnitObject;

// The current state of layer 0 of the caster's animator; a nameless state without one.
AnimatorStateInfo GetAnimatorStateInfo(const Ref<IUnitObject>& caster);
bool InAnimatorState(const Ref<IUnitObject>& caster, std::string_view state);
// The name of the caster's model object, empty without one; a model swap changes it.
std::string ModelNameOf(const Ref<IUnitObject>& caster);
// Whether the caster's model object still has that name, read without a copy.
bool ModelNamed(const Ref<IUnitObject>& caster, std::string_view name);

// For the local player's cast: the hit report (202, no unit, no point) of the next due report time and its hit-stop,
// with the time's index as hurt index. At most one an update.
void RunReportSchedule(ISkillStep& step, const List<float>& times, int& index);

}  // namespace kage
