#include "base/not_built.h"

#include "fx/effect_manager.h"

namespace kage {

// The skill step runner.
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, Ref<IUnitObject>, Vector3, int64_t) {
    NOT_BUILT();
}
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, List<ObjID>, int64_t) { NOT_BUILT(); }
void EffectManager::PlaySkill(Ref<IUnitObject>, Shared<SkillInfo>, int64_t, List<Vector3>, int64_t) { NOT_BUILT(); }
void EffectManager::AddSkillStep(Shared<ISkillStep>) { NOT_BUILT(); }
void EffectManager::RemoveSkillStep(Shared<ISkillStep>) { NOT_BUILT(); }
void EffectManager::ChangeSkillState(int64_t) { NOT_BUILT(); }
Shared<ISkillStep> EffectManager::GetRoleCurrentSkill() {
    NOT_BUILT();
    return nullptr;
}
bool EffectManager::HasSkillStep(std::string_view) {
    NOT_BUILT();
    return false;
}
Shared<ISkillStep> EffectManager::GetSkillStep(std::string_view) {
    NOT_BUILT();
    return nullptr;
}
Shared<ISkillStep> EffectManager::GetSkill(int64_t) {
    NOT_BUILT();
    return nullptr;
}
int EffectManager::GetCurrentOtherSkillStep() {
    NOT_BUILT();
    return 0;
}
void EffectManager::UpdateSkill() { NOT_BUILT(); }
void EffectManager::ClearSkillSteps() { NOT_BUILT(); }

}  // namespace kage
