// The first step of a cast by its step type, and the hit-shape check of every step.
#include "base/map.h"
#include "combat/area_steps.h"
#include "combat/avatar_steps.h"
#include "combat/dash_steps.h"
#include "combat/dy_gyrocore_steps.h"
#include "combat/gyrocore_steps.h"
#include "combat/hit_shapes.h"
#include "combat/projectile_step.h"
#include "combat/ranged_steps.h"
#include "combat/skill_step.h"
#include "combat/staged_ranged_steps.h"
#include "combat/stunt_steps.h"
#include "combat/swordhand_steps.h"
#include "common/log_manager.h"
#include "config/combat/skill_constants.h"
#include "config/combat/skill_data.h"
#include "engine/core/scene_transform.h"
#include "unit/base/i_unit_object.h"

namespace kage {

namespace {

using MakeStep = Shared<ISkillStep> (*)();

// Gives each class a plain function of the same signature, so the table can hold pointers. Nothing
// is taken or built until the pointer is called.
template <class T>
Shared<ISkillStep> Make() {
    return ISkillStep::Take<T>();
}

// The complete table: a type it lacks, "Skill_Dash" among them, makes no step.
const Map<std::string, MakeStep>& StepTypes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Map<std::string, MakeStep> types = [] {
        Map<std::string, MakeStep> made;
        made.Set(std::string(SkillStepType::Skill_Parabola), &Make<Common_Skill_Parabola>);
        made.Set(std::string(SkillStepType::Skill_Remote1), &Make<Common_Skill_Remote1>);
        made.Set(std::string(SkillStepType::Skill_Remote2), &Make<Common_Skill_Remote2>);
        made.Set(std::string(SkillStepType::Skill_Remote3), &Make<Common_Skill_Remote3>);
        // A chain is listed by its opening stage alone. Remote4 and Remote5 start their later
        // stages themselves with StartSuccessor, so those need no entry.
        made.Set(std::string(SkillStepType::Skill_Remote4), &Make<Common_Skill_Remote4_Step_1>);
        made.Set(std::string(SkillStepType::Skill_Remote5), &Make<Common_Skill_Remote5_Step_1>);
        made.Set(std::string(SkillStepType::Attack_Dash), &Make<Common_Attak_Dash>);
        made.Set(std::string(SkillStepType::Skill_AOE1), &Make<Common_Skill_AOE1>);
        made.Set(std::string(SkillStepType::Skill_DynamicAOE), &Make<Common_Skill_DyanmicAOE>);
        made.Set(std::string(SkillStepType::Skill_MutiAOE), &Make<Common_Skill_MutiAOE>);
        made.Set(std::string(SkillStepType::Skill_TargetAOE1), &Make<Common_Skill_TargetAOE1>);
        made.Set(std::string(SkillStepType::Skill_MutiTargetAOE1), &Make<Common_Skill_MutiTargetAOE1>);
        made.Set(std::string(SkillStepType::Skill_MutiDirection), &Make<Common_Skill_MutiDirection>);
        made.Set(std::string(SkillStepType::Skill_MutiPositionAOE), &Make<Common_Skill_MutiPositionAOE>);
        made.Set(std::string(SkillStepType::Skill_MutiPositionFlyAOE), &Make<Common_Skill_MutiPositionFlyAOE>);
        made.Set(std::string(SkillStepType::Pallumo_Swordhand), &Make<Pallumo_Swordhand_Step_1>);
        made.Set(std::string(SkillStepType::Pallumo_Gyrocore), &Make<Pallumo_Gyrocore_Step_1>);
        made.Set(std::string(SkillStepType::Pallumo_DYGyrocore), &Make<Pallumo_DYGyrocore_Step_1>);
        made.Set(std::string(SkillStepType::Pallumo_SAvatar), &Make<Pallumo_SAvatar_Step_1>);
        made.Set(std::string(SkillStepType::Pallumo_Stunt), &Make<Pallumo_Stunt_Step_1>);
        made.Set(std::string(SkillStepType::RoleSkill_Rotate), &Make<RoleSkill_BrokenWater_Step_1>);
        return made;
    }();
    return types;
}

// Steps log a rectangle's width and length with the count found.
constexpr std::string_view kTwoBlanks = "  ";
// Stands between the length and the count; the wider blank stands between width and length.
constexpr std::string_view kOneBlank = " ";

}  // namespace

// Only supplies the object: OnInit still has to bind it to a caster, a skill and a row before it
// can run. An empty or unknown type gives null, which the caller must handle.
Shared<ISkillStep> ISkillStep::CreateSkillStep(std::string_view type, std::string_view, int) {
    if (type.empty()) return nullptr;
    const MakeStep* make = StepTypes().Find(type);
    return make ? (*make)() : nullptr;
}

// When nothing is found, or the range row is missing, Receiver keeps its earlier value. A caller
// that reads it after a failed search must clear it first, as the Remote4 projectile does.
bool ISkillStep::CheckTarget(Vector3 point, int rangeId) {
    const Shared<SkillRangeInfo> row = SkillData::GetSkillRangeInfo(rangeId);
    if (!row) {
        LogManager::LogError("skill range null:", rangeId);
        return false;
    }
    // Without a caster or its transform the shape is laid out along the world's forward axis.
    const Vector3 forward = Sender && Sender->Transform() ? Sender->Transform()->Forward() : Vector3::Forward();
    // The search has to stay on the left of the condition, since it fills mTargets for each kind
    // of shape; the test for a rectangle only chooses what is logged.
    if (SearchHitShape(*row, Sender, point, forward, mTargets) && row->mHitType == SkillRangeType_Rect) {
        LogManager::LogFight(row->HitShapeParam3, kTwoBlanks, row->HitShapeParam2, kOneBlank, mTargets.Count());
    }
    // The list decides, not the result of the search. A kind that leaves mTargets untouched
    // therefore still gives true when two units remain from before.
    if (mTargets.IsEmpty()) return false;
    Receiver = mTargets[0];
    return true;
}

}  // namespace kage
