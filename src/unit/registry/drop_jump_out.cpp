/*
 * Carries a dropped object to its landing point with a tween, then measures the distance to the
 * local player each frame and hands the object to FlyToRole once it is near enough. The public
 * setters store the motion through Start and launch it through Jump; OnFrame waits out the delay,
 * and FlyTo and Finish end the run. The tween and the effect load call back through a UseRef, so a
 * reused object is not touched by its previous run. A recycled component is disabled at the end
 * and needs ReStart and then a setter for its next drop.
 */
#include "unit/registry/drop_jump_out.h"

#include <algorithm>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "fx/fly_to_role.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/player/role_object.h"
#include "unit/registry/item_pick_up.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr std::string_view kDropEffect = "E_Common_diaoluo_";

}  // namespace

void DropJumpOut::OnCreated() { mSelfTransform = Transform(); }

void DropJumpOut::OnFirstFrame() { LoadEffect(); }

// Null data leaves the current motion as it was. On a fresh component mEffectColor is still -1, so
// the first effect load is left to OnFirstFrame.
void DropJumpOut::SetData(Shared<PickUpData> data, float pickRange, float delay, bool autoRemove) {
    if (!data) return;
    mData = data;
    Start(data->dropItemEndPos, pickRange, delay, autoRemove);
    Execute();
    // A reused object keeps its effect only while the quality stays the same.
    if (mEffectColor >= 0) LoadEffect();
}

void DropJumpOut::SetData(Vector3 pos, float pickRange, float delay, bool autoRemove) {
    Start(pos, pickRange, delay, autoRemove);
    Execute();
}

void DropJumpOut::SetMarryData(Vector3 pos, float pickRange, float delay, bool autoRemove) {
    Start(pos, pickRange, delay, autoRemove);
    MarryExecute();
}

void DropJumpOut::Start(Vector3 pos, float pickRange, float delay, bool autoRemove) {
    mPos = pos;
    mPickRange = pickRange;
    mAdder = 0;
    mAutoRemove = autoRemove;
    // The delay runs from this call, not from the landing: with the floor of 0.1 s and a jump of
    // 0.4 s, the range test can begin in mid-air.
    mDelay = std::max(delay, kMinDelay);
}

void DropJumpOut::Execute() { Jump(kJumpSeconds); }

void DropJumpOut::MarryExecute() { Jump(kMarryJumpSeconds); }

void DropJumpOut::Jump(float seconds) {
    KillTween();
    if (!mSelfTransform) mSelfTransform = Transform();
    const UseRef<DropJumpOut> use(this);
    mSeq = Tweens::Move(mSelfTransform, mPos, seconds)->WithEase(Ease::OutQuad)->OnComplete([use] {
        if (use) use->OnComplete();
    });
}

void DropJumpOut::OnComplete() { KillTween(); }

void DropJumpOut::KillTween() {
    if (mSeq) mSeq->Kill();
    mSeq = nullptr;
}

void DropJumpOut::LoadEffect() {
    if (!mData || mData->ColorLevel == mEffectColor) return;
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    if (jumpOutEff) SceneObject::Destroy(jumpOutEff);
    jumpOutEff = nullptr;
    // Noted when the load is asked for, not when it arrives, so a second call for the same quality
    // in the meantime asks for nothing.
    mEffectColor = mData->ColorLevel;
    const std::string path =
        ResourcesDefine::GetCommonEffectPath() + std::string(kDropEffect) + std::to_string(mData->ColorLevel);
    const UseRef<DropJumpOut> use(this);
    resources->LoadAsset(
        path,
        [use](const Any& asset, const Any& user) {
            if (use) use->OnLoadComplete(asset, user);
        },
        {}, IResExtend::Prefab, true, false);
}

void DropJumpOut::OnLoadComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> loaded = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    if (!loaded || !Transform()) return;
    if (jumpOutEff) SceneObject::Destroy(jumpOutEff);
    jumpOutEff = SceneObject::Instantiate(loaded, Transform());
    jumpOutEff->SetActive(true);
    jumpOutEff->Transform()->SetLocalScale({1, 1, 1});
    jumpOutEff->Transform()->SetPosition(Transform()->Position());
}

void DropJumpOut::OnFrame() {
    mAdder += Time::Delta();
    if (mAdder < mDelay) return;
    if (testTarget) {
        if (Vector3::Distance(testTarget->Position(), Transform()->Position()) >= mPickRange) return;
        KillTween();
        FlyTo(testTarget, false);
        Finish();
        return;
    }
    const Ref<RoleObject> role = LocalPlayer();
    if (!role) {
        // With no player to fly to, the component itself stops; the object it sits on is left
        // alone.
        mRecycle ? SetEnabled(false) : SceneObject::Destroy(Ref<Component>(this));
        return;
    }
    // Standing exactly at the range does not count: with a range of 5, a distance of 5 waits and
    // 4.9 flies.
    if (Vector3::Distance(role->Position(), Transform()->Position()) >= mPickRange) return;
    if (dropType != DorpNpcType::Normal) return;
    if (const Ref<ItemPickUp> item = GetComponent<ItemPickUp>()) {
        item->RemoveHUD();
        item->HideMesh();
    }
    FlyTo(role->Transform(), true);
    Finish();
}

void DropJumpOut::FlyTo(Ref<SceneTransform> target, bool setDestroyFlag) {
    // The FlyToRole made for the first flight stays on the object; later flights give it the new
    // target before ReStart sets it off again.
    if (!mFlyToRole) {
        mFlyToRole = Object()->AddComponent<FlyToRole>();
        mFlyToRole->SetUseRecycle(true);
        mFlyToRole->target = target;
        if (setDestroyFlag) mFlyToRole->bDestroyObject = mAutoRemove;
        return;
    }
    mFlyToRole->SetEnabled(true);
    mFlyToRole->target = target;
    if (setDestroyFlag) mFlyToRole->bDestroyObject = mAutoRemove;
    mFlyToRole->ReStart();
}

void DropJumpOut::Finish() {
    if (mRecycle) {
        // Hidden rather than destroyed, so that ReStart can show it again for a next drop of the
        // same quality.
        if (jumpOutEff) jumpOutEff->SetActive(false);
        SetEnabled(false);
        return;
    }
    if (jumpOutEff) SceneObject::Destroy(jumpOutEff);
    jumpOutEff = nullptr;
    SceneObject::Destroy(Ref<Component>(this));
}

void DropJumpOut::OnDisabled() {
    // Finish gets here by disabling the component, which is how the tween of a drop caught in
    // mid-jump is stopped.
    mAdder = 0;
    KillTween();
}

void DropJumpOut::OnDestroyed() {
    KillTween();
    mSelfTransform = nullptr;
    testTarget = nullptr;
}

void DropJumpOut::ReStart() {
    if (jumpOutEff) jumpOutEff->SetActive(true);
    SetEnabled(true);
}

}  // namespace kage
