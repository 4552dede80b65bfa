#include "base/not_built.h"

#include "combat/buff_component.h"
#include "combat/skill_component.h"

namespace kage {

void BuffComponent::ShowAllBuffEffect() { NOT_BUILT(); }

int64_t BuffComponent::HasBuff(BuffType) const {
    NOT_BUILT();
    return -1;
}

int BuffComponent::GetDamageAbsorb() const {
    NOT_BUILT();
    return 0;
}

void SkillComponent::Init() { NOT_BUILT(); }
void SkillComponent::OnUpdate() { NOT_BUILT(); }
void SkillComponent::Clear() { NOT_BUILT(); }

void BuffComponent::Init() { NOT_BUILT(); }
void BuffComponent::OnUpdate() { NOT_BUILT(); }
void BuffComponent::Clear() { NOT_BUILT(); }
void BuffComponent::Show(bool) { NOT_BUILT(); }

void SkillComponent::OnArrowAttackCommandEvent() { NOT_BUILT(); }

void SkillComponent::OnSkillMovementCompleteCallback() { NOT_BUILT(); }

void SkillComponent::PlaySkillAction(std::string, int) { NOT_BUILT(); }

bool SkillComponent::SkillControlState() {
    NOT_BUILT();
    return true;
}

}  // namespace kage
