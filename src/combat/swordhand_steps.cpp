/*
 * Runs the sword chain as steps that hand over to one another: the throw starts the flight when
 * its extend key is raised, and the flight starts the impact and gives it the point where the
 * sword ended. Rules() supplies the next step, so the family's classes are named only in the table
 * at the end. An update runs the base step first and stops if IsPooled is then set, because the
 * use may have ended. mNextPlayed keeps a successor from being started twice, and OnDestroy gives
 * back what the use took, such as the callback, the pause, the tween and the held effect.
 */
#include "combat/swordhand_steps.h"

#include "combat/i_game_help.h"
#include "config/combat/skill_data.h"
#include "config/combat/skill_presentation_rows.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/tween/tweens.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

constexpr float kSecondImpactSeconds = 10;
constexpr int kPathResolution = 10;

bool HasRow(int effectId) { return SkillData::GetSkillEffectInfo(effectId) != nullptr; }

}  // namespace

// ---- The throw

void SwordThrowStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    // Steps are reused, so the last use's values are cleared before the row is read. With no param
    // row mCompleteTime stays 0, and the first OnUpdate ends the throw.
    mCompleteTime = mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
    if (mStepParamInfo) {
        mCompleteTime = StepSeconds(mStepParamInfo->ExuteTime);
        if (const std::optional<TimedShake> shake = ParseShakeCamera(mStepParamInfo->ShakeCamera)) {
            mShakeTime = shake->time;
            mShakeId = shake->shakeId;
        }
    }
    PlayAudio();
    // Registered before the action starts, so that a key raised at the very beginning of the
    // animation is heard.
    AddExtendCallBack();
    PlayAction();
    PlayEffect();
    IGameHelp::SetEnemyPause(true);
    mPauseRaised = true;
}

void SwordThrowStep::PlayAction() {
    if (mStepInfo && Sender && Sender->AnimatorComponent) {
        Sender->AnimatorComponent->ForcePlayAction(mStepInfo->mSkillAction, true, false, 0);
    }
}

void SwordThrowStep::PlayEffect() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!mStepInfo || !effects || !HasRow(mStepInfo->mSkillEffect)) return;
    effects->PlayEffect(Sender, mStepInfo->mSkillEffect, 0, nullptr, 0);
    // Reached only when the first effect has a row: without it, the second effect is not played
    // either.
    if (HasRow(mStepInfo->mSkillEffect1)) effects->PlayEffect(Sender, mStepInfo->mSkillEffect1, 0, nullptr, 0);
}

void SwordThrowStep::AddExtendCallBack() {
    mRegistered = nullptr;
    if (!Sender || !Sender->SkillComponent) return;
    const UseRef<SwordThrowStep> use(this);
    // The component may still hold this callback when the use has ended, so it goes through use
    // and does nothing once that tests false.
    mRegistered = SkillComponent::ExptendCallBack([use] {
        if (use) use->ExtendCallBack();
    });
    Sender->SkillComponent->AddSkillExptendCallBack(std::string(kSwordThrowKey), mRegistered);
}

void SwordThrowStep::RemoveExtendCallBack() {
    const SkillComponent::ExptendCallBack registered = std::exchange(mRegistered, nullptr);
    if (!Sender || !Sender->SkillComponent) return;
    // An overlapping cast's throw may hold the key; its registration is not this step's to remove.
    if (Sender->SkillComponent->HoldsSkillExptendCallBack(kSwordThrowKey, registered)) {
        Sender->SkillComponent->RemoveSkillExptendCallBack(std::string(kSwordThrowKey));
    }
}

void SwordThrowStep::ExtendCallBack() {
    if (mNextPlayed || IsPooled) return;
    IGameHelp::SetEnemyPause(false);
    // Cleared so that OnDestroy does not lower the pause again, which could end one that another
    // throw has raised since.
    mPauseRaised = false;
    StartStep(*this, Rules().takeFlight(), mStep + 1, [] {});
}

void SwordThrowStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    const bool animatorLost = Rules().endsWithoutAnimator && (!Sender || !Sender->AnimatorComponent);
    if (animatorLost || mTime >= mCompleteTime) return RemoveSelf();
    PlayTimedShake(*this, TimedShake{mShakeTime, mShakeId}, mShakePlayed);
    if (!Sender || Sender->IsDead()) RemoveSelf();
}

