// The small time-based animations of the floating numbers, each changing one property of one number (its scale, its
// group alpha or its screen position), and the two that keep a stacking group of numbers apart on screen. They are
// plain objects, recycled per kind by the plate manager; cached ones keep their durations and start and end values.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"

namespace kage {

class CanvasGroup;
class HUDImageNumber;
class RectTransform;
class SceneTransform;

enum class HUDAnimType : int32_t { NONE, SCALE, MOVE, ROLE_INFO_MOVE, ALPHA, PIN, SEQFLOAT };

class HUDAnimBase {
public:
    explicit HUDAnimBase(HUDAnimType type = HUDAnimType::NONE) : mType(type) {}
    virtual ~HUDAnimBase() = default;

    // Takes the world position of `worldPos` now; the animation does not follow the transform afterwards.
    virtual void Init(Ref<RectTransform> rect, Ref<SceneTransform> worldPos, Ref<CanvasGroup> group, HUDAnimType type,
                      Ref<HUDImageNumber> owner);
    // Forgets the number and the progress; the kind and the durations, start and end values stay.
    virtual void UnInit();
    virtual void Start();
    virtual void Stop();
    virtual void Reset();
    virtual void OnUpdate();
    virtual void ForceOffsetPos(Vector3 pos);

    PROPERTY HUDAnimType Type() const { return mType; }
    // Seconds of game time before the animation changes anything.
    PROPERTY float Delay() const { return mDelay; }
    void SetDelay(float delay) { mDelay = delay; }
    PROPERTY bool Running() const { return mRunning; }

    // The spawn point projected by the main camera; the screen origin without one.
    Vector2 WorldToSceenPos() const;
    // The world point of the number root's plane under a screen point.
    Vector3 ScreenToWorldPos(Vector2 screenPos) const;
    Vector3 GetWorldPos() const;

    Ref<RectTransform> mRect;
    Vector3 mWorldPos;
    Ref<CanvasGroup> mCanvasGroup;
    float mTempTime = 0;
    float mAdder = 0;
    bool mRunning = false;
    // Pixels.
    Vector3 screenoffset;
    Vector3 userOffset;
    float mDelay = 0;
    HUDAnimType mType = HUDAnimType::NONE;
    float mDurationTime = 0;
    Ref<HUDImageNumber> mOwner;
    Vector3 mOriginoreWorldPos;

protected:
    // Converts a screen point to the number root and sets it as the number's anchored position.
    Vector2 PlaceNumber(Vector2 screen);
};

class ScaleAnim : public HUDAnimBase {
public:
    ScaleAnim() : HUDAnimBase(HUDAnimType::SCALE) {}
    void UnInit() override;
    void Start() override;
    void Stop() override;
    void OnUpdate() override;

    float mStartSize = 1;
    float mEndSize = 1;
    float scaleSpeed = 1;
    // Seconds.
    float scaleTime = 1;
    float mSubstruct = 0;
    float mChangeSize = 0;
    Vector3 mSacle = Vector3::One();
};

// Moves the number along screen-space legs from wherever its spawn point projects to now.
class MoveAnim : public HUDAnimBase {
public:
    MoveAnim() : HUDAnimBase(HUDAnimType::MOVE) {}
    void UnInit() override;
    void Start() override;
    void OnUpdate() override;
    void ForceOffsetPos(Vector3 pos) override;
    // Starts the next leg; false when no point is left.
    bool NextPos();

    Vector2 startPos;
    Vector2 endPos;
    List<Vector2> ptList;
    float moveTime = 1;
    // Pixels per second.
    float moveSpeed = 1;
    float mSubstruct = 0;
    Vector3 adder;
    int ptCount = 0;
    float eachMoveTime = 0;
    Vector2 outPos;

protected:
    explicit MoveAnim(HUDAnimType type) : HUDAnimBase(type) {}
    void BeginPath(Vector2 from);
    void Advance(float delta);
    virtual Vector2 Projection() const { return WorldToSceenPos(); }
    void PlaceWithOffsets();
};

// Like MoveAnim, but from the spawn point as first taken, and for endTimeDelay seconds whatever its duration.
class RoleInfoMoveAnim : public MoveAnim {
public:
    RoleInfoMoveAnim() : MoveAnim(HUDAnimType::ROLE_INFO_MOVE) {}
    void UnInit() override;
    void Start() override;
    void OnUpdate() override;
    void ForceOffsetPos(Vector3 pos) override;

    float endTimeDelay = 5;
    // Game time.
    double endTime = 0;

protected:
    Vector2 Projection() const override;
};

class AlphaAnim : public HUDAnimBase {
public:
    AlphaAnim() : HUDAnimBase(HUDAnimType::ALPHA) {}
    void UnInit() override;
    void Start() override;
    void OnUpdate() override;

    float alphaSpeed = 1;
    float alphaTime = 1;
    float startAlpha = 1;
    float endAlpha = 1;
    float mSubStruct = 0;
    float mSubSize = 0;
};

// Keeps the number over its spawn point for moveTime seconds, or with 0 for as long as the number runs.
class PinAnim : public HUDAnimBase {
public:
    PinAnim() : HUDAnimBase(HUDAnimType::PIN) {}
    void UnInit() override;
    void Start() override;
    void OnUpdate() override;

    Vector2 outPos;
    float moveTime = 0;
};

// One group of numbers for the whole screen: each number stays relative to its own unit, and older numbers are pushed
// away from the newest by whole number heights.
class StackingAnim : public HUDAnimBase {
public:
    static constexpr int MaxAdderNum = 5;
    void UnInit() override;
    void Start() override;
    void OnUpdate() override;
    void AddImageNumber(Ref<HUDImageNumber> image);
    // Leaves the number's offsets as they are.
    void RemoveImageNumber(Ref<HUDImageNumber> image) { mImageNums.Remove(image); }
    void Clear();
    PROPERTY int Count() const { return mImageNums.Count(); }

    // Oldest first.
    List<Ref<HUDImageNumber>> mImageNums;

protected:
    // 1 pushes older numbers up, -1 down.
    explicit StackingAnim(float direction) : mDirection(direction) {}

private:
    void Restack();

    float mDirection;
};

// The local player's damage numbers, pushed up.
class QueueMoveAnim : public StackingAnim {
public:
    QueueMoveAnim() : StackingAnim(1) {}
};

// The healing and mana numbers of every unit, pushed down.
class QueueAdderAnim : public StackingAnim {
public:
    QueueAdderAnim() : StackingAnim(-1) {}
};

}  // namespace kage
