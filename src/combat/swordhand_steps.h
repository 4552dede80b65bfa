// The sword chain: the throw, which waits for the caster's animation to raise its extend key; the flying sword,
// which follows a curved path twelve units ahead and stops at the first unit its hit shape finds; the impact, whose
// hit schedule turns the units it finds towards it; and a second impact that scripts start, which ends in an impact
// at its own point. It is presentation only and sends nothing to the server.
//
// Two families play it: the swordhand steps, which the runner starts for a skill row of that type, and the hero's
// skill-two steps, which scripts start. One implementation serves both; each family's table says where they differ.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "combat/point_hits_step.h"
#include "combat/ruled_step.h"
#include "combat/skill_component.h"
#include "combat/skill_step.h"
#include "combat/step_helpers.h"
#include "combat/step_text.h"

namespace kage {

class SceneObject;
class SceneTransform;
class Tween;

// Where the two families of the sword chain differ.
struct NO_SCRIPT SwordChainRules {
    // The throw and the impact end also when the caster has lost its animator.
    bool endsWithoutAnimator = false;
    // The flight after the throw, and the impact after the flight: the family's own classes, from the free lists.
    Shared<ISkillStep> (*takeFlight)() = nullptr;
    Shared<ISkillStep> (*takeImpact)() = nullptr;
    // The impact after the second impact; one family makes it anew.
    Shared<ISkillStep> (*impactAfterSecond)() = nullptr;
};

// The extend key that the throw waits for.
inline constexpr std::string_view kSwordThrowKey = "Pallumo_Skill2_1";
// How far ahead of the caster the sword flies, and the path's random swing about its middle.
inline constexpr float kSwordReach = 12;
inline constexpr float kSwordSwing = 2;
// The node of the sword template that spins while it flies.
inline constexpr std::string_view kSwordSpinNode = "High/GameObject";

// Step 1: the throw. The enemy pause is up from its start until the flight starts.
class SwordThrowStep : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayAction();
    void PlayEffect();
    void AddExtendCallBack();
    void RemoveExtendCallBack();
    // The caster's animation raised the key: the flight starts once; the throw runs on to its own end.
    void ExtendCallBack();

    float mCompleteTime = 0;
    float mShakeTime = 0;
    int mShakeId = 0;
    bool mShakePlayed = false;

protected:
    virtual const SwordChainRules& Rules() const = 0;

private:
    SkillComponent::ExptendCallBack mRegistered;
    bool mPauseRaised = false;
};

// Step 2: the flying sword. While it flies the path tween also calls OnUpdate, so its clock, spin and hit check run
// twice a frame.
class SwordFlightStep : public ISkillStep {
public:
    SwordFlightStep();
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayEffect();
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> o, bool pooled);
    // Sends the sword from the caster to twelve units ahead of it.
    void PlayChannel();
    // The path has been flown without a hit.
    void OnComplete();

    PROPERTY Shared<Tween> Tweener() const { return mTweener; }
    void SetTweener(Shared<Tween> tween) { mTweener = std::move(tween); }

    Ref<SceneObject> mEffect;
    Vector3 mEndPos;
    float mChannelTime = 0;
    int mRangeId = 0;
    // Degrees the sword's spinning node turns at each update.
    float mTranslate = kSpin;

protected:
    static constexpr float kSpin = -0.2f;
    virtual const SwordChainRules& Rules() const = 0;

private:
    Ref<SceneTransform> SpinNode() const;
    // Hands over to the impact at `point` unless done already, then ends.
    void Land(Vector3 point);
    void KillTween();

    Shared<Tween> mTweener;
    HeldEffect mHeld;
};

// Step 3: the impact at mPos, with its hit schedule.
// mPos is the impact point, set by whoever starts the step before its start.
class SwordImpactStep : public PointHitsStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void PlayEffect();

protected:
    virtual const SwordChainRules& Rules() const = 0;
    // The start that both impacts share, up to their effects.
    void StartImpact(Ref<IUnitObject> sender, int64_t skillId, int step);
};

// Step 4: an impact of scripts' making, whose effect carries its own ten-second life; at its end an impact follows
// at its point, reading the step row before its own.
class SwordSecondImpactStep : public SwordImpactStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayEffect() override;
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> o, bool pooled);

    Ref<SceneObject> mEffect;

private:
    HeldEffect mHeld;
};

// The swordhand family: started by the runner, every step from the free lists.
extern const SwordChainRules kSwordhandRules;

class Pallumo_Swordhand_Step_1 : public RuledStep<SwordThrowStep, kSwordhandRules> {};
class Pallumo_Swordhand_Step_2 : public RuledStep<SwordFlightStep, kSwordhandRules> {};
class Pallumo_Swordhand_Step_3 : public RuledStep<SwordImpactStep, kSwordhandRules> {};
class Pallumo_Swordhand_Step_4 : public RuledStep<SwordSecondImpactStep, kSwordhandRules> {};

}  // namespace kage
