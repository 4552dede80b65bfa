// What the step kinds share beyond the base: who the caster is, the report schedule, the timed shake, the hit
// schedule, effects of the steps' own by path and at model points, and the hand-over to the next step of a chain.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "combat/area_steps.h"
#include "combat/skill_step.h"
#include "combat/step_text.h"
#include "fx/effect_manager.h"

namespace kage {

class ISkillEffect;
class IUnitObject;
class SceneObject;
class SceneTransform;
struct SkillEffectInfo;

bool IsRoleCaster(const Ref<IUnitObject>& unit);
// Another player's unit, not the local player's.
bool IsOtherPlayerCaster(const Ref<IUnitObject>& unit);
bool IsNpcCaster(const Ref<IUnitObject>& unit);

// The frames a second that per-second speeds are divided by; 30 when the setting is 0 or less.
float StepFrameRate();
// The frames at that rate that this frame's game time covers, the clock that a step's life runs on, so that a flight
// written as a length a frame flies at its speed, and as far in its life, at any frame rate; a hit-stop slows it
// with the rest of the fight.
float StepFrames();

// Whether report `index` of `times` is due at step time `now`; one report a frame, in list order.
bool ReportDue(const List<float>& times, int index, float now);
// The hit report of an area step: the server resolves the area, so no unit and no point go with it.
void ReportAreaHit(const ISkillStep& step);
// For the local player's cast: the area hit report of the next due report time and its hit-stop, with the time's
// index as hurt index. At most one an update.
void RunReportSchedule(ISkillStep& step, const List<float>& times, int& index);
// The local player reached the strike of a chain: its skill movement stops and the server hears of the new step.
void SyncMovementComplete(const ISkillStep& step);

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

// The hit schedule of a step, "time,step,damage,shape,effect,shake;...": the non-empty entries go to `entries`, and
// the first of them moves on to `current`, which stays empty when there is none.
void StartHitSchedule(std::string_view hurtParams, List<std::string>& entries, std::string& current);
// One update of a hit schedule. While an entry waits, the timed shake is tested first; an entry due at the step's
// time is passed to `hurt`, its shake plays and the next entry moves up. One entry a call, so entries due together
// fire on successive updates. True when an entry fired.
template <class Hurt>
bool RunHitSchedule(ISkillStep& step, List<std::string>& entries, std::string& current,
                    const std::optional<TimedShake>& shake, bool& shakePlayed, Hurt&& hurt) {
    if (current.empty()) return false;
    PlayTimedShake(step, shake, shakePlayed);
    const HurtEntry entry = ParseHurtEntry(current);
    if (!(entry.time <= step.mTime)) return false;
    hurt(entry);
    step.Shake(entry.shakeId);
    current = entries.IsEmpty() ? std::string() : entries.RemoveAt(0);
    return true;
}

// A step without its step row or its parameter row plays nothing and ends at its first update, handing nothing on.
inline bool RowsMissing(const ISkillStep& step) { return !step.mStepInfo || !step.mStepParamInfo; }

// A step time read from a table; one that is no number is 0, so the step cannot wait for it for ever.
float StepSeconds(float seconds);

// The path of a step's own effect of `row`: the effect root, the player's effect quality folder (only for a row marked
// as a skill effect when `qualityForSkillRowsOnly`), then the row's path. It is also the key of the instance's pool
// list.
std::string StepEffectPath(const SkillEffectInfo& row, bool qualityForSkillRowsOnly = false);
// The same written into `path`, whose memory is reused.
void StepEffectPath(std::string& path, const SkillEffectInfo& row, bool qualityForSkillRowsOnly);
// Receives an instance of a step's own effect, detached from any parent; `pooled` when it came from the pool.
using StepEffectArrival = Delegate<void(Ref<SceneObject> instance, bool pooled)>;
// A pooled instance of `path`, detached from any parent; none when the pool holds none.
Ref<SceneObject> TakePooledStepEffect(std::string_view path);
// Loads the template at `path` and makes an instance named after it; see TakeStepEffect.
void LoadStepEffect(std::string path, const UseRef<ISkillStep>& use, StepEffectArrival arrive);
// An instance of `path` for the use `use`: with `fromPool` a pooled one at once, within this call; otherwise the
// template is loaded and an instance made, named after the path. A load that completes after the use has ended
// makes no instance and calls nothing; a null use guards nothing. `arrive` is any callable of the StepEffectArrival
// form: an instance from the pool reaches it without its being wrapped, so that taking one allocates nothing.
template <class Arrive>
void TakeStepEffect(std::string_view path, const UseRef<ISkillStep>& use, bool fromPool, Arrive&& arrive) {
    if (fromPool) {
        if (const Ref<SceneObject> instance = TakePooledStepEffect(path)) return arrive(instance, true);
    }
    LoadStepEffect(std::string(path), use, StepEffectArrival(std::forward<Arrive>(arrive)));
}
// The same for the step row's first effect, arriving only while this use of `step` runs; nothing without the row or
// its effect row.
void TakeOwnStepEffect(ISkillStep& step, bool fromPool, StepEffectArrival arrive);

// An effect instance that a step holds and gives back to the pool. An instance that carries an ISkillEffect is held
// for that effect's use, so one that went back by itself at the end of its lifetime, and may play for someone else
// by now, is left alone.
struct NO_SCRIPT HeldEffect {
    Ref<SceneObject> object;
    UseRef<ISkillEffect> use;

