/*
 * Plays the Remote4 and Remote5 chains, in which each stage is a step object that starts its
 * successor and then removes itself. The wind-up hands over after a set time, and the projectile
 * waits for its effect object before it checks or flies. Remote4 passes the place and the unit hit
 * on to an impact step, while Remote5 reports straight from the flight. Searches and hit reports
 * run only for the local player's caster; the other casters' steps just show the motion. Since the
 * base update can end a step, each OnUpdate tests IsPooled before going on.
 */
#include "combat/staged_ranged_steps.h"

#include "combat/client_battle_manager.h"
#include "combat/step_helpers.h"
#include "combat/step_text.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "fx/effect_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

// Does nothing when the caster, its animator or the step row is missing, so callers need no checks
// of their own.
void ForcePlay(const ISkillStep& step) {
    if (step.Sender && step.Sender->AnimatorComponent && step.mStepInfo) {
        step.Sender->AnimatorComponent->ForcePlayAction(step.mStepInfo->mSkillAction, true);
    }
}

}  // namespace

// ---- Wind-up

void Common_Skill_Remote4_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    // Zero makes the first tick satisfy mTime >= mCompleteTime, which is what ends a step whose
    // rows are missing.
    mCompleteTime = 0;
    // Without its rows the wind-up shows nothing and ends at its first tick, so the chain ends there.
    if (!mStepInfo || !mStepParamInfo) return;
    mNextStepTime = StepSeconds(mStepParamInfo->NextStepTime);
    mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
    if (const std::optional<TimedShake> shake = ParseShakeCamera(mStepParamInfo->ShakeCamera)) {
        mShakeTime = shake->time;
        mShakeId = shake->shakeId;
    }
    PlayAction();
    PlayEffect();
}

void Common_Skill_Remote4_Step_1::PlayAction() {
    // The local player's attack release has played its action already.
    if (IsRoleCaster(Sender) && mSkillInfo && mSkillInfo->mIsAttackRelease) return;
    ForcePlay(*this);
}

// Has no exception for an attack release: the Remote5 action is forced for the local player as
// well.
void Common_Skill_Remote5_Step_1::PlayAction() { ForcePlay(*this); }

void Common_Skill_Remote4_Step_1::PlayEffect() {
    if (!HasStepEffect(mStepInfo->mSkillEffect)) return;
    EffectManager::Instance()->PlayEffect(Sender, mStepInfo->mSkillEffect, 0.0f, nullptr, 0.0f);
}

void Common_Skill_Remote4_Step_1::PlayNext() {
    if (mNextPlayed) return;
    // Leaves this step running; OnUpdate removes it right after the hand-over.
    StartSuccessor<Common_Skill_Remote4_Step_2>(*this);
}

void Common_Skill_Remote5_Step_1::PlayNext() {
    if (mNextPlayed) return;
    StartSuccessor<Common_Skill_Remote5_Step_2>(*this);
}

void Common_Skill_Remote4_Step_1::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    // Tested before the hand-over, so the next stage starts only if a tick falls between the two
    // times. With a next time of 0.5 and a complete time of 1.0, a tick at 0.52 hands over; with a
    // complete time of 0.4 none ever does.
    if (mTime >= mCompleteTime) {
        RemoveSelf();
    } else if (mTime >= mNextStepTime) {
        PlayNext();
        RemoveSelf();
    } else {
        PlayTimedShake(*this, TimedShake{mShakeTime, mShakeId}, mShakePlayed);
        // A caster that dies during the wind-up ends the chain before a projectile exists.
        if (Sender && Sender->IsDead()) RemoveSelf();
    }
}

void Common_Skill_Remote4_Step_1::OnDestroy() {
    // Repeated in each override because the base call sets IsPooled; the resets below it would
    // otherwise run again on a second call.
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mNextStepTime = 0;
    mCompleteTime = 0;
    mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
}

// ---- The projectiles

void StagedFlightStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    // When the flight cannot be set up, the lines below are skipped, as they read the rows without
    // a test.
    if (!InitFlight()) return;
    mRangeId = StepInt(mStepParamInfo->RangeParam);
    PlayEffect();
}

// On false the step may just have been filed, so the caller must return at once and touch nothing
// more.
bool StagedFlightStep::ProjectileCame() {
    if (mEffect) return true;
    // A projectile that never comes must not keep the step alive: it ends at its time, handing nothing on.
    if (mTime >= mCompleteTime) RemoveSelf();
    return false;
}

void StagedFlightStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    EndFlight();
    mRangeId = 0;
}

// ---- Remote4 projectile

void Common_Skill_Remote4_Step_2::PlayNext() {
    // Reads mEffect without a test, so it may be called only after ProjectileCame has given true.
    const Vector3 at = mEffect->Transform()->Position();
    const ObjID target = Receiver ? Receiver->Ident : ObjID::zero;
    StartSuccessor<Common_Skill_Remote4_Step_3>(*this, [&](Common_Skill_Remote4_Step_3& next) {
        next.mPos = at;
        next.mTarget = target;
    });
}

void Common_Skill_Remote4_Step_2::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled || !ProjectileCame()) return;
    if (IsRoleCaster(Sender)) {
        // Cleared before each search, so the impact cannot be given a unit from an earlier one.
        Receiver = nullptr;
        if (CheckTarget(mEffect->Transform()->Position(), mRangeId)) {
            PlayNext();
            RemoveSelf();
            return;
        }
    }
    if (mTime >= mCompleteTime) {
        // The flight ran out without a hit, so the impact gets the zero id and only the place
        // where the projectile stopped.
        Receiver = nullptr;
        PlayNext();
        RemoveSelf();
        return;
    }
    Fly();
}

// ---- Remote4 impact

void Common_Skill_Remote4_Step_3::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    // Does not reset mPos or mTarget, as the projectile hands them in. PlayEffect reads mPos from
    // inside this method, so mPos has to be set before it runs.
    ISkillStep::OnInit(sender, skillId, step);
    mCompleteTime = 0;
    // A use starts with no send times, whatever the last one left.
    mSendTime.Clear();
    mRangeIndex = 0;
    if (!mStepInfo || !mStepParamInfo) return;
    mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
    ParseSendTimes(mStepParamInfo->mSendTime, mSendTime);
    PlayEffect();
}

void Common_Skill_Remote4_Step_3::PlayEffect() {
    if (!HasStepEffect(mStepInfo->mSkillEffect)) return;
    EffectManager::Instance()->PlayEffect(Sender, mPos, mStepInfo->mSkillEffect, nullptr, false);
}

void Common_Skill_Remote4_Step_3::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    // Sends at most one report per frame, and does so before the end is tested. A send time of 0.5
    // with a complete time of 0.5 still reports once.
    if (IsRoleCaster(Sender) && ReportDue(mSendTime, mRangeIndex, mTime)) {
        ClientBattleManager::Instance()->SendSpecialSkill2Server(mSkillId, mTarget, mPos, SkillIndex);
        PlayActionPoint(mRangeIndex);
        ++mRangeIndex;
    }
    if (mTime >= mCompleteTime) RemoveSelf();
}

void Common_Skill_Remote4_Step_3::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    mCompleteTime = 0;
    mTarget = ObjID::zero;
    mSendTime.Clear();
    mRangeIndex = 0;
}

// ---- Remote5 projectile

void Common_Skill_Remote5_Step_2::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    // Cleared ahead of the base call, so a use whose rows are missing holds no times from the last
    // cast.
    mSendTime.Clear();
    mRangeIndex = 0;
    StagedFlightStep::OnInit(sender, skillId, step);
    // The base method returns nothing to say whether it stopped early, so the rows are tested
    // again here.
    if (mStepInfo && mStepParamInfo) ParseSendTimes(mStepParamInfo->mSendTime, mSendTime);
}

void Common_Skill_Remote5_Step_2::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled || !ProjectileCame()) return;
    if (IsRoleCaster(Sender) && ReportDue(mSendTime, mRangeIndex, mTime)) {
        const Vector3 at = mEffect->Transform()->Position();
        if (CheckTarget(at, mRangeId) && Receiver) {
            ClientBattleManager::Instance()->SendSpecialSkill2Server(mSkillId, Receiver->Ident, at, SkillIndex);
            PlayActionPoint(mRangeIndex);
        }
        // Moves on even when no unit was found, so each send time is a single try. With times 0.2
        // and 0.6, a miss at 0.2 is followed by the next search at 0.6.
        ++mRangeIndex;
    }
    // Hands nothing on: the flight is the last stage of this chain.
    if (mTime >= mCompleteTime) {
        RemoveSelf();
        return;
    }
    Fly();
}

void Common_Skill_Remote5_Step_2::OnDestroy() {
    if (IsPooled) return;
    StagedFlightStep::OnDestroy();
    mSendTime.Clear();
    mRangeIndex = 0;
}

}  // namespace kage
