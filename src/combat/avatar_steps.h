// The avatar chain, driven by the caster's animator states.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Pallumo_SAvatar_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

}  // namespace kage
