#include "base/not_built.h"

#include "combat/buff_component.h"
#include "combat/skill_component.h"

namespace kage {

void BuffComponent::ShowAllBuffEffect() { NOT_BUILT(); }

void SkillComponent::OnSkillMovementCompleteCallback() { NOT_BUILT(); }

int BuffComponent::HasBuff(int) const {
    NOT_BUILT();
    return -1;
}

}  // namespace kage
