/*
 * Runs the wind-up, charge and strike that the hero chains share, with each difference between
 * chains read from Rules(). Every step watches the caster's animator and starts the next one
 * through HandOver, which passes on the effect instances it holds. An instance has one holder at a
 * time: Carry gives it to the next step and DropEffect makes the old one forget it. GiveBackEffect
 * returns an instance early, while a dropped one lives out its own lifetime. A step that loses its
 * rows or its caster's model ends through EndGivingBack.
 */
#include "combat/hero_chain_steps.h"

#include <cmath>

#include "combat/hero_chain_helpers.h"
#include "combat/i_game_help.h"
#include "combat/step_helpers.h"
#include "common/log_manager.h"
#include "config/combat/skill_data.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// Gives a shake even for a time of 0; what to do with that is left to the functions that play it.
std::optional<TimedShake> ShakeOf(float time, int shakeId) { return TimedShake{.time = time, .shakeId = shakeId}; }

// Leaves both values alone when the row has no shake, so they must be zero beforehand, as
// OnDestroy leaves them.
void ReadShake(const SkillStepParamInfo& param, float& time, int& shakeId) {
    if (const std::optional<TimedShake> shake = ParseShakeCamera(param.ShakeCamera)) {
        time = shake->time;
        shakeId = shake->shakeId;
    }
}

// The chains' effects at the caster's bones; a row the table lacks is logged and plays nothing.
void PlayHeroEffect(int effectId, const Ref<IUnitObject>& caster, bool qualityForSkillRowsOnly,
                    Delegate<void(Ref<SceneObject>)> keep = nullptr) {
    const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId);
    if (!row) {
        LogManager::LogError("PlayEffect null:", effectId);
        return;
    }
    // A keeper captures its step's use and leaves a late instance to its lifetime.
    PlayModelPointEffect(*row, caster, nullptr, keep,
                         {.qualityForSkillRowsOnly = qualityForSkillRowsOnly, .componentFromLoadOnly = true});
}

}  // namespace

// ---- What every step of the chains shares

void HeroChainStep::EndGivingBack() {
    // The instances go back first, because OnDestroy only drops the references and nothing could
    // be given back afterwards.
    GiveBackHeld();
    RemoveSelf();
}

// A missing caster or animator component counts as lost in every chain; a changed model name
// counts only where the rules watch the model.
bool HeroChainStep::CasterLost() const {
    if (!Sender || !Sender->AnimatorComponent) return true;
    return Rules().watchModel && !ModelNamed(Sender, mSenderModelName);
}

void HeroChainStep::EndEarlierCasts() {
    EndStaleSteps(
        *this,
        [this](const Shared<ISkillStep>& other) {
            // Rules are compared by address, so only waiting steps of this same chain are ended
            // and those of another chain go on. The second function can cast without a test
            // because this one has already passed the step.
            const Shared<HeroChainStep> hero = other.As<HeroChainStep>();
            return hero && hero->Waits() && &hero->Rules() == &Rules();
        },
        [](const Shared<ISkillStep>& other) { other.As<HeroChainStep>()->EndGivingBack(); });
}

// ---- Step 1: the wind-up

void HeroWindUpStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    mLeftIdle = false;
    // An interrupted cast of this chain may still wait for a state that this cast's animation brings.
    EndEarlierCasts();
    if (RowsMissing(*this)) return;
    ReadShake(*mStepParamInfo, mShakeTime, mShakeId);
    PlayAudio();
    PlayAction();
    mSenderModelName = ModelNameOf(Sender);
    // The first effect plays in every chain and is merely held or not by the rules; the second
    // plays only in chains that keep a ball.
    PlayEffect(mStepInfo->mSkillEffect, false);
    if (Rules().keepBall) PlayEffect(mStepInfo->mSkillEffect1, true);
}

// The charge state is looked for before idle. Idle ends the wind-up only once another state has
// been seen, because the animator may still be idle just after the action was forced.
void HeroWindUpStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing(*this) || CasterLost()) return EndGivingBack();
    const AnimatorStateInfo state = GetAnimatorStateInfo(Sender);
    if (state.IsName(Rules().chargeState)) {
        if (!mNextPlayed) HandOver();
        return;
    }
    if (!state.IsName(ActionDefine::Idle)) {
        mLeftIdle = true;
    } else if (mLeftIdle) {
        return EndGivingBack();
    }
    PlayTimedShake(*this, ShakeOf(mShakeTime, mShakeId), mShakePlayed);
}

void HeroWindUpStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
    // A cancelled wind-up leaves its instances to their own lifetime.
    DropEffect(mEffect, mEffectUse);
    DropEffect(mEffect1, mEffect1Use);
    mSenderModelName.clear();
    mLeftIdle = false;
}

void HeroWindUpStep::PlayAction() {
    if (Sender && Sender->AnimatorComponent && mStepInfo) {
        Sender->AnimatorComponent->ForcePlayAction(mStepInfo->mSkillAction, true, false, 0);
    }
}

void HeroWindUpStep::PlayEffect(int effectId, bool isBall) {
    const bool keep = isBall ? Rules().keepBall : Rules().keepClone;
    if (!keep) return PlayHeroEffect(effectId, Sender, Rules().qualityForSkillRowsOnly);
    // Loading may finish after this step has gone back to the pool or begun another cast. The use
    // then tests false, and the instance is not put into the wrong cast.
    const UseRef<HeroWindUpStep> use(this);
    PlayHeroEffect(effectId, Sender, Rules().qualityForSkillRowsOnly, [use, isBall](Ref<SceneObject> instance) {
        if (use) use->LoadEffectComplete(instance, isBall);
    });
}

// The fields run crosswise to the row: the ball comes from mSkillEffect1 but is held in mEffect,
// and the clone comes from mSkillEffect but is held in mEffect1. HandOver relies on this order.
void HeroWindUpStep::LoadEffectComplete(Ref<SceneObject> o, bool isBall) {
    if (isBall) {
        HoldEffect(mEffect, mEffectUse, o);
    } else {
        HoldEffect(mEffect1, mEffect1Use, o);
    }
}

void HeroWindUpStep::GiveBackHeld() {
    GiveBackEffect(mEffect, mEffectUse);
    GiveBackEffect(mEffect1, mEffect1Use);
}

void HeroWindUpStep::HandOver() {
    if (Rules().lowersEnemyPause) IGameHelp::SetEnemyPause(false);
    // The rules must supply a step derived from HeroChargeStep, since the result of the cast is
    // used without a test.
    const Shared<HeroChargeStep> next = Rules().takeCharge().As<HeroChargeStep>();
    StartStep(*this, next, mStep + 1, [&] {
        next->Carry(mEffect, mEffectUse, mEffect1, mEffect1Use);
        // From here the charge is the only holder, so removing the wind-up cannot affect the
        // instances.
        DropEffect(mEffect, mEffectUse);
        DropEffect(mEffect1, mEffect1Use);
    });
    RemoveSelf();
}

// ---- Step 2: the charge

void HeroChargeStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (RowsMissing(*this)) return;
    mRangeId = StepInt(mStepParamInfo->RangeParam);
    PlayAudio();
    mSenderModelName = ModelNameOf(Sender);
    PlayEffect(mStepInfo->mSkillEffect);
}

// The wind-up's mEffect1 arrives here as the clone and goes to mClone, which leaves this step's
// mEffect1 free for the charge's own effect, whether that loads before or after the carry.
void HeroChargeStep::Carry(const Ref<SceneObject>& ball, const UseRef<ISkillEffect>& ballUse,
                           const Ref<SceneObject>& clone, const UseRef<ISkillEffect>& cloneUse) {
    mEffect = ball;
    mEffectUse = ballUse;
    mClone = clone;
    mCloneUse = cloneUse;
}

// There are two ways to the strike: any caster's animator reaches the strike state, or the local
// player's search finds a target and forces that state. The second does not wait for the animator
// and hands over in the same update.
void HeroChargeStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing(*this) || CasterLost()) return EndGivingBack();
    const AnimatorStateInfo state = GetAnimatorStateInfo(Sender);
    const bool local = IsRoleCaster(Sender);
    if (state.IsName(Rules().strikeState)) {
        if (mNextPlayed) return;
        // Where the rules ask for a skill component, a local caster without one skips the sync but
        // still goes on to the strike.
        if (local && (!Rules().stateSyncNeedsSkillComponent || Sender->SkillComponent)) SyncMovementComplete(*this);
        return HandOver();
    }
    // Every caster's charge searches; only the local player's cast acts on what it finds. The others wait for the
    // state that the replayed animation brings, and end with it in idle.
    if (!CheckTarget(Sender->Position(), mRangeId) || !local) {
        if (state.IsName(ActionDefine::Idle)) RemoveSelf();
        return;
    }
    ForceStrike();
    // The strike action has been forced by now even when the next step was already started; this
    // only prevents a second sync, report and strike step.
    if (mNextPlayed) return;
    SyncMovementComplete(*this);
    if (Rules().reportOnTarget) {
        ReportAreaHit(*this);
        PlayActionPoint(-1);
    }
    HandOver();
}

