// A projectile of a skill: straight, homing or on an arc, with a hit box of its own.
#pragma once

#include "combat/skill_step.h"

namespace kage {

class Common_Skill_Parabola : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;

    // Set by the starter before OnInit. A left or right turn swings the launch by 10 degrees and drops the target.
    bool mLeft = false;
    bool mRight = false;
    Ref<IUnitObject> mFollowTarget;
    // The aimed point, end of the arc.
    Vector3 mEndPos;
    // The aimed distance as a share of mMaxDistance; it scales the arc's height and tilt.
    float mDiatancePer = 0;
    // The longest flight from the caster's start position.
    float mMaxDistance = 0;
};

}  // namespace kage
