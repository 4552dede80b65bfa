#include "base/not_built.h"

#include "combat/avatar_steps.h"
#include "combat/dash_steps.h"
#include "combat/dy_gyrocore_steps.h"
#include "combat/gyrocore_steps.h"
#include "combat/projectile_step.h"
#include "combat/ranged_steps.h"
#include "combat/staged_ranged_steps.h"

namespace kage {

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
void Pallumo_Gyrocore_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Pallumo_Gyrocore_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Pallumo_DYGyrocore_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Pallumo_DYGyrocore_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}
void Pallumo_SAvatar_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    NOT_BUILT();
    ISkillStep::OnInit(sender, skillId, step);
}
void Pallumo_SAvatar_Step_1::OnUpdate() {
    NOT_BUILT();
    RemoveSelf();
}

}  // namespace kage