// Strikes on an outside signal, without searching for targets, syncing the movement or reporting a
// hit.
void HeroChargeStep::OnStateChange() {
    if (IsPooled || !Sender || RowsMissing(*this)) return;
    ForceStrike();
    if (!mNextPlayed) HandOver();
}

void HeroChargeStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    // The clone is not carried to the strike, so it is given back here however the charge ends.
    // The ball and the charge's own effect are only forgotten, as after a hand-over they belong to
    // the strike.
    GiveBackEffect(mClone, mCloneUse);
    mRangeId = 0;
    DropEffect(mEffect, mEffectUse);
    DropEffect(mEffect1, mEffect1Use);
    mSenderModelName.clear();
}

// Without the bone rule the effect manager plays the effect, nothing is held, and an id of 0 or a
// missing row is passed over silently. With it the instance is held in mEffect1 and a missing row
// is logged.
void HeroChargeStep::PlayEffect(int effectId) {
    if (!Rules().chargeEffectAtBone) {
        const Ref<EffectManager> effects = EffectManager::Instance();
        if (effects && effectId != 0 && SkillData::GetSkillEffectInfo(effectId)) {
            effects->PlayEffect(Sender, effectId, 0.0f, nullptr, 0.0f);
        }
        return;
    }
    if (const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId)) {
        LogManager::LogFight(StepEffectPath(*row, Rules().qualityForSkillRowsOnly));
    }
    const UseRef<HeroChargeStep> use(this);
    PlayHeroEffect(effectId, Sender, Rules().qualityForSkillRowsOnly, [use](Ref<SceneObject> instance) {
        if (use) use->LoadEffectComplete(instance);
    });
}

void HeroChargeStep::LoadEffectComplete(Ref<SceneObject> o) { HoldEffect(mEffect1, mEffect1Use, o); }

void HeroChargeStep::GiveBackHeld() {
    GiveBackEffect(mClone, mCloneUse);
    GiveBackEffect(mEffect, mEffectUse);
    GiveBackEffect(mEffect1, mEffect1Use);
}

void HeroChargeStep::ForceStrike() {
    if (Sender && Sender->AnimatorComponent) {
        Sender->AnimatorComponent->ForcePlayAction(std::string(Rules().strikeState), true, false, 0);
    }
    // The clone plays its strike only if it has come and has an animator at the expected path; the
    // caster's own action does not depend on it.
    if (!Rules().cloneStrikeAnimation || !mClone) return;
    if (const Ref<SceneTransform> figure = mClone->Transform()->Find(kCloneAnimatorPath)) {
        if (const Ref<Animator> animator = figure->Object()->GetComponent<Animator>())
            animator->Play(kCloneStrikeState);
    }
}

void HeroChargeStep::HandOver() {
    const Shared<HeroStrikeStep> next = Rules().takeStrike().As<HeroStrikeStep>();
    StartStep(*this, next, mStep + 1, [&] {
        // Only the ball and the charge's own effect move on; the clone stays with this step.
        next->Carry(mEffect, mEffectUse, mEffect1, mEffect1Use);
        DropEffect(mEffect, mEffectUse);
        DropEffect(mEffect1, mEffect1Use);
    });
    RemoveSelf();
}

// ---- Step 3: the strike

void HeroStrikeStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (RowsMissing(*this)) return;
    // An end that is no number would never come.
    mCompleteTime = std::isfinite(mStepParamInfo->ExuteTime) ? mStepParamInfo->ExuteTime : 0;
    const std::string& sendTime = mStepParamInfo->mSendTime;
    // A text such as "0.2,0.5" gives two send times. Where the rules read an empty text as none,
    // nothing is added and the gap is logged for the local player only. Times are added without
    // clearing the list, so OnDestroy must have emptied it since the last use.
    if (!Rules().emptySendTimeIsNone) {
        ForEachPiece(sendTime, ',', [&](std::string_view piece) { mSendTime.Add(StepFloat(piece)); });
    } else if (!sendTime.empty()) {
        ParseSendTimes(sendTime, mSendTime);
    } else if (IsRoleCaster(Sender)) {
        LogManager::LogError("SendTime 没有配置:", skillId);
    }
    StartHitSchedule(mStepParamInfo->HurtParams, mParamsList, mCurrentParam);
    if (Sender) mPos = Sender->Position();
    ReadShake(*mStepParamInfo, mShakeTime, mShakeId);
    mSenderModelName = ModelNameOf(Sender);
    PlayAudio();
    if (Rules().strikeEffect) PlayEffect();
}

void HeroStrikeStep::Carry(const Ref<SceneObject>& ball, const UseRef<ISkillEffect>& ballUse,
                           const Ref<SceneObject>& own, const UseRef<ISkillEffect>& ownUse) {
    mEffect = ball;
    mEffectUse = ballUse;
    mEffect1 = own;
    mEffect1Use = ownUse;
}

void HeroStrikeStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    // A swapped model gives the held instances back at once. In a chain that does not watch the
    // model, a lost caster ends the strike further down, where they are only dropped.
    if (RowsMissing(*this) || (Rules().watchModel && CasterLost())) return EndGivingBack();
    // Reports run before the end test, so a long frame cannot swallow one: with a send time of
    // 0.9, an end at 1.0 and a frame that jumps from 0.88 to 1.05, the report still goes out
    // before the step is removed.
    RunReportSchedule(*this, mSendTime, mRangeIndex);
    // The flag makes this happen once. A strike that ends earlier never gets here, and OnDestroy
    // then leaves both instances to their own lifetime.
    if (mTime > kCarriedEffectSeconds && !mEffectDestroyed) {
        mEffectDestroyed = true;
        GiveBackEffect(mEffect, mEffectUse);
        GiveBackEffect(mEffect1, mEffect1Use);
    }
    if (mTime > kCloneSeconds && !mCloneDestroyed) {
        mCloneDestroyed = true;
        GiveBackEffect(mClone, mCloneUse);
    }
    if (CasterLost() || (Rules().strikeEndsInIdle && InAnimatorState(Sender, ActionDefine::Idle)) ||
        mTime > mCompleteTime) {
        return RemoveSelf();
    }
    // Hurt entries come after the end test, so unlike the reports they are skipped in the frame
    // that ends the strike.
    RunHitSchedule(*this, mParamsList, mCurrentParam, ShakeOf(mShakeTime, mShakeId), mShakePlayed,
                   [this](const HurtEntry& entry) { Hurt(entry.step, entry.damage, entry.rangeId, entry.effectId); });
}

void HeroStrikeStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mParamsList.Clear();
    mCompleteTime = 0;
    DropEffect(mEffect, mEffectUse);
    DropEffect(mEffect1, mEffect1Use);
    DropEffect(mClone, mCloneUse);
    mSendTime.Clear();
    mEffectDestroyed = false;
    mCloneDestroyed = false;
    mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
    mCurrentParam.clear();
    // The next use must begin again at its first send time.
    mRangeIndex = 0;
    mSenderModelName.clear();
}

// A missing row is passed over without a log, unlike in PlayHeroEffect, and the instance is not
// held by the step.
void HeroStrikeStep::PlayEffect() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects || !mStepInfo || !SkillData::GetSkillEffectInfo(mStepInfo->mSkillEffect)) return;
    effects->PlayEffect(Sender, mStepInfo->mSkillEffect, 0.0f, nullptr, 0.0f);
}

// Uses only the entry's hit shape, and turns the units found that have a fight component to face
// the caster.
void HeroStrikeStep::Hurt(int, int, int rangeId, int) {
    if (!Sender || !CheckTarget(Sender->Position(), rangeId)) return;
    for (const Ref<IUnitObject>& unit : mTargets) {
        if (unit && unit->FightComponent) unit->Turn2Forward(Sender);
    }
}

void HeroStrikeStep::GiveBackHeld() {
    GiveBackEffect(mEffect, mEffectUse);
    GiveBackEffect(mEffect1, mEffect1Use);
    GiveBackEffect(mClone, mCloneUse);
}

}  // namespace kage
