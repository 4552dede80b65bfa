// The ranged chains in stages: wind-up, projectile, impact.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Common_Skill_Remote4_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

class Common_Skill_Remote4_Step_2 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

class Common_Skill_Remote5_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

}  // namespace kage
