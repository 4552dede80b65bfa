// The dashes. Common_Attak_Dash is the normal attack's dash: the "Dash" action and the step's effect for the execute
// time. The dash strike is a chain that the caster's animator drives: a wind-up until the run begins, a run that
// strikes when it meets a unit (the local player's run tells the server and stops the skill movement), and a strike
// whose timed hurt entries turn the units it finds to face the caster. No row's step type starts the strike; code
// that wants it makes its first step and starts it as the runner does. Neither kind moves its caster.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "combat/skill_step.h"

namespace kage {

class IUnitObject;

class Common_Attak_Dash : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    float mCompleteTime = 0;

private:
    void PlayAction();
    void PlayEffect();
};

class Common_Skill_Dash_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // 0: no shake.
    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;

private:
    void PlayAction();
    void PlayEffect();

    // The caster's animator has been out of "Idle" during this use.
    bool mLeftIdle = false;
};

class Common_Skill_Dash_Step_2 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnStateChange() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Every unit struck in this run, and those of the last strike that had not been struck before.
    List<Ref<IUnitObject>> mSendedTargets;
    List<Ref<IUnitObject>> mNeedSendTargets;
    int mRangeId = 0;

private:
    void PlayEffect();
    void HandleTargets();
    void PlayNext();
};

class Common_Skill_Dash_Step_3 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    float mCompleteTime = 0;
    // The caster's place when the strike began.
    Vector3 mPos;
    // The hurt entries still to come, and the next one; empty when none.
    List<std::string> mParamsList;
    std::string mCurrentParam;
    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;

private:
    // Turns the units inside the hit shape to face the caster; damage comes from the server.
    void Hurt(int step, int damage, int rangeId, int effectId);
};

}  // namespace kage
