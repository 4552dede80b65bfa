/*
 * Gathers what the step classes share: caster tests, frame and report timing, and the loading and
 * keeping of effect objects. An effect is taken from the pool or loaded by its path, and then
 * reaches the step through an arrival callback that may run much later. Because steps and effects
 * are both reused, a callback or a slot carries a use, which tells whether the object is still in
 * the same service. A step that keeps an effect goes through HoldEffect and GiveBackEffect, so
 * that it returns only what it still owns.
 */
#include "combat/step_helpers.h"

#include <cmath>

#include "base/any.h"
#include "combat/client_battle_manager.h"
#include "combat/skill_component.h"
#include "common/game_define.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {

namespace {
// Stands in when the engine reports no positive target rate.
constexpr float kFallbackFrameRate = 30;
}

// A cast of a null pointer gives null, so this and the two tests below are false for a missing
// unit.
bool IsRoleCaster(const Ref<IUnitObject>& unit) { return dynamic_cast<RoleObject*>(unit.Get()) != nullptr; }
bool IsOtherPlayerCaster(const Ref<IUnitObject>& unit) { return dynamic_cast<PlayerObject*>(unit.Get()) != nullptr; }
bool IsNpcCaster(const Ref<IUnitObject>& unit) { return dynamic_cast<NpcObject*>(unit.Get()) != nullptr; }

float StepFrameRate() {
    const int rate = Engine::TargetFrameRate();
    return rate > 0 ? static_cast<float>(rate) : kFallbackFrameRate;
}

// Converts the frame's time into frames at the target rate, so amounts given per frame do not
// depend on the real rate. A delta of 0.02 at a target of 60 gives 1.2.
float StepFrames() { return Time::Delta() * StepFrameRate(); }

bool ReportDue(const List<float>& times, int index, float now) { return times.HasIndex(index) && times[index] <= now; }

void ReportAreaHit(const ISkillStep& step) {
    ClientBattleManager::Instance()->SendSpecialSkill2Server(step.mSkillId, ObjID::zero, Vector3{}, step.SkillIndex);
}

// Sends at most one report per call and leaves the position in the caller's index. The index goes
// up last because PlayActionPoint needs the number of the hit just reported.
void RunReportSchedule(ISkillStep& step, const List<float>& times, int& index) {
    if (!IsRoleCaster(step.Sender) || !ReportDue(times, index, step.mTime)) return;
    ReportAreaHit(step);
    step.PlayActionPoint(index);
    ++index;
}

// The server is told even when the caster has gone; only the local callback depends on it.
void SyncMovementComplete(const ISkillStep& step) {
    if (step.Sender && step.Sender->SkillComponent) step.Sender->SkillComponent->OnSkillMovementCompleteCallback();
    ClientBattleManager::Instance()->SendSpecialSkillSycState2Server(step.mSkillId, step.SkillIndex);
}

bool HasStepEffect(int effectId) { return effectId != 0 && SkillData::GetSkillEffectInfo(effectId); }

Ref<SceneTransform> ModelEmitPoint(const Ref<IUnitObject>& caster, std::string_view path) {
    if (!caster || !caster->ModelObject || path.empty()) return nullptr;
    return caster->ModelObject->Transform()->Find(path);
}

// A time of 0 or less means no shake. The caller keeps the played flag and has to clear it for
// each use, or a reused step would not shake again.
void PlayTimedShake(ISkillStep& step, const std::optional<TimedShake>& shake, bool& played) {
    if (played || !shake || shake->time <= 0 || shake->time > step.mTime) return;
    played = true;
    step.Shake(shake->shakeId);
}

// Empty pieces are dropped and the first entry is moved out to current. The text a;;b gives a as
// current and leaves b in the list; an empty text leaves both empty.
void StartHitSchedule(std::string_view hurtParams, List<std::string>& entries, std::string& current) {
    entries.Clear();
    current.clear();
    ForEachPiece(hurtParams, ';', [&](std::string_view entry) {
        if (!entry.empty()) entries.Add(std::string(entry));
    });
    if (!entries.IsEmpty()) current = entries.RemoveAt(0);
}

