// The jump-out of a dropped item, or of a drop unit, from where it starts to where it lands. An item then waits a
// moment and flies into the local player once the player comes within range; drop units only move. The drop cache
// reuses item objects, so the component counts its uses, and its tween and effect load die with the use.
#pragma once

#include "base/any.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/pooled_use.h"
#include "unit/registry/i_recyclable.h"
#include "unit/registry/pick_up_data.h"

namespace kage {

class FlyToRole;
class Tween;

class DropJumpOut : public Component, public IRecyclable, public PooledUse {
public:
    // Only Normal drops fly to the local player.
    enum class DorpNpcType : int { Normal = 0, P15V15Drop = 1, MarryItemDrop = 2 };

    static constexpr float kMinDelay = 0.1f;
    static constexpr float kJumpSeconds = 0.4f;
    static constexpr float kMarryJumpSeconds = 2;

    PROPERTY DorpNpcType DropType() const { return dropType; }
    void SetDropType(DorpNpcType type) { dropType = type; }

    // Starts the motion of an item towards where its drop lands; `pickRange` in metres, `delay` in seconds before
    // the range test begins.
    void SetData(Shared<PickUpData> data, float pickRange, float delay, bool autoRemove);
    // Starts the motion towards `pos`.
    void SetData(Vector3 pos, float pickRange, float delay, bool autoRemove);
    // The slower motion of a wedding gift.
    void SetMarryData(Vector3 pos, float pickRange, float delay, bool autoRemove);
    void Execute();
    void MarryExecute();
    void OnComplete();
    void OnLoadComplete(const Any& asset, const Any& userData);

    PROPERTY bool UseRecycle() const override { return mRecycle; }
    void SetUseRecycle(bool recycle) override { mRecycle = recycle; }
    void ReStart() override;

    Vector3 mPos{0, 0, 0};
    float mPickRange = 0;
    float mDelay = kMinDelay;
    float mAdder = 0;
    bool mAutoRemove = false;
    DorpNpcType dropType = DorpNpcType::Normal;
    Shared<PickUpData> mData;
    Ref<SceneObject> jumpOutEff;
    bool mRecycle = false;
    Ref<FlyToRole> mFlyToRole;
    Shared<Tween> mSeq;
    Ref<SceneTransform> mSelfTransform;
    // A target that replaces the local player for the range test; nothing sets it but scripts.
    Ref<SceneTransform> testTarget;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Start(Vector3 pos, float pickRange, float delay, bool autoRemove);
    void Jump(float seconds);
    void KillTween();
    void LoadEffect();
    void FlyTo(Ref<SceneTransform> target, bool setDestroyFlag);
    void Finish();

    // The quality the drop effect was loaded for; -1 before any.
    int mEffectColor = -1;
};

}  // namespace kage
