// The normal attack chains: the melee combo on layer 0, stepped through the integer "Attack", and the archer's bow
// chain on layer 1 with its fourth shot, plus the replays of the steps that the server reports for other units.
// Requests that come too early are dropped, never buffered.
#include <cstdint>
#include <unordered_set>

#include "base/log.h"
#include "combat/arrow_aim_component.h"
#include "combat/skill_component.h"
#include "config/combat/skill_data.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/internal/unit_kinds.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// The draw at step 3 that sends the combo to step 4; draws at or below go to step 5.
constexpr int kCrossing4Draw = 5000;
constexpr int kDrawCount = 10000;
// The combo step that the bow's fourth shot releases as a skill.
constexpr int kArrowFourthShot = 3;

// The attacks found without a skill row, each told of once an engine's life.
std::unordered_set<int64_t> gMissingRowsTold;
const FrameSystem gForget(FramePhase::Shutdown, [] { gMissingRowsTold.clear(); });

void StopLocalPath(const Ref<IUnitObject>& unit) {
    if (IsLocalPlayer(unit)) unit->StopAutoMove(true, true);
}

void Aim(const Ref<IUnitObject>& unit) {
    if (unit && unit->ArrowAIMComponent) unit->ArrowAIMComponent->PlayAIM();
}

}  // namespace

bool AnimatorComponent::AttackThresholdPassed(int index, float progress) {
    const Ref<SkillComponent> skills = UnitObject ? UnitObject->SkillComponent : Ref<SkillComponent>();
    const int64_t skillId = skills ? skills->GetAttackSkillByIndex(index) : -1;
    const Shared<SkillInfo> row = skillId < 0 ? nullptr : SkillData::GetSkillInfo(skillId);
    if (!row) {
        // A unit with a short attack list, or a list naming a skill without a row, stays at its step.
        if (gMissingRowsTold.insert(skillId < 0 ? -1 - index : skillId).second) {
            Log::Error("normal attack {} has no skill row (skill {}); the combo does not advance", index, skillId);
        }
        return false;
    }
    return row->mNormalizedTime < progress;
}

void AnimatorComponent::AttackUpdate() {
    if (!mAnimator) return;
    mStateInfo = mAnimator->CurrentState(0);
    int next = 0;
    if (!isAttack()) {
        StopLocalPath(UnitObject);
        next = 1;
    } else if (mStateInfo.IsName(ActionDefine::attack1) || mStateInfo.IsName(ActionDefine::wind_target_attack1)) {
        if (!AttackThresholdPassed(0, mStateInfo.normalizedTime)) return;
        next = 2;
    } else if (mStateInfo.IsName(ActionDefine::attack2) || mStateInfo.IsName(ActionDefine::wind_target_attack2)) {
        if (!AttackThresholdPassed(1, mStateInfo.normalizedTime)) return;
        next = 3;
    } else if (mStateInfo.IsName(ActionDefine::attack3)) {
        // Drawn and kept on every request in this state, also on those that come too early.
        const int draw = Random::Range(0, kDrawCount);
        mAttackCrossing4 = draw > kCrossing4Draw;
        if (!AttackThresholdPassed(2, mStateInfo.normalizedTime)) return;
        next = mAttackCrossing4 ? 4 : 5;
    } else {
        return;
    }
    mAnimator->SetInteger(ActionDefine::Action_Attack, next);
}

void AnimatorComponent::ArrowUpdate() {
    if (isSkillWindTarget() || isSkillWind() || isBackSkill()) return;
    OnSocialActionEnd();
    if (!mAnimator) return;
    mStateInfo1 = mAnimator->CurrentState(1);
    if (isRun()) StopLocalPath(UnitObject);
    const bool lean = isRunAttackLean();
    if (!isAttack()) {
        Aim(UnitObject);
        mAnimator->Play(lean ? ActionDefine::leanattack1 : ActionDefine::attack1, 1);
        return;
    }
    const int state = mStateInfo1.nameHash;
    const float progress = ArrowNormalizedTime();
    struct Advance {
        int state;
        int threshold;
        int whenLean;
        int otherwise;
        int step;
    };
    const Advance advances[] = {
        {ActionDefine::hash_attack1, 0, ActionDefine::Action_Attack2Lean, ActionDefine::Action_Attack, 2},
        {ActionDefine::hash_attack2, 1, ActionDefine::Action_Attack2Lean, ActionDefine::Action_Attack, 3},
        {ActionDefine::hash_leanattack1, 0, ActionDefine::Action_Lean, ActionDefine::Action_Lean2Attack, 2},
        {ActionDefine::hash_leanattack2, 1, ActionDefine::Action_Lean, ActionDefine::Action_Lean2Attack, 3},
    };
    for (const Advance& advance : advances) {
        if (state != advance.state) continue;
        if (!AttackThresholdPassed(advance.threshold, progress)) return;
        Aim(UnitObject);
        mAnimator->SetInteger(lean ? advance.whenLean : advance.otherwise, advance.step);
        return;
    }
    if (state != ActionDefine::hash_attack3 && state != ActionDefine::hash_leanattack3) return;
    if (!AttackThresholdPassed(2, progress)) return;
    const Ref<SkillComponent> skills = UnitObject ? UnitObject->SkillComponent : Ref<SkillComponent>();
    const int64_t fourth = skills ? skills->GetAttackSkillByIndex(kArrowFourthShot) : -1;
    if (fourth < 0 || !SkillData::GetSkillInfo(fourth)) return;
    const float now = static_cast<float>(Time::RealNow());
    if (now - mLastArrowAttack4Time < mLastArrowAttack4TimeMax) return;
    mLastArrowAttack4Time = now;
    skills->ReleaseSkill(fourth, Vector3{});
}

void AnimatorComponent::PlayAttackAction(int step) { AttackUpdate(step); }

void AnimatorComponent::PlayArrowAction(int step) { ArrowUpdate(step); }

void AnimatorComponent::AttackUpdate(int step) {
    OnSocialActionEnd();
    static constexpr std::string_view kSteps[] = {ActionDefine::attack1, ActionDefine::attack2, ActionDefine::attack3,
                                                  ActionDefine::attack4, ActionDefine::attack5};
    if (!mAnimator || step < 1 || step > 5) return;
    mAnimator->Play(kSteps[step - 1]);
}

void AnimatorComponent::ArrowUpdate(int step) {
    OnSocialActionEnd();
    if (!mAnimator) return;
    if (isNormalIdle() || isRun()) mAnimator->Play(ActionDefine::Idle, 0);
    static constexpr std::string_view kStanding[] = {ActionDefine::attack1, ActionDefine::attack2,
                                                     ActionDefine::attack3};
    static constexpr std::string_view kLeaning[] = {ActionDefine::leanattack1, ActionDefine::leanattack2,
                                                    ActionDefine::leanattack3};
    if (step >= 1 && step <= 3) mAnimator->Play((isRunAttackLean() ? kLeaning : kStanding)[step - 1], 1, 0.0f);
    mAnimator->Update(0);
}

}  // namespace kage