void SwordThrowStep::OnDestroy() {
    if (IsPooled) return;
    // Needs Sender to reach the component, so it runs before the base OnDestroy ends the use.
    RemoveExtendCallBack();
    // A throw that never started its flight lowers the pause it raised.
    if (mPauseRaised) IGameHelp::SetEnemyPause(false);
    mPauseRaised = false;
    ISkillStep::OnDestroy();
    mCompleteTime = mShakeTime = 0;
    mShakeId = 0;
    mShakePlayed = false;
}

// ---- The flight

SwordFlightStep::SwordFlightStep() = default;

void SwordFlightStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    mRangeId = 0;
    mChannelTime = 0;
    mTranslate = kSpin;
    mEndPos = {};
    if (mStepParamInfo) {
        mRangeId = StepInt(mStepParamInfo->RangeParam);
        mChannelTime = StepSeconds(mStepParamInfo->ExuteTime);
    }
    PlayAudio();
    // Comes last: the effect's arrival starts the path, which already needs mChannelTime.
    PlayEffect();
}

void SwordFlightStep::PlayEffect() {
    TakeOwnStepEffect(*this, true,
                      [this](Ref<SceneObject> instance, bool pooled) { LoadEffectComplete(instance, pooled); });
}

void SwordFlightStep::LoadEffectComplete(Ref<SceneObject> o, bool pooled) {
    if (!o || IsPooled) return;
    mHeld.Hold(o);
    mEffect = o;
    if (Sender && Sender->Transform()) o->Transform()->SetPosition(Sender->Position());
    // A pooled instance can still have the rotation of an earlier flight and a stopped effect, so
    // both are put right before the path starts.
    if (pooled) {
        o->Transform()->SetLocalRotation(Quaternion::Identity());
        GameTools::ResumeEffect(o->Transform());
    }
    PlayChannel();
}

void SwordFlightStep::PlayChannel() {
    if (!mEffect || !Sender || !Sender->Transform()) return;
    const Vector3 start = Sender->Position();
    // Set before the points are tested: if no path can be made, OnUpdate still lands the sword
    // here at mChannelTime. A caster at (3, 0, 5) facing (0, 0, 1) gives (3, 0, 17).
    mEndPos = start + Sender->Transform()->Forward() * kSwordReach;
    const Shared<List<Vector3>> points = GameTools::GetRandomLockYPathBetween2Points(start, mEndPos, 2, kSwordSwing);
    if (!points) return;
    const UseRef<SwordFlightStep> use(this);
    mTweener = Tweens::FollowPath(mEffect->Transform(), *points, mChannelTime, PathKind::CatmullRom, kPathResolution);
    mTweener->OnUpdate([use] {
        if (use) use->OnUpdate();
    });
    mTweener->OnComplete([use] {
        if (use) use->OnComplete();
    });
}

Ref<SceneTransform> SwordFlightStep::SpinNode() const {
    return mEffect ? mEffect->Transform()->Find(kSwordSpinNode) : nullptr;
}

void SwordFlightStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing(*this)) return RemoveSelf();
    if (!mHeld.Owned()) mEffect = nullptr;
    if (!mEffect) {
        // No sword came (no row, no template): the throw still lands where the path would have ended.
        if (mTime >= mChannelTime) {
            // Without a tween mEndPos may still be zero, so the landing point is taken from where
            // the caster stands now. With one, the end fixed at the start of the path is kept,
            // even if the caster has moved.
            if (!mTweener && Sender && Sender->Transform()) {
                mEndPos = Sender->Position() + Sender->Transform()->Forward() * kSwordReach;
            }
            OnComplete();
        }
        return;
    }
    if (const Ref<SceneTransform> spin = SpinNode()) spin->Rotate({0, 0, mTranslate});
    // The tween's extra calls make mTime run about twice as fast: with mChannelTime 2 it passes 2
    // after roughly one second, when the path is half flown. Time alone therefore does not land
    // the sword; the tween must be gone as well.
    if (!CheckTarget(mEffect->Transform()->Position(), mRangeId)) {
        // A sword whose tween has gone without completing still lands at its time.
        if ((!mTweener || !mTweener->IsAlive()) && mTime >= mChannelTime) OnComplete();
        return;
    }
    // The tween goes first, so that its completion cannot follow with a second landing at mEndPos.
    KillTween();
    Land(mEffect->Transform()->Position());
}

void SwordFlightStep::OnComplete() {
    if (IsPooled) return;
    Land(mEndPos);
}

