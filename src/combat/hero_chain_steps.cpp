#include "combat/hero_chain_steps.h"

#include <cmath>

#include "app/core/log_manager.h"
#include "combat/hero_chain_helpers.h"
#include "combat/i_game_help.h"
#include "combat/step_helpers.h"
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

std::optional<TimedShake> ShakeOf(float time, int shakeId) { return TimedShake{.time = time, .shakeId = shakeId}; }

void ReadShake(const SkillStepParamInfo& param, float& time, int& shakeId) {
    if (const std::optional<TimedShake> shake = ParseShakeCamera(param.ShakeCamera)) {
        time = shake->time;
        shakeId = shake->shakeId;
    }
}

void Hold(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use, const Ref<SceneObject>& instance) {
    if (slot != instance) GiveBackEffect(slot, use);
    slot = instance;
    use = EffectUseOf(instance);
}

void Forget(Ref<SceneObject>& slot, UseRef<ISkillEffect>& use) {
    slot = nullptr;
    use = nullptr;
}

}  // namespace

// ---- What every step of the chains shares

void HeroChainStep::EndGivingBack() {
    GiveBackHeld();
    RemoveSelf();
}

bool HeroChainStep::CasterLost() const {
    if (!Sender || !Sender->AnimatorComponent) return true;
    return Rules().watchModel && !ModelNamed(Sender, mSenderModelName);
}

void HeroChainStep::EndEarlierCasts() {
    const Ref<EffectManager> runner = EffectManager::Instance();
    if (!runner || !Sender) return;
    List<Shared<HeroChainStep>> stale;
    for (const Shared<ISkillStep>& other : runner->SkillSteps()) {
        const Shared<HeroChainStep> hero = other.As<HeroChainStep>();
        if (hero && hero.Get() != this && !hero->IsPooled && hero->Waits() && &hero->Rules() == &Rules() &&
            hero->Sender.Get() == Sender.Get()) {
            stale.Add(hero);
        }
    }
    for (const Shared<HeroChainStep>& hero : stale) hero->EndGivingBack();
}

void HeroChainStep::BeginNext(const Shared<ISkillStep>& next) {
    // A successor answers to no server state change, whatever uuid its object carried in an earlier use.
    next->UUID = 0;
    next->SkillIndex = SkillIndex;
    next->OnInit(Sender, mSkillId, mStep + 1);
}

void HeroChainStep::EndIntoNext(const Shared<ISkillStep>& next) {
    if (const Ref<EffectManager> runner = EffectManager::Instance()) runner->AddSkillStep(next);
    mNextPlayed = true;
    RemoveSelf();
}

// ---- Step 1: the wind-up

void HeroWindUpStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    mLeftIdle = false;
    // An interrupted cast of this chain may still wait for a state that this cast's animation brings.
    EndEarlierCasts();
    if (RowsMissing()) return;
    ReadShake(*mStepParamInfo, mShakeTime, mShakeId);
    PlayAudio();
    PlayAction();
    mSenderModelName = ModelNameOf(Sender);
    PlayEffect(mStepInfo->mSkillEffect, false);
    if (Rules().keepBall) PlayEffect(mStepInfo->mSkillEffect1, true);
}

void HeroWindUpStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing() || CasterLost()) return EndGivingBack();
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
    Forget(mEffect, mEffectUse);
    Forget(mEffect1, mEffect1Use);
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
    const UseRef<HeroWindUpStep> use(this);
    PlayHeroEffect(effectId, Sender, Rules().qualityForSkillRowsOnly, [use, isBall](Ref<SceneObject> instance) {
        if (use) use->LoadEffectComplete(instance, isBall);
    });
}

void HeroWindUpStep::LoadEffectComplete(Ref<SceneObject> o, bool isBall) {
    if (isBall) {
        Hold(mEffect, mEffectUse, o);
    } else {
        Hold(mEffect1, mEffect1Use, o);
    }
}

void HeroWindUpStep::GiveBackHeld() {
    GiveBackEffect(mEffect, mEffectUse);
    GiveBackEffect(mEffect1, mEffect1Use);
}

void HeroWindUpStep::HandOver() {
    if (Rules().lowersEnemyPause) IGameHelp::SetEnemyPause(false);
    const Shared<HeroChargeStep> next = Rules().takeCharge().As<HeroChargeStep>();
    BeginNext(next);
    next->Carry(mEffect, mEffectUse, mEffect1, mEffect1Use);
    Forget(mEffect, mEffectUse);
    Forget(mEffect1, mEffect1Use);
    EndIntoNext(next);
}

// ---- Step 2: the charge

void HeroChargeStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (RowsMissing()) return;
    mRangeId = StepInt(mStepParamInfo->RangeParam);
    PlayAudio();
    mSenderModelName = ModelNameOf(Sender);
    PlayEffect(mStepInfo->mSkillEffect);
}

void HeroChargeStep::Carry(const Ref<SceneObject>& ball, const UseRef<ISkillEffect>& ballUse,
                           const Ref<SceneObject>& clone, const UseRef<ISkillEffect>& cloneUse) {
    mEffect = ball;
    mEffectUse = ballUse;
    mClone = clone;
    mCloneUse = cloneUse;
}

void HeroChargeStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing() || CasterLost()) return EndGivingBack();
    const AnimatorStateInfo state = GetAnimatorStateInfo(Sender);
    const bool local = IsRoleCaster(Sender);
    if (state.IsName(Rules().strikeState)) {
        if (mNextPlayed) return;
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
    if (mNextPlayed) return;
    SyncMovementComplete(*this);
    if (Rules().reportOnTarget) {
        ReportAreaHit(*this);
        PlayActionPoint(-1);
    }
    HandOver();
}

void HeroChargeStep::OnStateChange() {
    if (IsPooled || !Sender || RowsMissing()) return;
    ForceStrike();
    if (!mNextPlayed) HandOver();
}

void HeroChargeStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    GiveBackEffect(mClone, mCloneUse);
    mRangeId = 0;
    Forget(mEffect, mEffectUse);
    Forget(mEffect1, mEffect1Use);
    mSenderModelName.clear();
}

void HeroChargeStep::PlayEffect(int effectId) {
    if (!Rules().chargeEffectAtBone) {
        const Ref<EffectManager> effects = EffectManager::Instance();
        if (effects && effectId != 0 && SkillData::GetSkillEffectInfo(effectId)) {
            effects->PlayEffect(Sender, effectId, 0.0f, nullptr, 0.0f);
        }
        return;
    }
    if (const Shared<SkillEffectInfo> row = SkillData::GetSkillEffectInfo(effectId)) {
        LogManager::LogFight(HeroEffectPath(*row, Rules().qualityForSkillRowsOnly));
    }
    const UseRef<HeroChargeStep> use(this);
    PlayHeroEffect(effectId, Sender, Rules().qualityForSkillRowsOnly, [use](Ref<SceneObject> instance) {
        if (use) use->LoadEffectComplete(instance);
    });
}

void HeroChargeStep::LoadEffectComplete(Ref<SceneObject> o) { Hold(mEffect1, mEffect1Use, o); }

void HeroChargeStep::GiveBackHeld() {
    GiveBackEffect(mClone, mCloneUse);
    GiveBackEffect(mEffect, mEffectUse);
    GiveBackEffect(mEffect1, mEffect1Use);
}

void HeroChargeStep::ForceStrike() {
    if (Sender && Sender->AnimatorComponent) {
        Sender->AnimatorComponent->ForcePlayAction(std::string(Rules().strikeState), true, false, 0);
    }
    if (!Rules().cloneStrikeAnimation || !mClone) return;
    if (const Ref<SceneTransform> figure = mClone->Transform()->Find(kCloneAnimatorPath)) {
        if (const Ref<Animator> animator = figure->Object()->GetComponent<Animator>())
            animator->Play(kCloneStrikeState);
    }
}

void HeroChargeStep::HandOver() {
    const Shared<HeroStrikeStep> next = Rules().takeStrike().As<HeroStrikeStep>();
    BeginNext(next);
    next->Carry(mEffect, mEffectUse, mEffect1, mEffect1Use);
    Forget(mEffect, mEffectUse);
    Forget(mEffect1, mEffect1Use);
    EndIntoNext(next);
}

// ---- Step 3: the strike

void HeroStrikeStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    if (RowsMissing()) return;
    // An end that is no number would never come.
    mCompleteTime = std::isfinite(mStepParamInfo->ExuteTime) ? mStepParamInfo->ExuteTime : 0;
    const std::string& sendTime = mStepParamInfo->mSendTime;
    if (!Rules().emptySendTimeIsNone) {
        ForEachPiece(sendTime, ',', [&](std::string_view piece) { mSendTime.Add(StepFloat(piece)); });
    } else if (!sendTime.empty()) {
        ParseSendTimes(sendTime, mSendTime);
    } else if (IsRoleCaster(Sender)) {
        LogManager::LogError("SendTime 没有配置:", skillId);
    }
    StartHurtSchedule(mStepParamInfo->HurtParams, mParamsList, mCurrentParam);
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
    if (RowsMissing() || (Rules().watchModel && CasterLost())) return EndGivingBack();
    RunReportSchedule(*this, mSendTime, mRangeIndex);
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
    if (const std::optional<HurtEntry> entry =
            NextDueHurt(*this, mParamsList, mCurrentParam, ShakeOf(mShakeTime, mShakeId), mShakePlayed)) {
        Hurt(entry->step, entry->damage, entry->rangeId, entry->effectId);
        Shake(entry->shakeId);
    }
}

void HeroStrikeStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mParamsList.Clear();
    mCompleteTime = 0;
    Forget(mEffect, mEffectUse);
    Forget(mEffect1, mEffect1Use);
    Forget(mClone, mCloneUse);
    mSendTime.Clear();
    mEffectDestroyed = false;
    mCloneDestroyed = false;
    mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
    mCurrentParam.clear();
    mRangeIndex = 0;
    mSenderModelName.clear();
}

void HeroStrikeStep::PlayEffect() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects || !mStepInfo || !SkillData::GetSkillEffectInfo(mStepInfo->mSkillEffect)) return;
    effects->PlayEffect(Sender, mStepInfo->mSkillEffect, 0.0f, nullptr, 0.0f);
}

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
