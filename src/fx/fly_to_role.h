// Flies a dropped item to a unit, usually the local player: after a short random wait it shoots up towards one top
// corner of the screen (the corners alternate from item to item), then homes in on the unit, speeding up all the way.
// On arrival it ends the item, back to the drop cache or destroyed, and plays the pick-up effect on the unit. Times are
// game time; speeds are world units a second.
#pragma once

#include "base/any.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"
#include "unit/registry/i_recyclable.h"

namespace kage {

class ItemPickUp;

class FlyToRole : public Component, public IRecyclable {
public:
    static constexpr int kPickUpSound = 90400091;

    // Shared by every flying item. Which corner the next launch aims at: 0 the left one, else the right one.
    static inline int split = 0;
    // Seconds of waiting summed over all items since the last pick-up sound; the next may sound at 1.
    static inline float time_sound = 1;

    float moveSpeed = 0;
    Ref<SceneTransform> self;
    Ref<SceneTransform> target;
    // Added to both aim points.
    Vector3 mOffset{0, 0, 0};
    bool bRun = false;
    float acceleration = 5;
    // Ends the item on arrival.
    bool bDestroyObject = false;
    // 1 to the corner, 2 to the unit, 3 arrived.
    int mStep = 0;
    Vector3 targetPos{0, 0, 0};
    // The corner's horizontal viewport coordinate.
    float direct = 0;
    float delayTime = 1;
    // Game time of the launch.
    double mCurrentTime = 0;
    // Once in the item's life, even across reuses.
    bool mPlayedSound = false;
    bool mRecycle = false;
    // Added on every frame of movement, whatever its length.
    Vector3 randomV{0, 0, 0};
    Ref<ItemPickUp> mOwner;

    PROPERTY bool UseRecycle() const override { return mRecycle; }
    void SetUseRecycle(bool recycle) override { mRecycle = recycle; }
    void ReStart() override { DelayCall(); }
    void DelayCall() { OnDelayCall({}); }
    // The launch; the arguments are ignored.
    void OnDelayCall(List<Any> args);
    // Destroys the item's object when it ends on arrival; the arguments are ignored.
    void OnRelease(List<Any> args);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;

    // Towards `aim`; true once closer than the arrival distance.
    bool MoveTowards(Vector3 aim);
    void End();
    void Arrive();

    // The pick-up effect has played for this arrival.
    bool mArrivalShown = false;
};

}  // namespace kage
