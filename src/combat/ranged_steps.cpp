/*
 * Launches, steers and ends the projectiles of the ranged steps. OnInit reads the rows and
 * requests the effect, and the load callback, which may come ticks later, places the projectile at
 * the emit point and turns it. Until then mEffect is empty, so updates run without reporting or
 * homing. OnUpdate counts time toward mCompleteTime, moves the projectile and calls RemoveSelf at
 * the end, after which it returns at once. OnDestroy clears what the cast left behind, because the
 * steps are pooled and reused.
 */
#include "combat/ranged_steps.h"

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

// The hit report of a ranged step: the server decides which units the projectile met.
void ReportRangedHit(ISkillStep& step) {
    // The message names no unit and no point, only the skill and the cast's index.
    ClientBattleManager::Instance()->SendSpecialSkill2Server(step.mSkillId, ObjID::zero, Vector3{}, step.SkillIndex);
    step.PlayActionPoint(-1);
}

// Turns the projectile at the unit, when there is one with a place.
void AimAt(const Ref<SceneObject>& effect, const Ref<IUnitObject>& target) {
    if (!effect || !target || !target->Transform()) return;
    const Ref<SceneTransform> t = effect->Transform();
    const Vector3 toward = target->Position() - t->Position();
    // A projectile exactly on the unit has no direction to it, so it keeps its rotation.
    if (toward.SqrMagnitude() > 0) t->SetForward(toward);
}

}  // namespace

// ---- Remote1 and Remote2

void StraightFlightStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    // Without its rows the step requests nothing and ends at its first tick.
    if (!InitFlight()) return;
    mTrans = ModelEmitPoint(Sender, mStepParamInfo->mEmit);
    PlayEffect();
}

void StraightFlightStep::OnUpdate() {
    ISkillStep::OnUpdate();
    // The base tick may already have ended the step; a pooled step must neither report nor fly.
    if (IsPooled) return;
    // Reporting comes before the time check, so the tick that reaches mCompleteTime still reports
    // once more.
    if (mEffect && IsRoleCaster(Sender)) ReportRangedHit(*this);
    if (mTime >= mCompleteTime) {
        RemoveSelf();
        return;
    }
    Fly();
}

void StraightFlightStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    EndFlight();
    mTrans = nullptr;
}

bool Common_Skill_Remote1::LoadEffectComplete(Ref<SceneObject> object) {
    // The base call goes first because the lines below work on mEffect, not on the object passed
    // in.
    if (!FlightStep::LoadEffectComplete(object) || !mTrans) return false;
    mEffect->Transform()->SetPosition(mTrans->Position());
    if (Sender) mEffect->Transform()->SetRotation(Sender->Rotation());
    return true;
}

void Common_Skill_Remote1::OnDestroy() {
    // Checked here too, since the early return in the base would not stop the reset below.
    if (IsPooled) return;
    StraightFlightStep::OnDestroy();
    mIndex = 0;
}

bool Common_Skill_Remote2::LoadEffectComplete(Ref<SceneObject> object) {
    if (!FlightStep::LoadEffectComplete(object) || !mTrans) return false;
    mEffect->Transform()->SetPosition(mTrans->Position());
    mEffect->Transform()->SetRotation(mTrans->Rotation());
    // Position and rotation are set first: the aim is measured from the new position, and the emit
    // point's rotation remains when there is no unit.
    AimAt(mEffect, mForwardTarget);
    return true;
}

void Common_Skill_Remote2::OnDestroy() {
    if (IsPooled) return;
    StraightFlightStep::OnDestroy();
    mForwardTarget = nullptr;
}

// ---- Remote3

void Common_Skill_Remote3::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    // Set before the request, because the load callback gives the object back in any other stage.
    mStage = 1;
    if (!InitFlight()) return;
    const SkillStepParamInfo& param = *mStepParamInfo;
    mRange = StepInt(param.RangeParam);
    mTrans = ModelEmitPoint(Sender, param.mEmit);
    mNextStepTime = StepSeconds(param.NextStepTime);
    if (IsRoleCaster(Sender)) {
        if (const std::optional<TimedShake> shake = ParseShakeCamera(param.ShakeCamera)) mShakeId = shake->shakeId;
    }
    PlayAction();
    PlayEffect();
}

