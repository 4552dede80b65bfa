// The three-step hero chains that follow the caster's animator: a wind-up that plays the opening action and effects
// at bones of the caster and waits for the charge state; a charge that waits for the strike state or, for the local
// player's own cast, for an enemy in its hit shape, and then stops the skill movement and tells the server (203); and
// a strike that reports its hits at the send times (202) and turns the units its hit entries find. Other units' casts
// only show. The avatar, gyrocore and DY gyrocore chains are these steps, each with its own table of rules.
//
// The chains carry effect instances from step to step (a ball, a clone, the charge's own effect). Every instance has
// a ten-second lifetime of its own, so a step gives one back only while it is still the use the step took.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "combat/skill_step.h"
#include "combat/step_text.h"

namespace kage {

class ISkillEffect;
class SceneObject;

// Where the chains differ.
struct NO_SCRIPT HeroChainRules {
    // The caster's animator states that start the charge and the strike.
    std::string_view chargeState;
    std::string_view strikeState;
    // The effect path has the quality folder only for rows marked as skill effects.
    bool qualityForSkillRowsOnly = false;
    // Every step ends, giving back what it holds, when the caster's model object is swapped.
    bool watchModel = false;
    // The wind-up keeps its first effect as the clone, which the charge holds and gives back as it ends.
    bool keepClone = false;
    // The wind-up plays its second effect as the ball, which goes along to the strike.
    bool keepBall = false;
    // The wind-up lowers the enemy pause as the charge starts.
    bool lowersEnemyPause = false;
    // The charge's effect is placed at its bone and goes along to the strike; otherwise it plays on the caster.
    bool chargeEffectAtBone = false;
    // The local player's charge that finds an enemy reports a hit (202) with a hit-stop of its own.
    bool reportOnTarget = false;
    // The clone plays its strike animation as the strike is forced.
    bool cloneStrikeAnimation = false;
    // On the strike state the sync goes out only when the local player has a skill component.
    bool stateSyncNeedsSkillComponent = false;
    // The strike plays its effect on the caster as it starts.
    bool strikeEffect = false;
    // An empty send-time text gives no report (and a logged error on the local player's cast); otherwise it is one
    // report time of 0.
    bool emptySendTimeIsNone = false;
    // The strike ends when the caster is back in idle.
    bool strikeEndsInIdle = false;
    // The chain's own classes of the charge and the strike, from the runner's free lists.
    Shared<ISkillStep> (*takeCharge)() = nullptr;
    Shared<ISkillStep> (*takeStrike)() = nullptr;
};

// The clone's child that plays the strike animation, and the state it plays.
inline constexpr std::string_view kCloneAnimatorPath = "3a/avatar1";
inline constexpr std::string_view kCloneStrikeState = "Skill_2_3_avatar";
// Seconds into the strike after which it gives back the ball and the charge's effect, and a clone set from outside.
inline constexpr float kCarriedEffectSeconds = 0.8f;
inline constexpr float kCloneSeconds = 2.2f;

class HeroChainStep : public ISkillStep {
public:
    NO_SCRIPT virtual const HeroChainRules& Rules() const = 0;
    // Whether the step waits for the caster's animation; a newer cast of the same chain by the same caster ends it.
    NO_SCRIPT virtual bool Waits() const { return false; }
    // Gives back the instances the step holds, then ends it.
    NO_SCRIPT void EndGivingBack();

protected:
    // Gives back every instance the step holds.
    virtual void GiveBackHeld() {}
    // The caster can no longer play the chain: no animator, or (for a chain that watches it) another model.
    bool CasterLost() const;
    // Ends the waiting steps of this chain that the caster's earlier casts left behind.
    void EndEarlierCasts();

    std::string mSenderModelName;
};

// Step 1: the opening action and effects; the charge starts once the caster is in the charge state. It also ends
// when the caster, having left idle, is back there without reaching it (an interrupted cast).
class HeroWindUpStep : public HeroChainStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;
    NO_SCRIPT bool Waits() const override { return true; }

    void PlayAction();
    // Plays the effect at its bone; the ball and the clone are kept.
    void PlayEffect(int effectId, bool isBall);
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> o, bool isBall);

    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;
    // The ball.
    Ref<SceneObject> mEffect;
    // The clone.
    Ref<SceneObject> mEffect1;

protected:
    void GiveBackHeld() override;

private:
    void HandOver();

    UseRef<ISkillEffect> mEffectUse;
    UseRef<ISkillEffect> mEffect1Use;
    bool mLeftIdle = false;
};

// Step 2: waits for the strike state, an enemy in the hit shape of the local player's cast, or the server's state
// change.
class HeroChargeStep : public HeroChainStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    // Forces the strike and hands over; nothing is sent.
    void OnStateChange() override;
    void OnUpdate() override;
    void OnDestroy() override;
    NO_SCRIPT bool Waits() const override { return true; }

    void PlayEffect(int effectId);
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> o);

    // The hit shape tested around the caster.
    int mRangeId = 0;
    // The clone and the ball from the wind-up; the clone goes back to the pool as this step ends.
    Ref<SceneObject> mClone;
    Ref<SceneObject> mEffect;
    // This step's own effect, placed at its bone.
    Ref<SceneObject> mEffect1;

    // Takes the wind-up's instances.
    NO_SCRIPT void Carry(const Ref<SceneObject>& ball, const UseRef<ISkillEffect>& ballUse,
                         const Ref<SceneObject>& clone, const UseRef<ISkillEffect>& cloneUse);

protected:
    void GiveBackHeld() override;

private:
    void ForceStrike();
    void HandOver();

    UseRef<ISkillEffect> mCloneUse;
    UseRef<ISkillEffect> mEffectUse;
    UseRef<ISkillEffect> mEffect1Use;
};

// Step 3: hit reports at the send times and the hit schedule, until its execute time.
class HeroStrikeStep : public HeroChainStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Plays the step row's effect on the caster.
    void PlayEffect();
    // One hit entry: the units in the hit shape around the caster that can fight turn to face its line.
    void Hurt(int step, int damage, int rangeId, int effectId);

    // The caster's position at the start; the hits search around where the caster stands now.
    Vector3 mPos;
    float mCompleteTime = 0;
    List<float> mSendTime;
    int mRangeIndex = 0;
    List<std::string> mParamsList;
    std::string mCurrentParam;
    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;
    // The ball and the charge's effect, back to the pool after kCarriedEffectSeconds.
    Ref<SceneObject> mEffect;
    Ref<SceneObject> mEffect1;
    bool mEffectDestroyed = false;
    // A clone that scripts hand in, back to the pool after kCloneSeconds.
    Ref<SceneObject> mClone;
    bool mCloneDestroyed = false;

    NO_SCRIPT void Carry(const Ref<SceneObject>& ball, const UseRef<ISkillEffect>& ballUse, const Ref<SceneObject>& own,
                         const UseRef<ISkillEffect>& ownUse);

protected:
    void GiveBackHeld() override;

private:
    UseRef<ISkillEffect> mEffectUse;
    UseRef<ISkillEffect> mEffect1Use;
    UseRef<ISkillEffect> mCloneUse;
};

}  // namespace kage
