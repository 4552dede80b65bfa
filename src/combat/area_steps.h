// The area steps: the caster's action, the step's effects on the caster, at an aimed point, on listed units or at
// listed positions, and for the local player one hit report at each send time, whose area the server resolves. Each
// ends at its execute time. Common_Skill_AOE1 is also the step of every skill row that names no other type.
//
// The dynamic, multi-range and multi-direction steps keep the same timing; the last two test their shapes on the
// client at each send time and report only when an enemy stands inside one.
#pragma once

#include <cstdint>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "combat/skill_step.h"
#include "net/transport/obj_id.h"

namespace kage {

class ISkillEffect;
class SceneObject;

// An instance that a step holds, and the use of it that the step holds: a HeldEffect whose instance has its
// automatic return off while it is held.
struct NO_SCRIPT KeptEffect {
    Ref<SceneObject> object;
    UseRef<ISkillEffect> use;

    // Holds `instance` in place of what was held, which goes back to the pool.
    void Keep(const Ref<SceneObject>& instance);
    // Gives the held instance back to the pool unless it has gone back by itself meanwhile.
    void GiveBack();
    // An instance that arrives after its step's use has ended: back to the pool at once.
    static void GiveBackLate(const Ref<SceneObject>& instance);
};

class Common_Skill_AOE1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void PlayEffect();
    virtual void PlayEffect1();
    virtual void PlayEffect2();

    void PlayAction();
    // Plays the slot's effect for the caster's buff layer in place of the slot's own; false when none applies.
    bool CheckBuffLayerEffect(int index);
    void PlayerEffectById(int effectId);
    NO_SCRIPT void LoadBandEffectComplete(Ref<SceneObject> object);
    NO_SCRIPT void LoadUnBandEffectComplete(Ref<SceneObject> object);

    // Step time in seconds at which the step ends.
    float mCompleteTime = 0;
    // Step times of the hit reports, in table order.
    List<float> mSendTime;
    // How far ahead of the caster the area lies.
    float mForward = 0;
    // The area centre, fixed at the start.
    Vector3 mPos;
    List<std::string> mParamsList;
    // The next send time, and the hurt index of its hit-stop.
    int mRangeIndex = 0;
    Ref<SceneObject> mUnBandEffect;
    Ref<SceneObject> mBandEffect;
    bool mUnBand = false;

protected:
    enum class Rows { None, StepOnly, Both };
    // The start that every area step shares; says which rows it found.
    Rows InitArea(Ref<IUnitObject> sender, int64_t skillId, int step);
    // The list kinds end with a dead caster.
    virtual bool EndsWithDeadCaster() const { return false; }
    // A kind's own work each frame, after the base tick and before the reports.
    virtual void UpdateKind() {}

    KeptEffect mUnBandKept;
    KeptEffect mBandKept;
};

class Common_Skill_TargetAOE1 : public Common_Skill_AOE1 {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnDestroy() override;
    void PlayEffect() override;
    void PlayEffect1() override;

    // The aimed point, handed in by the runner; its height becomes the ground's at the start.
    Vector3 mTargetPos;
    Ref<SceneObject> mEffect;
    Ref<SceneObject> mEffect1;

private:
    KeptEffect mEffectKept;
    KeptEffect mEffect1Kept;
};

class Common_Skill_MutiTargetAOE1 : public Common_Skill_AOE1 {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnDestroy() override;
    void PlayEffect() override;

    // The units to play on, handed in by the runner; the step's own copy.
    List<ObjID> mTargetIDs;

protected:
    bool EndsWithDeadCaster() const override { return true; }
};

class Common_Skill_MutiPositionAOE : public Common_Skill_AOE1 {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnDestroy() override;
    void PlayEffect() override;

    // The points to play at, handed in by the runner; the step's own copy.
    List<Vector3> mPositions;

protected:
    bool EndsWithDeadCaster() const override { return true; }
};

// Effects launched from the caster fly to each position; once the flight time has passed an impact plays at each.
class Common_Skill_MutiPositionFlyAOE : public Common_Skill_AOE1 {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnDestroy() override;
    void PlayEffect() override;
    void PlayEffect1() override;
    void PlayEffect2() override;
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> object);
    void Fly();

    List<Vector3> mPositions;
    // The flying instances in load order.
    List<Ref<SceneObject>> mEffects;
    // The step length a frame of each flying instance, by position; 0 where none has come.
    List<float> mSpeeds;
    // Seconds of flight.
    float mFlyTime = 0;
    float mFlyTimeIndex = 0;
    // Seconds before the launch.
    float mDelayTime = 0;
    bool mEffect1Played = false;
    bool mEffect2Played = false;

protected:
    bool EndsWithDeadCaster() const override { return true; }
    void UpdateKind() override;

private:
    // The effect id of a slot for the caster's skill genre.
    int GenreEffect(int slot) const;

    // The uses of mEffects, so that an instance that went back by itself is no longer moved.
    List<UseRef<ISkillEffect>> mEffectUses;
    bool mPlaying = false;
};

// The main effect rides on a player caster for its first tenth of a second; a report at every send time.
class Common_Skill_DyanmicAOE : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void PlayEffect();
    virtual void PlayEffect1();

    void PlayAction();
    // Empty; scripts may give it a body.
    void GetSkillPassive(int64_t /*skillId*/) {}
    // Appends the follow-up skills of `skillId` to `skills`, stopping before a skill met already.
    static void GetPassiveSkill(int64_t skillId, List<int64_t>& skills);
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> object);

    float mCompleteTime = 0;
    List<float> mSendTime;
    float mForward = 0;
    Vector3 mPos;
    int mRangeIndex = 0;
    Ref<SceneObject> mEffect;
    bool mUnBand = false;
    int mEffectId = 0;

private:
    UseRef<ISkillEffect> mEffectUse;
};

// Several hit shapes tested at the area centre at each send time; a report only when one holds an enemy.
class Common_Skill_MutiAOE : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void PlayEffect();

    void PlayAction();
    void CheckAllTargets();
    void CheckMutiTarget(int rangeId);

    float mCompleteTime = 0;
    List<float> mSendTime;
    float mForward = 0;
    Vector3 mPos;
    List<std::string> mRangeId;
    int mSendIndex = 0;
    // The enemies of the current send time, each once.
    List<Ref<IUnitObject>> mMutiTargets;
};

// One hit shape tested in several directions around the caster at each send time, with one effect per direction.
class Common_Skill_MutiDirection : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;
    virtual void PlayEffect();

    void PlayAction();
    void CheckAllTargets();
    // Only rectangles and sectors find anyone.
    void CheckAngleTarget(float angle);

    float mCompleteTime = 0;
    List<float> mSendTime;
    float mForward = 0;
    int mRangeId = 0;
    int mSendIndex = 0;
    // Degrees from the caster's facing, comma-separated, from the skill row.
    std::string mSubType;
    List<Ref<IUnitObject>> mMutiTargets;

private:
    // The query's own list, so that no other holder's result is overwritten.
    List<Ref<IUnitObject>> mFound;
};

}  // namespace kage
