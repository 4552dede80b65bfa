#include "base/not_built.h"

#include "combat/skill_component.h"

namespace kage {

void SkillComponent::Init() { NOT_BUILT(); }
void SkillComponent::OnUpdate() { NOT_BUILT(); }
void SkillComponent::Clear() { NOT_BUILT(); }

void SkillComponent::OnArrowAttackCommandEvent() { NOT_BUILT(); }

void SkillComponent::OnSkillMovementCompleteCallback() { NOT_BUILT(); }

void SkillComponent::PlaySkillAction(std::string, int) { NOT_BUILT(); }

bool SkillComponent::SkillControlState() {
    NOT_BUILT();
    return true;
}

}  // namespace kage