void Common_Skill_Remote3::PlayAction() {
    if (Sender && Sender->AnimatorComponent) Sender->AnimatorComponent->ForcePlayAction(mStepInfo->mSkillAction, true);
}

void Common_Skill_Remote3::PlayEffect() {
    PlayOwnedEffect(*this, mStepInfo->mSkillEffect, [](Common_Skill_Remote3& step, Ref<SceneObject> object) {
        // The first stage's projectile is late once the second has been asked for.
        if (step.mStage != 1) {
            KeptEffect::GiveBackLate(object);
            return;
        }
        step.LoadEffectComplete(object);
    });
}

void Common_Skill_Remote3::PlayEffect1() {
    PlayOwnedEffect(*this, mStepInfo->mSkillEffect1,
                    [](Common_Skill_Remote3& step, Ref<SceneObject> object) { step.LoadEffectComplete1(object); });
}

void Common_Skill_Remote3::LoadEffectComplete1(Ref<SceneObject> object) {
    if (!LoadEffectComplete(object) || !mTrans) return;
    // The second projectile starts from the emit point again, not from where the first had flown.
    mEffect->Transform()->SetPosition(mTrans->Position());
    mEffect->Transform()->SetRotation(mTrans->Rotation());
    AimAt(mEffect, mFollowTarget);
}

void Common_Skill_Remote3::PlayEffect2(Vector3 position) {
    if (!HasStepEffect(mStepInfo->mSkillEffect2)) return;
    EffectManager::Instance()->PlayEffect(Sender, position, mStepInfo->mSkillEffect2, nullptr, false);
}

void Common_Skill_Remote3::PlayShake() {
    if (mShakePlayed) return;
    mShakePlayed = true;
    Shake(mShakeId);
}

void Common_Skill_Remote3::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    // The stage change below reads mStepInfo, so a step without rows has to end before it.
    if (!mStepInfo || !mStepParamInfo) {
        RemoveSelf();
        return;
    }
    if (!mNextPlayed && mTime > mNextStepTime) {
        mNextPlayed = true;
        // The stage changes first, so that a first load still under way is refused. The old
        // projectile goes back before the new request, as mEffect holds only one. With
        // mNextStepTime 0.5, a tick at exactly 0.5 still belongs to stage one.
        mStage = 2;
        GiveBackEffect();
        PlayEffect1();
    }
    if (mTime >= mCompleteTime) {
        PlayShake();
        // With no projectile loaded by now, the shake still plays but nothing is reported. The
        // position is read before RemoveSelf gives the projectile up.
        if (mEffect) {
            if (IsRoleCaster(Sender)) ReportRangedHit(*this);
            PlayEffect2(mEffect->Transform()->Position());
        }
        RemoveSelf();
        return;
    }
    Fly();
}

void Common_Skill_Remote3::Fly() {
    if (!mEffect) return;
    const Ref<SceneTransform> t = mEffect->Transform();
    if (mFollowTarget && mFollowTarget->Transform()) {
        // Tested before this frame's move, so a projectile that comes into range now hits on the
        // next tick, unless the execute time ends the step first. With mRange 2, a distance of 2
        // hits and 2.1 flies on.
        if (Vector3::Distance(t->Position(), mFollowTarget->Position()) <= static_cast<float>(mRange)) {
            PlayShake();
            if (IsRoleCaster(Sender)) ReportRangedHit(*this);
            PlayEffect2(t->Position());
            RemoveSelf();
            return;
        }
        AimAt(mEffect, mFollowTarget);
    }
    // Without a target the projectile keeps its last heading.
    FlightStep::Fly();
}

void Common_Skill_Remote3::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    EndFlight();
    if (const Ref<SceneObject> extra = std::exchange(mEffect1, nullptr)) KeptEffect::GiveBackLate(extra);
    mNextStepTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
    mFollowTarget = nullptr;
    mRange = 0;
    mTrans = nullptr;
    mStage = 0;
}

}  // namespace kage
