// The ranged steps: a straight projectile, one aimed at a unit, and a homing one in two stages.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Common_Skill_Remote1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
};

class Common_Skill_Remote2 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    // The unit the projectile is aimed at; handed in by the runner.
    Ref<IUnitObject> mForwardTarget;
};

class Common_Skill_Remote3 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    // The unit the projectile follows; handed in by the runner.
    Ref<IUnitObject> mFollowTarget;
};

}  // namespace kage