// A step compares its clock with these times, and the clock never reaches a NaN or an infinity, so
// such a step would not end. Zero makes the time due at once.
float StepSeconds(float seconds) { return std::isfinite(seconds) ? seconds : 0; }

std::string StepEffectPath(const SkillEffectInfo& row, bool qualityForSkillRowsOnly) {
    std::string path;
    StepEffectPath(path, row, qualityForSkillRowsOnly);
    return path;
}

// Overwrites the given string and so can reuse its memory. The quality folder is left out only
// when the flag is set and the row is not a skill row.
void StepEffectPath(std::string& path, const SkillEffectInfo& row, bool qualityForSkillRowsOnly) {
    path.assign(ResourcesDefine::mHighRes).append(ResourcesDefine::mSkillEffectPath);
    if (row.mIsSkill || !qualityForSkillRowsOnly) {
        if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance()) path += prefs->EffectQuality();
        path += '/';
    }
    path += row.mSkillEffectPath;
}

// Null means that the caller has to load the effect instead. The instance is detached from its
// parent, so it does not move with whatever held it.
Ref<SceneObject> TakePooledStepEffect(std::string_view path) {
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (!pool || !pool->InPool(path)) return nullptr;
    const Ref<SceneObject> instance = pool->GetPool(path);
    if (instance) instance->Transform()->SetParent(nullptr);
    return instance;
}

// Failure is silent: without a resource manager or a usable asset, arrive is never called. A step
// waiting for its effect needs an end of its own.
void LoadStepEffect(std::string path, const UseRef<ISkillStep>& use, StepEffectArrival arrive) {
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    // Keeps its own copy of the path, since callers build theirs in memory that is reused before a
    // load ends. A null use means that no step is bound, and the instance is then always made.
    const LoadComplete complete = [use, arrive, path](const Any& asset, const Any&) {
        // Late: the step has ended or serves another cast, so nothing is made.
        if (use.Object() && !use) return;
        const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
        if (!original) return;
        const Ref<SceneObject> instance = SceneObject::Instantiate(original);
        instance->Transform()->SetParent(nullptr);
        instance->SetName(path);
        arrive(instance, false);
    };
    resources->LoadAsset(path, complete, Any::Of(path), IResExtend::Prefab, true, true);
}

// Calls arrive only while this use of the step lasts, so the callback may write to the step
// without testing that itself. A missing step or effect row means no call.
void TakeOwnStepEffect(ISkillStep& step, bool fromPool, StepEffectArrival arrive) {
    if (!step.mStepInfo) return;
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(step.mStepInfo->mSkillEffect);
    if (!row) return;
    const UseRef<ISkillStep> use = step.Use();
    // As for a model-point effect, the path is read only before the instance arrives.
    static std::string path;
    StepEffectPath(path, *row, false);
    TakeStepEffect(path, use, fromPool, [use, arrive](Ref<SceneObject> instance, bool pooled) {
        if (use) arrive(instance, pooled);
    });
}

// Returns the effect held before, unless it is the same object; holding that one again only renews
// its use. Without an ISkillEffect the use stays null, which OwnsEffect takes as owned.
void HoldEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use, const Ref<SceneObject>& instance) {
    if (slot != instance) GiveBackEffect(slot, use);
    slot = instance;
    const Ref<ISkillEffect> effect = instance ? instance->GetComponent<ISkillEffect>() : nullptr;
    use = UseRef<ISkillEffect>(effect.Get());
}

// A slot is owned when its use still runs or when no use was ever bound. An ended use means that
// the effect went back by itself and may already serve someone else.
bool OwnsEffect(const Ref<SceneObject>& slot, const UseRef<ISkillEffect>& use) {
    return slot && (!use.Object() || use);
}

