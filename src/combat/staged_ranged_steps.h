// The ranged chains in stages, one step object a stage, each starting the next itself. Remote4: a wind-up, a projectile
// that stops at the first unit the local player's check finds, and an impact that reports at its send times. Remote5:
// a wind-up and a projectile that flies through, checking for units at its send times.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "combat/flight_step.h"
#include "net/transport/obj_id.h"

namespace kage {

class IUnitObject;
class SceneObject;

// The wind-up of both chains: the action and effect, an optional timed shake, the hand-over at its time.
class Common_Skill_Remote4_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    float mNextStepTime = 0;
    float mCompleteTime = 0;
    // 0: no shake.
    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;

protected:
    virtual void PlayAction();
    void PlayEffect();
    virtual void PlayNext();
};

// What the projectiles of both chains share: a hit shape, no emit point, and an end at the execute time, handing
// nothing on, when the projectile never comes.
class StagedFlightStep : public FlightStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnDestroy() override;

    int mRangeId = 0;

protected:
    // Whether the projectile has come; until it does the step only waits for its end, and ends there.
    bool ProjectileCame();
};

class Common_Skill_Remote4_Step_2 : public StagedFlightStep {
public:
    void OnUpdate() override;

private:
    // Hands over to the impact at the projectile's place, with the unit hit or none.
    void PlayNext();
};

class Common_Skill_Remote4_Step_3 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    float mCompleteTime = 0;
    // Where the projectile stopped; handed in by it.
    Vector3 mPos;
    // The unit it hit, or the zero id.
    ObjID mTarget;
    int mRangeIndex = 0;
    List<float> mSendTime;

private:
    void PlayEffect();
};

class Common_Skill_Remote5_Step_1 : public Common_Skill_Remote4_Step_1 {
protected:
    void PlayAction() override;
    void PlayNext() override;
};

class Common_Skill_Remote5_Step_2 : public StagedFlightStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    List<float> mSendTime;
    int mRangeIndex = 0;
};

}  // namespace kage
