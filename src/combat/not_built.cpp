#include "base/not_built.h"

#include "combat/arrow_aim_component.h"
#include "combat/skill_component.h"

namespace kage {

void SkillComponent::Init() { NOT_BUILT(); }
void SkillComponent::OnUpdate() { NOT_BUILT(); }
void SkillComponent::Clear() { NOT_BUILT(); }

void ArrowAIMComponent::Init() { NOT_BUILT(); }
void ArrowAIMComponent::OnUpdate() { NOT_BUILT(); }
void ArrowAIMComponent::Clear() { NOT_BUILT(); }

void SkillComponent::OnArrowAttackCommandEvent() { NOT_BUILT(); }

void SkillComponent::OnSkillMovementCompleteCallback() { NOT_BUILT(); }

bool SkillComponent::SkillControlState() {
    NOT_BUILT();
    return true;
}

}  // namespace kage
