/*
 * Plays the normal attack's dash as one timed step, and the dash strike as three steps that take
 * over from one another as the caster's animator enters skill2_2 and then skill2_3. Each OnInit
 * stops early without the step's rows, and the first update then removes the step. IsPooled is
 * tested right after the base update, so a step that is back in the pool touches nothing more.
 * OnDestroy puts the fields back to their starting values, because the same objects serve later
 * casts.
 */
#include "combat/dash_steps.h"

#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "combat/step_helpers.h"
#include "combat/step_text.h"
#include "common/log_manager.h"
#include "config/combat/buff_info.h"
#include "fx/effect_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// Reads the caster and its animator component without a test, so callers must have returned
// already when the component is missing.
bool InState(const ISkillStep& step, std::string_view state) {
    return step.Sender->AnimatorComponent->IsCurrentState(state);
}

// The step's effect on the caster; the steps that log a missing row say so.
void PlayCasterEffect(const ISkillStep& step, bool logMissing) {
    const int effectId = step.mStepInfo->mSkillEffect;
    if (!HasStepEffect(effectId)) {
        if (logMissing) LogManager::LogError("PlayEffect null:", effectId);
        return;
    }
    EffectManager::Instance()->PlayEffect(step.Sender, effectId, 0.0f, nullptr, 0.0f);
}

// Unlike InState this accepts a missing caster or component, and then plays nothing.
void ForcePlay(const ISkillStep& step, std::string_view action) {
    if (step.Sender && step.Sender->AnimatorComponent) {
        step.Sender->AnimatorComponent->ForcePlayAction(std::string(action), true);
    }
}

}  // namespace

// ---- The normal attack's dash

void Common_Attak_Dash::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    mCompleteTime = 0;
    if (RowsMissing(*this)) return;
    mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
    PlayAction();
    PlayEffect();
}

// HasBuff answers -1 for no buff, so the test is against -1 and an answer of 0 counts as held. A
// caster that is neither another player nor the local player plays no action here.
void Common_Attak_Dash::PlayAction() {
    // The local player's own dash plays its action from the skill component, unless a kind-11 buff holds.
    const bool buffed =
        IsRoleCaster(Sender) && Sender->BuffComponent && Sender->BuffComponent->HasBuff(BuffType_11) != -1;
    if (IsOtherPlayerCaster(Sender) || buffed) ForcePlay(*this, ActionDefine::Dash);
}

void Common_Attak_Dash::PlayEffect() { PlayCasterEffect(*this, true); }

void Common_Attak_Dash::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    // The comparison is strict: with an execute time of 0.5 s, a frame at exactly 0.5 still keeps
    // the step and the next one removes it.
    if (RowsMissing(*this) || mTime > mCompleteTime) RemoveSelf();
}

void Common_Attak_Dash::OnDestroy() {
    // A second call on a step already in the pool does nothing.
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mCompleteTime = 0;
}

// ---- Dash strike: wind-up

void Common_Skill_Dash_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    mLeftIdle = false;
    // A wind-up of the same caster that still waits belongs to a cast that was cut off; it must not hand over when
    // this cast's run begins.
    EndStaleSteps<Common_Skill_Dash_Step_1>(*this);
    if (RowsMissing(*this)) return;
    // Without a parsed shake both fields keep the zeros that OnDestroy left, which means no shake.
    if (const std::optional<TimedShake> shake = ParseShakeCamera(mStepParamInfo->ShakeCamera)) {
        mShakeTime = shake->time;
        mShakeId = shake->shakeId;
    }
    PlayAction();
    PlayEffect();
}

void Common_Skill_Dash_Step_1::PlayAction() { ForcePlay(*this, mStepInfo->mSkillAction); }

void Common_Skill_Dash_Step_1::PlayEffect() { PlayCasterEffect(*this, true); }

// Follows the animator, not a clock. Idle ends the cast only after some other state was seen,
// since the forced action may not show in the first frames: with Idle, Idle, wind-up, Idle, the
// first two frames keep waiting and the fourth removes the step.
void Common_Skill_Dash_Step_1::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing(*this)) return RemoveSelf();
    if (!Sender->AnimatorComponent) return;
    if (InState(*this, ActionDefine::skill2_2)) {
        if (mNextPlayed) return;
        // The run is made from this step, so it must start before the step removes itself.
        StartSuccessor<Common_Skill_Dash_Step_2>(*this);
        RemoveSelf();
        return;
    }
    // Back in "Idle" after the wind-up's action: the cast was cut off before its run.
    if (InState(*this, ActionDefine::Idle)) {
        if (mLeftIdle) {
            RemoveSelf();
            return;
        }
    } else {
        mLeftIdle = true;
    }
    PlayTimedShake(*this, TimedShake{mShakeTime, mShakeId}, mShakePlayed);
}

