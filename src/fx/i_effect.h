// The server's line effects: links that the server draws between a sending and a receiving unit. EffectManager
// creates them, ticks them once a frame and ends each once; scripts may drive them the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/ref.h"
#include "base/shared.h"
#include "net/transport/obj_id.h"

namespace kage {

class Any;
class IUnitObject;
class SceneObject;
class SceneTransform;

class IEffect : public Tracked, public std::enable_shared_from_this<IEffect> {
public:
    virtual ~IEffect() = default;

    // "LINE_EFFECT", "LINE_EFFECT1", "LINE_EFFECT2", "LINE_EFFECT3", and "LINE_EFFECT4", which the server sends for
    // a one-beam link; any other text, in any other case, makes none.
    static Shared<IEffect> CreateEffect(std::string_view type, int64_t effectId, int64_t effectId2);

    virtual void OnInit() {}
    virtual void OnStateChange() {}
    virtual void OnUpdate();
    // Gives the effect's instances back to the pool; only its first call does anything.
    virtual void OnDestroy();

    // Whether OnDestroy has run: the effect list then leaves it out.
    NO_SCRIPT bool IsEnded() const { return mEnded; }

    ObjID SenderIdent;
    ObjID ReceiverIdent;
    // Found from the idents on first need.
    Ref<IUnitObject> Sender;
    Ref<IUnitObject> Receiver;
    // The row whose template is drawn, and for the chain flash the hit effect on the receiver (0 for none).
    int64_t EffectID = 0;
    int64_t EffectID2 = 0;
    // Seconds since it started.
    float mTime = 0;

protected:
    // Has the effect manager remove and end this effect.
    void RemoveSelf();
    // The template path of EffectID in the local player's effect quality, or empty with the row missing (logged).
    std::string TemplatePath() const;
    // Takes the pooled instance of `path` to the scene root, or none when the pool has none.
    static Ref<SceneObject> TakePooled(std::string_view path);
    // Gives an instance back and forgets it.
    static void GiveBack(Ref<SceneObject>& instance);
    // The point at `path` under the unit's model: a plain name is a direct child.
    static Ref<SceneTransform> FindPoint(const Ref<IUnitObject>& unit, std::string_view path);
    // The unit, found by its ident when it is not known yet.
    static Ref<IUnitObject> Resolve(Ref<IUnitObject>& unit, ObjID ident);

private:
    bool mEnded = false;
};

// Four beams from the sender's hands to four points of the receiver; LineEffect3 takes its points from a biped.
class LineEffect : public IEffect {
public:
    void OnInit() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Takes or loads the instance of line `index`, 1 to 4.
    void PlayEffect(int index);
    // Looks up whichever unit points are still missing.
    void SetIUnit();
    // The completion of a line's template load; `userObject` is the list (path, line index).
    void LoadEffectComplete(const Any& asset, const Any& userObject);

    Ref<SceneTransform> mSenderTransLHand, mSenderTransRHand;
    Ref<SceneTransform> mReceiverTransL1, mReceiverTransL2, mReceiverTransR1, mReceiverTransR2;
    Ref<SceneObject> mEffect1, mEffect2, mEffect3, mEffect4;
    Ref<SceneTransform> mStart1, mStart2, mStart3, mStart4;
    Ref<SceneTransform> mEnd1, mEnd2, mEnd3, mEnd4;

protected:
    // The receiver's four points, in the order L1, L2, R1, R2.
    virtual const std::string_view* ReceiverPoints() const;

private:
    void Place(int index);
};

class LineEffect3 : public LineEffect {
protected:
    const std::string_view* ReceiverPoints() const override;
};

// One beam between the two units' upper spines.
class LineEffect1 : public IEffect {
public:
    void OnInit() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayEffect();
    void SetIUnit();
    // The completion of the beam's template load; `userObject` is its path.
    void LoadEffectComplete(const Any& asset, const Any& userObject);

    Ref<SceneTransform> mSenderTrans, mReceiverTrans;
    Ref<SceneObject> mEffect1;
    Ref<SceneTransform> mStart1, mEnd1;
};

// A flash that flies from the sender to the receiver in twelve frames, waits, plays the hit effect on the receiver
// and ends itself.
class LineEffect2 : public IEffect {
public:
    void OnInit() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayEffect();
    // Asks to be removed when either unit is missing.
    void SetIUnit();
    // The completion of the flash's template load; `userObject` is its path.
    void LoadEffectComplete(const Any& asset, const Any& userObject);

    Ref<SceneObject> mEffect1;
    float mDistance = 2;
    // Per frame, not per second.
    float mSpeed = 2;
    int mStayFrame = 18;
    int mIndex = 0;
};

}  // namespace kage
