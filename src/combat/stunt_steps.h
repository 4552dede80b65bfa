// The stunt, which hides the caster until its flash, and the broken-water rotation.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Pallumo_Stunt_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

class RoleSkill_BrokenWater_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

}  // namespace kage
