// The hero's script-started skill steps. Skill one is a single step: the caster's action with its navigation agent
// off, one effect where it stands, and a hit schedule around its start position. Skill two is the sword chain (see
// swordhand_steps.h) under the hero's own names and rules. None of them sends anything to the server.
#pragma once

#include <cstdint>

#include "combat/point_hits_step.h"
#include "combat/swordhand_steps.h"

namespace kage {

class SceneObject;

// mPos, the centre of the hits, is where the caster stood at the start.
class Pallumo_Skill1_Step_1 : public PointHitsStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayAction();
    void PlayEffect();
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> o, bool pooled);

    // Made for this use from the loaded template, and destroyed at its end.
    Ref<SceneObject> mEffect;

private:
    void SetAgentEnabled(bool enabled);
};

// Skill two: the throw also ends when the caster has lost its animator; so does the impact. The second impact's
// impact is a new object each time, not one from the free list.
extern const SwordChainRules kSkillTwoRules;

class Pallumo_Skill2_Step_1 : public RuledStep<SwordThrowStep, kSkillTwoRules> {};
class Pallumo_Skill2_Step_2 : public RuledStep<SwordFlightStep, kSkillTwoRules> {};
class Pallumo_Skill2_Step_3 : public RuledStep<SwordImpactStep, kSkillTwoRules> {};
class Pallumo_Skill2_Step_4 : public RuledStep<SwordSecondImpactStep, kSkillTwoRules> {};

}  // namespace kage
