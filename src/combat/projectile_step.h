// A projectile of a skill: straight, homing or on an arc, with a hit box of its own.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Common_Skill_Parabola : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

}  // namespace kage
