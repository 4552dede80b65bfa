// What the step kinds share beyond the base: who the caster is, the report schedule, the timed shake and the hand-over
// to the next step of a chain.
#pragma once

#include <optional>

#include "base/list.h"
#include "base/ref.h"
#include "combat/skill_step.h"
#include "combat/step_text.h"
#include "fx/effect_manager.h"

namespace kage {

class IUnitObject;

bool IsRoleCaster(const Ref<IUnitObject>& unit);
// Another player's unit, not the local player's.
bool IsOtherPlayerCaster(const Ref<IUnitObject>& unit);
bool IsNpcCaster(const Ref<IUnitObject>& unit);

// The frames a second that per-second speeds are divided by; 30 when the setting is 0 or less.
float StepFrameRate();

// Whether report `index` of `times` is due at step time `now`; one report a frame, in list order.
bool ReportDue(const List<float>& times, int index, float now);
// The hit report of an area step: the server resolves the area, so no unit and no point go with it.
void ReportAreaHit(const ISkillStep& step);

// Plays the shake once, on the first call at or after its time. A time of 0 or less never plays.
void PlayTimedShake(ISkillStep& step, const std::optional<TimedShake>& shake, bool& played);

// Starts the next step of the chain, of class T: the same caster, skill and cast index, the next step number.
template <class T>
Shared<T> StartSuccessor(ISkillStep& from) {
    const Shared<T> next = ISkillStep::Take<T>();
    // A successor answers to no server state change, whatever uuid its object carried in an earlier use.
    next->UUID = 0;
    next->SkillIndex = from.SkillIndex;
    next->OnInit(from.Sender, from.mSkillId, from.mStep + 1);
    if (const Ref<EffectManager> runner = EffectManager::Instance()) runner->AddSkillStep(next);
    from.mNextPlayed = true;
    return next;
}

}  // namespace kage
