// One dropped item on the ground: its name plate, its trail, and the report of its pick-up to the server, which goes
// out once whichever comes first: the flight into the local player, the end of the battle, a 10-second timer or the
// item's destruction. The drop cache reuses item objects, so the component counts its uses and whatever it arms
// dies with the use.
#pragma once

#include <string>

#include "base/any.h"
#include "base/delegate.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"
#include "unit/registry/i_recyclable.h"
#include "unit/registry/pick_up_data.h"

namespace kage {

class HUD;

class ItemPickUp : public Component, public IRecyclable, public PooledUse {
public:
    static constexpr int BDalayTip = 150;
    // Seconds after its start at which an item nobody came for is picked up.
    static constexpr float kAutoPickUpSeconds = 10;

    PROPERTY bool UseRecycle() const override { return mRecycle; }
    void SetUseRecycle(bool recycle) override { mRecycle = recycle; }
    // A reused object starts again: a new use, its meshes shown, its plate and timer back.
    void ReStart() override;
    // Runs the start-up steps again once they have run.
    void Reset();

    void AddHud();
    void RemoveHUD();
    void HideMesh();
    void ShowMesh();

    // The local player picks the item up, once, and its object goes back to the ground-item cache. The argument is
    // ignored.
    void OnBattleOver(const Any& obj);
    // Sends the pick-up message, once per drop. The picking unit is not used.
    void ItemPickup(const Any& unit);
    // Runs PickUp and puts the trail under the item. The picking unit is not used.
    void ItemPickupEnd(const Any& unit);

    bool inited = false;
    Shared<PickUpData> mPickUpData;
    // Set by scripts only.
    Action PickUp;
    int mTryTime = 0;
    bool mSendMsg = false;
    bool bPickup = false;
    Ref<HUD> mHud;
    // The object's instance id as text; names the timer.
    std::string thisID;
    // The model path it is cached under.
    std::string mItemPath;
    float mfItemPickupTime = 0;
    Ref<SceneObject> mTrailTemplate;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void StartUp();
    void StartTimer();
    void OnTimer(const List<Any>& args);
    void OnTrailLoaded(const Any& asset, const Any& use);
    void PutOnTrail();

    bool mRecycle = false;
    bool mListensForBattleOver = false;
    // The trail copy under the item and the quality it was made for.
    Ref<SceneObject> mTrail;
    int mTrailColor = -1;
};

}  // namespace kage
