#include "base/not_built.h"

#include "combat/arrow_aim_component.h"
#include "combat/dash_steps.h"
#include "combat/projectile_step.h"
#include "combat/ranged_steps.h"
#include "combat/skill_component.h"
#include "combat/staged_ranged_steps.h"
#include "combat/stunt_steps.h"
#include "combat/swordhand_steps.h"

namespace kage {

void SkillComponent::Init() { NOT_BUILT(); }
void SkillComponent::OnUpdate() { NOT_BUILT(); }
void SkillComponent::Clear() { NOT_BUILT(); }

void SkillComponent::OnArrowAttackCommandEvent() { NOT_BUILT(); }

void SkillComponent::OnSkillMovementCompleteCallback() { NOT_BUILT(); }

void SkillComponent::StartActionPoint(int, float, float) { NOT_BUILT(); }
void SkillComponent::DelayActionStop(int, float, float, float) { NOT_BUILT(); }
void SkillComponent::SendTimeScaleResume(int64_t) { NOT_BUILT(); }

void SkillComponent::PlaySkillAction(std::string, int) { NOT_BUILT(); }

bool SkillComponent::SkillControlState() {
    NOT_BUILT();
    return true;
}

// The step kinds still to come play nothing and end at their first tick.
void Common_Skill_Parabola::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Skill_Parabola::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Common_Skill_Remote1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Skill_Remote1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Common_Skill_Remote2::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Skill_Remote2::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Common_Skill_Remote3::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Skill_Remote3::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Common_Skill_Remote4_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Skill_Remote4_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Common_Skill_Remote4_Step_2::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Skill_Remote4_Step_2::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Common_Skill_Remote5_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Skill_Remote5_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Common_Attak_Dash::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Common_Attak_Dash::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Pallumo_Swordhand_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Pallumo_Swordhand_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Pallumo_Stunt_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Pallumo_Stunt_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void RoleSkill_BrokenWater_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void RoleSkill_BrokenWater_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}

}  // namespace kage
