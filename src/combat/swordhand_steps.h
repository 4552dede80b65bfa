// The swordhand chain: the throw, the flying sword and its impact.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Pallumo_Swordhand_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

}  // namespace kage