void SwordFlightStep::Land(Vector3 point) {
    if (!mNextPlayed) {
        if (const Ref<SceneTransform> spin = SpinNode()) spin->SetLocalRotation(Quaternion::Identity());
        const Shared<ISkillStep> impact = Rules().takeImpact();
        // The point is set in the callback, ahead of the impact's start, because the impact's
        // OnInit already plays its effect at mPos.
        StartStep(*this, impact, mStep + 1, [&] {
            if (const Shared<SwordImpactStep> at = impact.As<SwordImpactStep>()) at->mPos = point;
        });
    }
    RemoveSelf();
}

void SwordFlightStep::KillTween() {
    // mTweener is empty before Kill runs, so a call that comes back from Kill finds no tween here,
    // and a second KillTween does nothing.
    if (const Shared<Tween> tween = std::exchange(mTweener, nullptr)) tween->Kill();
}

void SwordFlightStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    KillTween();
    mHeld.GiveBack();
    mEffect = nullptr;
    mEndPos = {};
    mRangeId = 0;
    mTranslate = kSpin;
    mChannelTime = 0;
}

// ---- The impacts

void SwordImpactStep::StartImpact(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    StartHits();
    PlayAudio();
}

void SwordImpactStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    StartImpact(sender, skillId, step);
    PlayEffect();
}

void SwordImpactStep::PlayEffect() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!mStepInfo || !effects || !HasRow(mStepInfo->mSkillEffect)) return;
    effects->PlayEffect(Sender, mPos, mStepInfo->mSkillEffect, nullptr, false);
}

void SwordImpactStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    const bool animatorLost = Rules().endsWithoutAnimator && (!Sender || !Sender->AnimatorComponent);
    // The end is tested before RunHits, so the update that reaches mCompleteTime runs no more
    // hits.
    if (animatorLost || mTime >= mCompleteTime) return RemoveSelf();
    RunHits();
}

void SwordImpactStep::OnDestroy() {
    if (IsPooled) return;
    ISkillStep::OnDestroy();
    EndHits();
}

void SwordSecondImpactStep::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    StartImpact(sender, skillId, step);
    PlayEffect();
}

void SwordSecondImpactStep::PlayEffect() {
    TakeOwnStepEffect(*this, true,
                      [this](Ref<SceneObject> instance, bool pooled) { LoadEffectComplete(instance, pooled); });
}

void SwordSecondImpactStep::LoadEffectComplete(Ref<SceneObject> o, bool pooled) {
    if (!o || IsPooled) return;
    Ref<ISkillEffect> effect = o->GetComponent<ISkillEffect>();
    // A component that is already there may have counted time in an earlier use, so its clock is
    // reset along with the new length. One is added only to a fresh instance; a pooled instance
    // without one is left as it is.
    if (effect) {
        effect->SetDestroyTime(kSecondImpactSeconds);
        effect->ResetTime();
    } else if (!pooled) {
        effect = o->AddComponent<ISkillEffect>();
        effect->SetDestroyTime(kSecondImpactSeconds);
    }
    o->Transform()->SetPosition(mPos);
    if (pooled) GameTools::ResumeEffect(o->Transform());
    mHeld.Hold(o);
    mEffect = o;
}

void SwordSecondImpactStep::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    if (RowsMissing(*this)) return RemoveSelf();
    if (mTime >= mCompleteTime) {
        if (!mNextPlayed) {
            const Shared<ISkillStep> impact = Rules().impactAfterSecond();
            const Vector3 point = mPos;
            // With mStep at 4 the impact starts as step 3. The point is copied first, so the
            // callback does not depend on this step's own mPos.
            StartStep(*this, impact, mStep - 1, [&] {
                if (const Shared<SwordImpactStep> at = impact.As<SwordImpactStep>()) at->mPos = point;
            });
        }
        return RemoveSelf();
    }
    RunHits();
}

void SwordSecondImpactStep::OnDestroy() {
    if (IsPooled) return;
    SwordImpactStep::OnDestroy();
    mHeld.GiveBack();
    mEffect = nullptr;
}

// ---- The swordhand family

const SwordChainRules kSwordhandRules{
    .endsWithoutAnimator = false,
    .takeFlight = &TakeChainStep<Pallumo_Swordhand_Step_2>,
    .takeImpact = &TakeChainStep<Pallumo_Swordhand_Step_3>,
    .impactAfterSecond = &TakeChainStep<Pallumo_Swordhand_Step_3>,
};

}  // namespace kage
