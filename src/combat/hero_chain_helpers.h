// What the three-step hero chains (avatar, gyrocore, DY gyrocore) share: effects placed at a bone of the caster's
// model, the hit schedule and the report schedule of their strikes, the movement-complete sync, the state test on
// the caster's animator and the hand-back of the effect instances they carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/list.h"
#include "base/ref.h"
#include "combat/step_text.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/pooled_use.h"

namespace kage {

class ISkillEffect;
class ISkillStep;
class IUnitObject;
class SceneObject;
struct SkillEffectInfo;

// The current state of layer 0 of the caster's animator; a nameless state without one.
AnimatorStateInfo GetAnimatorStateInfo(const Ref<IUnitObject>& caster);
bool InAnimatorState(const Ref<IUnitObject>& caster, std::string_view state);
// The name of the caster's model object, empty without one; a model swap changes it.
std::string ModelNameOf(const Ref<IUnitObject>& caster);
// Whether the caster's model object still has that name, read without a copy.
bool ModelNamed(const Ref<IUnitObject>& caster, std::string_view name);

// Seconds that an instance placed at a model point lives when nobody gives it back sooner.
inline constexpr float kHeroEffectSeconds = 10;

// The path of a chain effect: the skill-effect root, the player's effect quality folder (only for a skill row when
// `qualityForSkillRowsOnly`), then the row's path. It is also the name the instance is pooled under.
std::string HeroEffectPath(const SkillEffectInfo& row, bool qualityForSkillRowsOnly);

// Plays effect `effectId` at its bone of the caster's model, with a lifetime of kHeroEffectSeconds. A pooled instance
// is placed and handed to `keep` within the call; otherwise the template loads and the new instance is placed and
// handed to `keep` when it arrives, even after its step has ended: a keeper captures its step's use, and leaves a
// late instance to its lifetime. A row the table lacks is logged; a model without the bone plays nothing.
void PlayHeroEffect(int effectId, const Ref<IUnitObject>& caster, bool qualityForSkillRowsOnly,
                    Delegate<void(Ref<SceneObject>)> keep = nullptr);

// The use of an effect instance at the moment a step took it into a slot.
UseRef<ISkillEffect> EffectUseOf(const Ref<SceneObject>& instance);
// Gives the slot's instance back to the pool and empties the slot. An instance that went back by itself since `use`
// was taken (its lifetime ran out) may play for someone else by now, and is left alone.
void GiveBackEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use);

// The hit schedule "time,step,damage,shape,effect,shake;...": the non-empty entries, the first of them in `current`
// and the rest in `entries`.
void StartHurtSchedule(std::string_view hurtParams, List<std::string>& entries, std::string& current);
// The entry of a hit schedule that is due at the step's time, moving the next one up; the timed shake is tested
// first while an entry waits. At most one entry an update: the caller hurts with it and then plays its shake.
std::optional<HurtEntry> NextDueHurt(ISkillStep& step, List<std::string>& entries, std::string& current,
                                     const std::optional<TimedShake>& shake, bool& shakePlayed);

// For the local player's cast: the hit report (202, no unit, no point) of the next due report time and its hit-stop,
// with the time's index as hurt index. At most one an update.
void RunReportSchedule(ISkillStep& step, const List<float>& times, int& index);
// The local player reached the strike: its skill movement stops and the server hears of the new step (203).
void SyncMovementComplete(ISkillStep& step);

}  // namespace kage
