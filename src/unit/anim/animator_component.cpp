/*
 * Binds a unit's animation driver to the model's animator, wakes a revived player and undoes the
 * binding when the unit goes. Init records the controller it finds as the base one, and Clear puts
 * that back so the next Init on the same model starts from it. Between the two, OnUpdate waits for
 * a revival, and the speed accessors read and write the animator directly.
 */
#include "unit/anim/animator_component.h"

#include "common/global_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/internal/state_names.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

const int kSpeedRatio = Animator::Hash("SpeedRatio");
const int kSkillSpeedRatio = Animator::Hash("SkillSpeedRatio");

}  // namespace

AnimatorComponent::AnimatorComponent() = default;

void AnimatorComponent::Init() {
    BeginUse();
    mAnimator = Object()->GetComponent<Animator>();
    if (!mAnimator) mAnimator = Object()->GetComponentInChildren<Animator>(true);
    // The use has begun by now, so Clear has one to end even when no animator was found.
    if (!mAnimator) return;
    if (const Shared<AnimatorController> controller = mAnimator->Controller()) {
        mBRAnimatorController = controller;
        mCachedController.TryAdd(controller->name, controller);
        mStateInfo = mAnimator->CurrentState(0);
        mAnimator->logWarnings = GlobalData::mDebug;
        mLastRunTime = static_cast<float>(Time::RealNow());
        // The ratio lives on the animator, so one left by an earlier unit would otherwise carry
        // over.
        SetAnimatorSpeed(1);
    }
    isFirst = true;
    mLastRollBackTime = 0;
    mInRollBackTime = 1.5f;
    mLastRemoteSoundTime = 0;
    mRomteSoundMinTime = 0.4f;
    randomSoundDic = {};
    mAttackCrossing4 = true;
    mArrowNormalizedTime = 0;
    mLastPlayHurtEffectTime = 0;
    RUN_TIME_STOP = 3;
    mDelayMax = 10;
    mIdleIndex = 0;
    mNormalIdleIndex = 0;
    mLastArrowAttack4Time = 0;
}

void AnimatorComponent::OnUpdate() {
    if (IsNpcUnit(UnitObject)) return;
    if (!mCheckRelive || !UnitObject || !UnitObject->DataObject) return;
    if (UnitObject->DataObject->QueryPropInt("Dead") != 0) return;
    // Cleared before the state is looked at, so one revival is handled once. A unit that has
    // already left the lying and airborne states keeps what it is playing.
    mCheckRelive = false;
    if (CurrentIsOneOf({ActionDefine::GetHitGround, ActionDefine::GetHitGroundLay, ActionDefine::GetAir,
                        ActionDefine::GetAirHigh, ActionDefine::GetFlyDown})) {
        ForcePlayAction(std::string(ActionDefine::Idle), true, false, 0);
    }
}

void AnimatorComponent::Clear() {
    // Must run while mAnimator and mBRAnimatorController are still set; the comparison skips a
    // model already on its base controller.
    if (mAnimator && mBRAnimatorController && mAnimator->Controller() != mBRAnimatorController) {
        mAnimator->SetController(mBRAnimatorController);
    }
    mCachedController.Clear();
    EndUse();
    mAnimator = nullptr;
    UnitObject = nullptr;
    mLastRunTime = 0;
    // Zero only between uses: Init sets this back to 3 and mDelayMax to 10.
    RUN_TIME_STOP = 0;
    mLastRollBackTime = 0;
    mLastRemoteSoundTime = 0;
    mArrowNormalizedTime = 0;
    mLastPlayHurtEffectTime = 0;
    mDelayMax = 0;
    mIdleIndex = 0;
    mNormalIdleIndex = 0;
    mInRollBackTime = 1.5f;
    mRomteSoundMinTime = 0.4f;
    mAttackCrossing4 = false;
    randomSoundDic.Clear();
    DestroyEffect();
    // A social clip cut short by the unit's going leaves its effects on the model, which serves the next unit.
    DestroySocialEffect();
}

// Reads the animator's own speed, whereas SetAnimatorSpeed writes a parameter: after
// SetAnimatorSpeed(2), do not expect 2 here.
float AnimatorComponent::AnimatorSpeed() const { return mAnimator ? mAnimator->speed : 1; }

void AnimatorComponent::SetAnimatorSpeed(float ratio) {
    if (mAnimator) mAnimator->SetFloat(kSpeedRatio, ratio);
}

// Reads the same parameter that its setter writes, unlike AnimatorSpeed.
float AnimatorComponent::SkillAnimatorSpeed() const { return mAnimator ? mAnimator->GetFloat(kSkillSpeedRatio) : 1; }

void AnimatorComponent::SetSkillAnimatorSpeed(float ratio) {
    if (mAnimator) mAnimator->SetFloat(kSkillSpeedRatio, ratio);
}

}  // namespace kage
