/*
 * Each of the three steps passes its arguments to the base start and removes itself on its first
 * update, without running the base update or taking a following step, so a cast that begins with
 * one of them goes no further here.
 */
#include "base/not_built.h"

#include "combat/avatar_steps.h"
#include "combat/dy_gyrocore_steps.h"
#include "combat/gyrocore_steps.h"

namespace kage {

// The step kinds still to come play nothing and end at their first tick.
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