// Ownership is read and the object copied before DropEffect clears both. An effect no longer owned
// is only forgotten, because pooling it here could take it from its next holder.
void GiveBackEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use) {
    const bool owned = OwnsEffect(slot, use);
    const Ref<SceneObject> held = slot;
    DropEffect(slot, use);
    if (!owned) return;
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(held, false);
}

// Lets go without pooling, for an effect that something else will return.
void DropEffect(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use) {
    slot = nullptr;
    use = nullptr;
}

void HeldEffect::Hold(const Ref<SceneObject>& instance) { HoldEffect(object, use, instance); }
bool HeldEffect::Owned() const { return OwnsEffect(object, use); }
void HeldEffect::GiveBack() { GiveBackEffect(object, use); }
void HeldEffect::Drop() { DropEffect(object, use); }

// Shows the row's effect at a named point of the caster's model. Without a caster, a model or that
// point, nothing is played and placed is not called.
void PlayModelPointEffect(const SkillEffectInfo& row, const Ref<IUnitObject>& caster, const UseRef<ISkillStep>& use,
                          Delegate<void(Ref<SceneObject>)> placed, ModelPointEffectRules rules) {
    if (!caster || !caster->ModelObject) return;
    const Ref<SceneTransform> point = GameDefine::GetModelPoint(caster->ModelObject->Transform(), row.mModelPoint);
    if (!point) return;
    // Copied out of the row because arrive may run after the caller's reference to it has ended.
    const bool bandP = row.mBandPosition;
    const bool bandR = row.mBandRotation;
    const auto arrive = [point, bandP, bandR, placed, use, rules](Ref<SceneObject> instance, bool pooled) {
        // The model can disappear while the effect loads, so the point is tested again on arrival.
        if (!point) {
            LogManager::LogError("LoadEffectComplete t null");
            if (!pooled) SceneObject::Destroy(instance);
            return;
        }
        Ref<ISkillEffect> effect;
        // By default each instance gets the component and a fresh clock. With
        // componentFromLoadOnly a loaded instance gets a new component, while a pooled one only
        // restarts the component it already has, if any.
        if (!rules.componentFromLoadOnly) {
            effect = instance->GetOrAddComponent<ISkillEffect>();
            effect->ResetTime();
        } else if (!pooled) {
            effect = instance->AddComponent<ISkillEffect>();
        } else if ((effect = instance->GetComponent<ISkillEffect>())) {
            effect->ResetTime();
        }
        // Set on each arrival, as this lifetime is what ends the effect when no step holds it.
        if (effect) effect->SetDestroyTime(kModelPointEffectSeconds);
        // Takes the point's place and rotation once; following the point afterwards is left to the
        // band settings.
        instance->Transform()->SetPosition(point->Position());
        instance->Transform()->SetRotation(point->Rotation());
        // A loaded instance that got a component of its own is bound by the one it came with, if any.
        const Ref<ISkillEffect> bound = rules.componentFromLoadOnly ? instance->GetComponent<ISkillEffect>() : effect;
        // The rotation setting counts only together with the position setting; a row with bandR
        // alone is placed but not bound.
        if (bound && bandP) {
            bound->SetBandTransform(point);
            bound->SetBandP(true);
            bound->SetBandR(bandR);
        }
        if (pooled) GameTools::ResumeEffect(instance->Transform());
        // A late instance is still placed, and its lifetime returns it; the ended use does not take it.
        if (placed && (!use.Object() || use)) placed(instance);
    };
    // The path is only read before the instance arrives, so a nested play may reuse the memory.
    static std::string path;
    StepEffectPath(path, row, rules.qualityForSkillRowsOnly);
    // Passes no use, so the instance arrives even when the step has ended; arrive tests the step's
    // use itself before calling placed.
    TakeStepEffect(path, nullptr, true, arrive);
}

}  // namespace kage
