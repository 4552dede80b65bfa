// What the step kinds share beyond the base: who the caster is, the report schedule, the timed shake and the hand-over
// to the next step of a chain.
#pragma once

#include <optional>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "combat/area_steps.h"
#include "combat/skill_step.h"
#include "combat/step_text.h"
#include "fx/effect_manager.h"

namespace kage {

class IUnitObject;
class SceneTransform;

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

// Whether the effect table has a row for `effectId`; 0 has none.
bool HasStepEffect(int effectId);
// The child at `path` below the caster's model, or none.
Ref<SceneTransform> ModelEmitPoint(const Ref<IUnitObject>& caster, std::string_view path);

// Plays `effectId` looping on the step's caster and hands the instance to `arrived(step, instance)` if this use of
// the step still runs when it comes; otherwise the instance goes straight back to the pool. Nothing without a row.
template <class T, class Arrived>
void PlayOwnedEffect(T& step, int effectId, Arrived arrived) {
    if (!HasStepEffect(effectId)) return;
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    const UseRef<T> use(&step);
    effects->PlayEffect(step.Sender, effectId, true, [use, arrived](Ref<SceneObject> instance) {
        if (T* live = use.Get(); live && !live->IsPooled) {
            arrived(*live, instance);
        } else {
            KeptEffect::GiveBackLate(instance);
        }
    });
}

// Starts the next step of the chain, of class T: the same caster, skill and cast index, the next step number.
template <class T, class Prepare>
Shared<T> StartSuccessor(ISkillStep& from, Prepare prepare) {
    const Shared<T> next = ISkillStep::Take<T>();
    // A successor answers to no server state change, whatever uuid its object carried in an earlier use.
    next->UUID = 0;
    next->SkillIndex = from.SkillIndex;
    prepare(*next);
    next->OnInit(from.Sender, from.mSkillId, from.mStep + 1);
    if (const Ref<EffectManager> runner = EffectManager::Instance()) runner->AddSkillStep(next);
    from.mNextPlayed = true;
    return next;
}
template <class T>
Shared<T> StartSuccessor(ISkillStep& from) {
    return StartSuccessor<T>(from, [](T&) {});
}

// Ends every other running step of class T that `step`'s caster started: a wind-up that waits for an animator state
// is stale once the same caster begins the same kind again.
template <class T>
void EndStaleSteps(const ISkillStep& step) {
    const Ref<EffectManager> runner = EffectManager::Instance();
    if (!runner || !step.Sender) return;
    for (int index = runner->SkillSteps().Count() - 1; index >= 0; --index) {
        if (index >= runner->SkillSteps().Count()) continue;
        const Shared<ISkillStep> other = runner->SkillSteps()[index];
        if (other.Get() == &step || other->IsPooled || other->Sender.Get() != step.Sender.Get()) continue;
        if (other.template As<T>()) runner->RemoveSkillStep(other);
    }
}

}  // namespace kage
