// The hero's script-started skill steps. Skill one is a single step: the caster's action with its navigation agent
// off, one effect where it stands, and a hit schedule around its start position. Skill two is the sword chain (see
// swordhand_steps.h) under the hero's own names and rules. None of them sends anything to the server.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "combat/skill_step.h"
#include "combat/swordhand_steps.h"

namespace kage {

class SceneObject;

class Pallumo_Skill1_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayAction();
    void PlayEffect();
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> o, bool pooled);
    // One hit entry: the units in the hit shape around mPos that can fight turn to face it.
    void Hurt(int step, int damage, int rangeId, int effectId);

    float mCompleteTime = 0;
    // The centre of the hits: where the caster stood at the start.
    Vector3 mPos;
    List<std::string> mParamsList;
    std::string mCurrentParam;
    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;
    // Made for this use from the loaded template, and destroyed at its end.
    Ref<SceneObject> mEffect;

private:
    void SetAgentEnabled(bool enabled);
};

// The throw also ends when the caster has lost its animator; so does the impact.
class Pallumo_Skill2_Step_1 : public SwordThrowStep {
protected:
    const SwordChainRules& Rules() const override;
};
class Pallumo_Skill2_Step_2 : public SwordFlightStep {
protected:
    const SwordChainRules& Rules() const override;
};
class Pallumo_Skill2_Step_3 : public SwordImpactStep {
protected:
    const SwordChainRules& Rules() const override;
};
// Its impact is a new object each time, not one from the free list.
class Pallumo_Skill2_Step_4 : public SwordSecondImpactStep {
protected:
    const SwordChainRules& Rules() const override;
};

}  // namespace kage