void Common_Skill_Dash_Step_1::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
    mLeftIdle = false;
}

// ---- Dash strike: run

void Common_Skill_Dash_Step_2::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (RowsMissing(*this)) return;
    // The run tests this one hit shape around the caster's current position in each update.
    mRangeId = StepInt(mStepParamInfo->RangeParam);
    PlayEffect();
}

void Common_Skill_Dash_Step_2::PlayEffect() { PlayCasterEffect(*this, false); }

void Common_Skill_Dash_Step_2::PlayNext() {
    StartSuccessor<Common_Skill_Dash_Step_3>(*this);
    RemoveSelf();
}

// The local player's strike takes two passes: the update that finds a unit forces skill2_3 and
// stops the skill movement, and a later update that sees the state tells the server and starts the
// strike step. Other casters' runs search too, but move on only by the state or by OnStateChange.
void Common_Skill_Dash_Step_2::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing(*this)) return RemoveSelf();
    if (!Sender->AnimatorComponent) return;
    if (InState(*this, ActionDefine::skill2_3)) {
        // Keeps a run that has already started its strike from syncing and starting it again.
        if (mNextPlayed) return;
        if (IsRoleCaster(Sender)) SyncMovementComplete(*this);
        PlayNext();
        return;
    }
    if (CheckTarget(Sender->Position(), mRangeId) && IsRoleCaster(Sender)) {
        ForcePlay(*this, ActionDefine::skill2_3);
        if (Sender->SkillComponent) Sender->SkillComponent->OnSkillMovementCompleteCallback();
        HandleTargets();
        return;
    }
    // The run ended without a strike.
    if (InState(*this, ActionDefine::Idle)) RemoveSelf();
}

// Goes to the strike at once, without waiting for an update to see skill2_3 and without the sync
// that OnUpdate sends there.
void Common_Skill_Dash_Step_2::OnStateChange() {
    ISkillStep::OnStateChange();
    if (!Sender || !Sender->AnimatorComponent || RowsMissing(*this)) return;
    ForcePlay(*this, ActionDefine::skill2_3);
    if (!mNextPlayed) PlayNext();
}

// Splits the found units into new and already struck ones. With A struck before and A, B, B found,
// the new list becomes B and the struck list A, B. The new list is checked as well, because the
// struck list grows only in the second loop.
void Common_Skill_Dash_Step_2::HandleTargets() {
    mNeedSendTargets.Clear();
    for (const Ref<IUnitObject>& unit : mTargets) {
        if (!mSendedTargets.Contains(unit) && !mNeedSendTargets.Contains(unit)) mNeedSendTargets.Add(unit);
    }
    for (const Ref<IUnitObject>& unit : mNeedSendTargets) mSendedTargets.Add(unit);
}

void Common_Skill_Dash_Step_2::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mSendedTargets.Clear();
    mNeedSendTargets.Clear();
    mRangeId = 0;
}

// ---- Dash strike: strike

void Common_Skill_Dash_Step_3::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    mCompleteTime = 0;
    // Emptied before the rows are tested, so a step without rows holds no hurt entries from an
    // earlier use.
    mParamsList.Clear();
    mCurrentParam.clear();
    if (RowsMissing(*this)) return;
    mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
    StartHitSchedule(mStepParamInfo->HurtParams, mParamsList, mCurrentParam);
    if (Sender) mPos = Sender->Position();
    if (const std::optional<TimedShake> shake = ParseShakeCamera(mStepParamInfo->ShakeCamera)) {
        mShakeTime = shake->time;
        mShakeId = shake->shakeId;
    }
}

void Common_Skill_Dash_Step_3::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing(*this)) return RemoveSelf();
    if (!Sender->AnimatorComponent) return;
    if (InState(*this, ActionDefine::Idle) || mTime > mCompleteTime) {
        RemoveSelf();
        return;
    }
    // Runs after the end test, so a hurt entry still waiting when the strike ends is dropped.
    RunHitSchedule(*this, mParamsList, mCurrentParam, TimedShake{mShakeTime, mShakeId}, mShakePlayed,
                   [this](const HurtEntry& entry) { Hurt(entry.step, entry.damage, entry.rangeId, entry.effectId); });
}

// Only the entry's hit shape is used here. CheckTarget refills mTargets, and units without a fight
// component are not turned.
void Common_Skill_Dash_Step_3::Hurt(int, int, int rangeId, int) {
    if (!CheckTarget(Sender->Position(), rangeId)) return;
    for (const Ref<IUnitObject>& unit : mTargets) {
        if (unit && unit->FightComponent) unit->Turn2Forward(Sender);
    }
}

void Common_Skill_Dash_Step_3::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mCompleteTime = 0;
    mParamsList.Clear();
    mCurrentParam.clear();
    mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
}

}  // namespace kage
