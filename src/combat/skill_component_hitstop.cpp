// The hit-stop of a melee hit: the global time scale slowed for a moment of real time, and the report that lets the
// server's clock of the cast run on. The two named timers are shared with the skill steps, so one of each can wait
// at a time across every unit; the one time scale is shared by the whole client.
#include <cmath>

#include "base/any.h"
#include "base/log.h"
#include "combat/skill_component.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/combat/skill_data.h"
#include "game_tools/game_tools.h"
#include "net/transport/game_command.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kResumeTimer = "TimerID_TimeScaleResume";
constexpr std::string_view kDelayTimer = "RoleActionPointDelay";
constexpr float kFloatRounding = 1e-6f;

bool IsZero(float value) { return std::fabs(value) < kFloatRounding; }

}  // namespace

void SkillComponent::ActionPoint(int64_t skillId, int hurtIndex) {
    if (PlayerPrefsManager::Instance()->GameOptions_Quality() == "Low") return;
    const Shared<SkillInfo> skill = SkillData::GetSkillInfo(skillId);
    // A skill row without steps holds 0 in its first slot, and has no hit-stop.
    if (!skill || skill->mSkillSteps[0] == 0) return;
    const int stepId = skill->mSkillSteps[0];
    const Shared<SkillStepInfo> step = SkillData::GetSkillStepInfo(stepId);
    if (!step) {
        Log::Error("SkillStepInfo null:{}  {}", SkillId, stepId);
        return;
    }
    if (step->mActionStop < 0) return;
    // Unlike a step's, an empty list here lets no hit through.
    const Shared<List<int>> hurtIndexes = step->GetActionPointHurtIndexList();
    if (!hurtIndexes || !hurtIndexes->Contains(hurtIndex)) return;
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) return;
    if (IsZero(step->mActionSendDelay)) {
        SendTimeScaleResume(SkillIndex);
    } else {
        if (timers->HasTimer(kResumeTimer) || !UnitObject || !UnitObject->AnimatorComponent ||
            !UnitObject->AnimatorComponent->mAnimator) {
            return;
        }
        // The cast index is taken now: by the time the timer fires the unit may be casting something else.
        const UseRef<SkillComponent> use(this);
        timers->AddOnceTimer(kResumeTimer, step->mActionSendDelay, TimerCallback([use](const List<Any>& args) {
                                 if (use) use->OnTimerScaleResumeComplete(args);
                             }),
                             {Any(SkillIndex)});
    }
    if (timers->HasHighWeightTimer(TimerWeight0)) return;
    if (IsZero(step->mActionDelay)) {
        StartActionPoint(TimerWeight0, step->mActionStop, step->mActionStopContinue);
    } else {
        DelayActionStop(TimerWeight0, step->mActionDelay, step->mActionStop, step->mActionStopContinue);
    }
}

void SkillComponent::StartActionPoint(int weight, float stopTime, float continueTime) {
    if (!UnitObject || UnitObject->Ident == ObjID::zero || !UnitObject->AnimatorComponent ||
        !UnitObject->AnimatorComponent->mAnimator) {
        return;
    }
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers) return;
    GameTools::SetTimeScale(stopTime);
    // The timer manager sets the scale back to 1 when it ends.
    timers->AddOnceTimerScale(continueTime, static_cast<TimerWeight>(weight));
}

void SkillComponent::DelayActionStop(int weight, float actionDelay, float actionStop, float actionContiune) {
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!timers || timers->HasTimer(kDelayTimer) || !UnitObject || !UnitObject->AnimatorComponent ||
        !UnitObject->AnimatorComponent->mAnimator) {
        return;
    }
    const UseRef<SkillComponent> use(this);
    timers->AddOnceTimer(kDelayTimer, actionDelay, TimerCallback([use](const List<Any>& args) {
                             if (use) use->ActionPointDelayComplete(args);
                         }),
                         {Any(weight), Any(actionStop), Any(actionContiune)});
}

void SkillComponent::ActionPointDelayComplete(const List<Any>& args) {
    if (!UnitObject || !UnitObject->AnimatorComponent) return;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(kDelayTimer);
    if (args.Count() < 3) return;
    const int weight = args[0].As<int>();
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (timers && timers->HasHighWeightTimer(static_cast<TimerWeight>(weight))) return;
    StartActionPoint(weight, args[1].As<float>(), args[2].As<float>());
}

void SkillComponent::OnTimerScaleResumeComplete(const List<Any>& args) {
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(kResumeTimer);
    SendTimeScaleResume(args.IsEmpty() ? SkillIndex : args[0].As<int64_t>());
}

void SkillComponent::SendTimeScaleResume(int64_t skillIndex) { GameCommand::SendTimeScaleResume(skillIndex); }

}  // namespace kage