    void Hold(const Ref<SceneObject>& instance);
    // Whether the instance is still this holder's to move.
    bool Owned() const;
    void GiveBack();
    void Drop();
};

// The same for a step whose scripts see the instance in a member of its own, with the use kept beside it.
void HoldEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use, const Ref<SceneObject>& instance);
bool OwnsEffect(const Ref<SceneObject>& slot, const UseRef<ISkillEffect>& use);
// Gives the slot's instance back to the pool, when it is still the slot's, and empties the slot.
void GiveBackEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use);
void DropEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use);

// Seconds that an instance placed by a step at a model point lives when no step gives it back sooner.
constexpr float kModelPointEffectSeconds = 10;

// Where the chains that place effects at model points differ.
struct NO_SCRIPT ModelPointEffectRules {
    // The effect path has the quality folder only for rows marked as skill effects.
    bool qualityForSkillRowsOnly = false;
    // A pooled instance keeps the effect component it has, and plays unbound without one; a loaded one gets a
    // component of its own. Otherwise each instance finds or gets one, and its time is reset.
    bool componentFromLoadOnly = false;
};

// Plays `row` as a step's own effect at its model point on the caster's model, following it as the row says, with
// a lifetime of kModelPointEffectSeconds. `placed`, if any, receives the instance, within this call for a pooled one; a
// load that completes after `use` has ended leaves the instance to its lifetime. Without the point nothing plays.
void PlayModelPointEffect(const SkillEffectInfo& row, const Ref<IUnitObject>& caster, const UseRef<ISkillStep>& use,
                          Delegate<void(Ref<SceneObject>)> placed, ModelPointEffectRules rules = {});

// Starts `next` as the next step of the chain for `from`: the same caster, skill and cast index, step number
// `stepNumber`; `prepare` runs before its start, for what the chain hands on. Marks `from` as having handed over.
template <class Prepare>
void StartStep(ISkillStep& from, const Shared<ISkillStep>& next, int stepNumber, Prepare&& prepare) {
    // A successor answers to no server state change, whatever uuid its object carried in an earlier use.
    next->UUID = 0;
    next->SkillIndex = from.SkillIndex;
    prepare();
    next->OnInit(from.Sender, from.mSkillId, stepNumber);
    if (const Ref<EffectManager> runner = EffectManager::Instance()) runner->AddSkillStep(next);
    from.mNextPlayed = true;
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

// Ends every other running step that `step`'s caster started and that `stale` picks, by `end` (a removal from the
// runner when none is given): a wind-up that waits for an animator state is stale once the same caster begins the
// same kind again.
template <class Stale, class End>
void EndStaleSteps(const ISkillStep& step, Stale stale, End end) {
    const Ref<EffectManager> runner = EffectManager::Instance();
    if (!runner || !step.Sender) return;
    for (int index = runner->SkillSteps().Count() - 1; index >= 0; --index) {
        if (index >= runner->SkillSteps().Count()) continue;
        const Shared<ISkillStep> other = runner->SkillSteps()[index];
        if (other.Get() == &step || other->IsPooled || other->Sender.Get() != step.Sender.Get()) continue;
        if (stale(other)) end(other);
    }
}
// The same for the steps of class T.
template <class T>
void EndStaleSteps(const ISkillStep& step) {
    const Ref<EffectManager> runner = EffectManager::Instance();
    EndStaleSteps(
        step, [](const Shared<ISkillStep>& other) { return static_cast<bool>(other.template As<T>()); },
        [&runner](const Shared<ISkillStep>& other) { runner->RemoveSkillStep(other); });
}

}  // namespace kage
