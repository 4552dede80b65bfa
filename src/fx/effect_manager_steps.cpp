// The skill step runner: the first step of each cast that the server confirms, the running list ticked once a frame,
// the server's state changes, and the free lists of steps by concrete class.
#include <charconv>

#include "base/errors.h"
#include "base/reflection.h"
#include "base/scope_exit.h"
#include "combat/area_steps.h"
#include "combat/ranged_steps.h"
#include "combat/skill_step.h"
#include "combat/step_helpers.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "config/combat/skill_rows.h"
#include "fx/effect_manager.h"
#include "fx/internal/free_lists.h"
#include "scene/game_scene_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

namespace {

// The first step of the skill row's type, or none. The skill id travels as text; it is written without allocating.
Shared<ISkillStep> FirstStep(const SkillInfo& si) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), si.mSkillId);
    return ISkillStep::CreateSkillStep(si.mSkillStepType, std::string_view(digits, written.ptr - digits), 1);
}

}  // namespace

// Scripts know a class by its name in the class table, so that is what they pass.
std::string_view EffectManager::PoolKey(const std::type_info& type) {
    const reflect::Class* listed = reflect::FindClass(type);
    return listed ? std::string_view(listed->name) : std::string_view(type.name());
}

void EffectManager::PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, Ref<IUnitObject> enemy,
                              Vector3 pos, int64_t skillIndex) {
    if (!si || OverOtherLimit(sender)) return;
    const Shared<ISkillStep> step = FirstStep(*si);
    if (!step) return;
    if (const Shared<Common_Skill_Remote2> remote = step.As<Common_Skill_Remote2>()) {
        remote->mForwardTarget = enemy;
    } else if (const Shared<Common_Skill_Remote3> follow = step.As<Common_Skill_Remote3>()) {
        follow->mFollowTarget = enemy;
    } else if (const Shared<Common_Skill_TargetAOE1> aimed = step.As<Common_Skill_TargetAOE1>()) {
        aimed->mTargetPos = pos;
    }
    step->UUID = uuid;
    step->OnInit(sender, si->mSkillId, 1);
    step->SkillIndex = skillIndex;
    AddSkillStep(step);
}

// The list forms copy the caller's list into the step's own, which the step empties as it ends.
void EffectManager::PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, List<ObjID> targets,
                              int64_t skillIndex) {
    if (!si || OverOtherLimit(sender)) return;
    const Shared<ISkillStep> step = FirstStep(*si);
    if (!step) return;
    if (const Shared<Common_Skill_MutiTargetAOE1> listed = step.As<Common_Skill_MutiTargetAOE1>()) {
        listed->mTargetIDs.Clear();
        for (const ObjID& id : targets) listed->mTargetIDs.Add(id);
    }
    step->OnInit(sender, si->mSkillId, 1);
    step->UUID = uuid;
    step->SkillIndex = skillIndex;
    AddSkillStep(step);
}

void EffectManager::PlaySkill(Ref<IUnitObject> sender, Shared<SkillInfo> si, int64_t uuid, List<Vector3> positions,
                              int64_t skillIndex) {
    if (!si || OverOtherLimit(sender)) return;
    const Shared<ISkillStep> step = FirstStep(*si);
    if (!step) return;
    List<Vector3>* into = nullptr;
    if (const Shared<Common_Skill_MutiPositionAOE> at = step.As<Common_Skill_MutiPositionAOE>()) {
        into = &at->mPositions;
    } else if (const Shared<Common_Skill_MutiPositionFlyAOE> fly = step.As<Common_Skill_MutiPositionFlyAOE>()) {
        into = &fly->mPositions;
    }
    if (into) {
        into->Clear();
        for (const Vector3& position : positions) into->Add(position);
    }
    step->OnInit(sender, si->mSkillId, 1);
    step->UUID = uuid;
    step->SkillIndex = skillIndex;
    AddSkillStep(step);
}

// A step that ended before it was added, as one whose projectile hit within its start, is left in its free list.
void EffectManager::AddSkillStep(Shared<ISkillStep> iss) {
    if (!iss || iss->IsPooled) return;
    mSkillSteps.AddUnique(iss);
}

