// The dash attack step.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Common_Attak_Dash : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

}  // namespace kage
