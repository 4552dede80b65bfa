// The component on every effect instance while it plays: it times the instance's life, makes it follow a transform,
// gives it back to the object pool, ends a warning whose caster has gone, and keeps the count of live skill effects on
// which the effect budget rests.
#pragma once

#include "base/list.h"
#include "common/interfaces/i_skill_effect_count.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"

namespace kage {

class Any;
class IUnitObject;
class ParticleSystem;

// A pool hit begins a new use (PooledUse): what an earlier use armed on the instance is dead by then.
class ISkillEffect : public Component, public PooledUse, public ISkillEffectCount {
public:
    // How many live skill effects count against the scene's budget. The pool sets it to 0 at every scene switch.
    static inline int CurrentEffectIndex = 0;
    // One that is on no object is installed for good (skill_effect.cpp).
    using Interface = ISkillEffectCount;
    NO_SCRIPT void ResetLiveCount() override { CurrentEffectIndex = 0; }

    // A skill effect takes part in the count; write it before IsEmptyEffect.
    PROPERTY bool IsSkill() const { return mIsSkill; }
    void SetIsSkill(bool isSkill) { mIsSkill = isSkill; }
    // The empty placeholder, never counted. Writing false on a skill effect counts it, once per use.
    PROPERTY bool IsEmptyEffect() const { return mIsEmptyEffect; }
    void SetIsEmptyEffect(bool isEmptyEffect);
    // The lifetime in seconds from the last start.
    PROPERTY float DestroyTime() const { return mDestroyTime; }
    void SetDestroyTime(float seconds) { mDestroyTime = seconds; }
    // The transform it follows: its position with BandP, its rotation with BandR. Deactivating that transform's
    // object gives the instance back, whatever AutoPool says; destroying it only stops the following.
    PROPERTY Ref<SceneTransform> BandTransform() const { return mBandTransform; }
    void SetBandTransform(Ref<SceneTransform> t) { mBandTransform = t; }
    PROPERTY bool BandP() const { return mBandP; }
    void SetBandP(bool follow) { mBandP = follow; }
    PROPERTY bool BandR() const { return mBandR; }
    void SetBandR(bool follow) { mBandR = follow; }
    // A skill warning: it goes as soon as its sender is gone or dead. Write it before Sender.
    PROPERTY bool Warning() const { return mWarning; }
    void SetWarning(bool warning) { mWarning = warning; }
    // Off while an owner gives the instance back itself at the end of its life.
    PROPERTY bool AutoPool() const { return mAutoPool; }
    void SetAutoPool(bool autoPool) { mAutoPool = autoPool; }
    // The unit that caused it. A flying player recolours it; an NPC's warning listens for the cast's cancel.
    PROPERTY Ref<IUnitObject> Sender() const { return mSender; }
    void SetSender(Ref<IUnitObject> sender);

    // Prepares a pooled instance for a new start: time, binding, sender and skill flag, and the warning and auto-pool
    // flags of an earlier use.
    void ResetTime();
    // Scales the instance and the start values of its active particle systems; ResumeScale undoes the particles.
    void SetScale(float scale);

    // Seconds since the last start.
    NO_SCRIPT float Elapsed() const { return mIndex; }
    NO_SCRIPT bool IsCounted() const { return mCounted; }

private:
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void ResumeScale();
    void OnSkillCancel(const Any& obj);
    // Each returns true once it has given the instance back.
    bool PoolWarning();
    bool PoolEffect();
    void GiveBack();
    void ListenForCancel(bool listen);
    void Uncount();

    bool mIsSkill = false;
    bool mIsEmptyEffect = false;
    float mDestroyTime = 0;
    Ref<SceneTransform> mBandTransform;
    bool mBandP = false;
    bool mBandR = false;
    bool mWarning = false;
    List<Ref<ParticleSystem>> psArr;
    bool mScaled = false;
    bool mAutoPool = true;
    Ref<IUnitObject> mSender;
    float mIndex = 0;
    // Whether it is in CurrentEffectIndex now, so that it leaves the count exactly once.
    bool mCounted = false;
    bool mListening = false;
};

}  // namespace kage