void EffectManager::RemoveSkillStep(Shared<ISkillStep> iss) {
    if (!iss) return;
    if (!iss->IsPooled) {
        iss->OnDestroy();
        iss->IsPooled = true;
    }
    const int index = mSkillSteps.IndexOf(iss);
    if (index >= 0) {
        mSkillSteps.RemoveAt(index);
        // The pass goes on with the step that moves into a visited or the current position.
        if (mUpdateCursor >= 0 && index <= mUpdateCursor) --mUpdateCursor;
    }
    List<Shared<ISkillStep>>& free = mSkillDics[iss->ClassKey()];
    if (!free.Contains(iss)) {
        free.Add(iss);
        // What the finished use armed is dead from here on.
        iss->EndUse();
    }
}

void EffectManager::ChangeSkillState(int64_t uuid) {
    const Shared<ISkillStep> step = GetSkill(uuid);
    if (!step) {
        LogManager::Log("ChangeSkillState step null:", uuid);
        return;
    }
    if (IsRoleCaster(step->Sender)) return;
    step->OnStateChange();
}

Shared<ISkillStep> EffectManager::GetSkill(int64_t uuid) {
    for (const Shared<ISkillStep>& step : mSkillSteps) {
        if (step->UUID == uuid) return step;
    }
    return nullptr;
}

Shared<ISkillStep> EffectManager::GetRoleCurrentSkill() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !units->mRoleObject) return nullptr;
    for (int index = mSkillSteps.Count() - 1; index >= 0; --index) {
        if (mSkillSteps[index]->Sender.Get() == units->mRoleObject.Get()) return mSkillSteps[index];
    }
    return nullptr;
}

// The running steps are counted only for a cast that the limit can drop, and only as far as the limit, so that a cast
// costs the same however many steps run.
bool EffectManager::OverOtherLimit(const Ref<IUnitObject>& sender) {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (scenes && scenes->ShowBeHurtEffect) return false;
    if (!sender || !IsOtherPlayerCaster(sender)) return false;
    return GetCurrentOtherSkillStep(GlobalData::OtherMaxSkillStep + 1) > GlobalData::OtherMaxSkillStep;
}

int EffectManager::GetCurrentOtherSkillStep(int enough) {
    int count = 0;
    for (const Shared<ISkillStep>& step : mSkillSteps) {
        if (count >= enough) break;
        count += IsOtherPlayerCaster(step->Sender) ? 1 : 0;
    }
    return count;
}

// Every step that is live when its turn comes is updated once, those added during the pass included; a step that
// ends, or ends others, costs no other step its update. One that throws is logged and ended, and the pass goes on:
// left in the list it would throw every frame, and the rest of the frame would be lost with it.
void EffectManager::UpdateSkill() {
    if (mSkillSteps.IsEmpty() || mUpdateCursor >= 0) return;
    const ScopeExit endPass([this] { mUpdateCursor = -1; });
    for (mUpdateCursor = 0; mUpdateCursor < mSkillSteps.Count(); ++mUpdateCursor) {
        const Shared<ISkillStep> step = mSkillSteps[mUpdateCursor];
        if (step->IsPooled) continue;
        if (!Guarded(typeid(*step), "OnUpdate", [&] { step->OnUpdate(); })) {
            Guarded(typeid(*step), "OnDestroy", [&] { RemoveSkillStep(step); });
        }
    }
}

bool EffectManager::HasSkillStep(std::string_view type) { return HasFree(mSkillDics, type); }

Shared<ISkillStep> EffectManager::GetSkillStep(std::string_view type) {
    const Shared<ISkillStep> step = TakeOldest(mSkillDics, type);
    if (!step) return nullptr;
    step->IsPooled = false;
    step->BeginUse();
    return step;
}

void EffectManager::ClearSkillSteps() {
    for (const Shared<ISkillStep>& step : std::exchange(mSkillSteps, {})) {
        if (step->IsPooled) continue;
        step->OnDestroy();
        step->IsPooled = true;
        step->EndUse();
    }
    mSkillDics.Clear();
    mBuffPool.Clear();
}

}  // namespace kage
