// One beam between the two units' upper spines.
#include "engine/core/scene_object.h"
#include "fx/i_effect.h"
#include "resources/res_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

constexpr std::string_view kSpine = "Bip001 Spine2";

// Either end comes back empty when the template has no such child, so callers test both before
// moving them.
void FindEnds(const Ref<SceneObject>& instance, Ref<SceneTransform>& start, Ref<SceneTransform>& end) {
    start = instance->Transform()->Find("start");
    end = instance->Transform()->Find("end");
}

}  // namespace

void LineEffect1::OnInit() {
    IEffect::OnInit();
    PlayEffect();
}

void LineEffect1::PlayEffect() {
    if (IsEnded()) return;
    const std::string path = TemplatePath();
    if (path.empty()) return;
    if (const Ref<SceneObject> pooled = TakePooled(path)) {
        // A pooled beam is drawn at once, so its points are looked up here. A loaded beam makes do
        // with the points that OnUpdate has found by the time the load completes.
        SetIUnit();
        mEffect1 = pooled;
        FindEnds(mEffect1, mStart1, mEnd1);
        if (mStart1 && mSenderTrans) mStart1->SetPosition(mSenderTrans->Position());
        if (mEnd1 && mReceiverTrans) mEnd1->SetPosition(mReceiverTrans->Position());
        return;
    }
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(path, {this, &LineEffect1::LoadEffectComplete}, Any(path), IResExtend::Prefab, true,
                             false);
    }
}

void LineEffect1::LoadEffectComplete(const Any& asset, const Any& userObject) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    // OnDestroy does nothing after its first run, so an instance made for an ended effect would
    // not be given back.
    if (IsEnded()) return;
    GiveBack(mEffect1);
    mEffect1 = SceneObject::Instantiate(original);
    mEffect1->SetName(userObject.As<std::string>());
    FindEnds(mEffect1, mStart1, mEnd1);
    // A missing point leaves its end at the template's own place for now; OnUpdate moves both ends
    // once everything is known.
    if (mStart1 && mSenderTrans) mStart1->SetPosition(mSenderTrans->Position());
    if (mEnd1 && mReceiverTrans) mEnd1->SetPosition(mReceiverTrans->Position());
}

void LineEffect1::SetIUnit() {
    // The two sides are searched separately: a point already found is kept while the other is
    // tried again at the next update. FindPoint gives none for a unit without a model, which also
    // leads to another try.
    if (!mSenderTrans) {
        if (const Ref<IUnitObject> sender = Resolve(Sender, SenderIdent)) mSenderTrans = FindPoint(sender, kSpine);
    }
    if (!mReceiverTrans) {
        if (const Ref<IUnitObject> receiver = Resolve(Receiver, ReceiverIdent)) {
            mReceiverTrans = FindPoint(receiver, kSpine);
        }
    }
}

void LineEffect1::OnUpdate() {
    IEffect::OnUpdate();
    SetIUnit();
    // Both ends move together or not at all, so with only the sender's point known the beam stays
    // as it was placed.
    if (!mEffect1 || !mSenderTrans || !mReceiverTrans || !mStart1 || !mEnd1) return;
    mStart1->SetPosition(mSenderTrans->Position());
    mEnd1->SetPosition(mReceiverTrans->Position());
}

void LineEffect1::OnDestroy() {
    if (IsEnded()) return;
    IEffect::OnDestroy();
    // This clears mEffect1 as well, and the ends below go with it because they are part of that
    // instance.
    GiveBack(mEffect1);
    mStart1 = mEnd1 = nullptr;
    mSenderTrans = mReceiverTrans = nullptr;
    Sender = Receiver = nullptr;
}

}  // namespace kage
