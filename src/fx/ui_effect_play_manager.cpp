/*
 * Runs interface effects from request to removal. Request fills an item and either starts it
 * through Play or parks it in mDelayEffect; OnFrame moves due items to Play, which takes an
 * instance from mPool, places it under the parent and adds the item to mCache. Items leave mCache
 * when their time is up, their instance is lost or a caller removes them, and Release returns the
 * instance to mPool if the item still holds it. ClearEffect destroys instances instead of pooling
 * them. An item sits in at most one of the two lists, and is taken off its list before it is
 * played or released.
 */
#include "fx/ui_effect_play_manager.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "fx/components/effect_markers.h"
#include "fx/internal/missing_templates.h"
#include "fx/tween_manager.h"
#include "game_tools/game_tools.h"
#include "game_tools/sorting_layer.h"
#include "resources/res_manager.h"
#include "ui/view/i_view.h"
#include "ui/widgets/gui_image_loader.h"

namespace kage {
namespace {

// Compared exactly, which a float allows for -1. Another negative duration, say -2, gives an end
// time before the start, so the effect goes at the first check after it starts.
constexpr float kPlaysUntilRemoved = -1;
constexpr int kLinear = 1;

// The path must be equal character for character, folder included, and the parent must be the very
// same transform, not one above or below it.
bool Matches(const UIEffectItem& item, std::string_view path, const Ref<SceneTransform>& parent) {
    return item.mEffectPath == path && item.mParent == parent;
}

// The lists are walked from the last item to the first over a copy, since an item's user data may run a script that
// plays or clears effects; an item that such a call already removed is passed over.
template <class Visit>
void WalkBackwards(List<Shared<UIEffectItem>>& items, Visit visit) {
    // The copy shares ownership of the items, so a visitor may take an item off the list and go on
    // using it. With A, B, C in the list, if visiting C removes B, then B fails the Contains test
    // and A comes next. Items added during the walk wait for a later one.
    const List<Shared<UIEffectItem>> snapshot = items;
    for (int i = snapshot.Count() - 1; i >= 0; --i) {
        if (!items.Contains(snapshot[i])) continue;
        // A visitor returns true to go on and false to stop the walk.
        if (!visit(snapshot[i])) return;
    }
}

}  // namespace

void UIEffectPlayManager::OnCreated() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(ClientEventDefine::SwitchScene, {this, &UIEffectPlayManager::OnSwitchScene});
}

void UIEffectPlayManager::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::SwitchScene, {this, &UIEffectPlayManager::OnSwitchScene});
    // Numbering starts again at 1 with the next manager, so an id kept from before may then name a
    // different effect.
    sInstanceID = 0;
}

uint64_t UIEffectPlayManager::PlayUIEffect(std::string path, Ref<SceneTransform> parent, float delay, float duration,
                                           std::string iconPath, bool deleteBySwtichScene, int additiveOrder) {
    const Shared<UIEffectItem> item = MakeShared<UIEffectItem>();
    item->mIconPath = std::move(iconPath);
    return Request(item, std::move(path), parent, delay, duration, deleteBySwtichScene, additiveOrder);
}

uint64_t UIEffectPlayManager::PlayUIEffectWithUserData(std::string path, Ref<SceneTransform> parent, float delay,
                                                       float duration, Shared<UIEffUserData> userData,
                                                       bool deleteBySwtichScene, int additiveOrder) {
    const Shared<UIEffectItem> item = MakeShared<UIEffectItem>();
    item->mUserData = std::move(userData);
    return Request(item, std::move(path), parent, delay, duration, deleteBySwtichScene, additiveOrder);
}

uint64_t UIEffectPlayManager::PlayUIMoveEffect(std::string path, Ref<SceneTransform> parent, float delay,
                                               float duration, Vector3 startPos, Vector3 endPos, std::string iconPath,
                                               bool deleteBySwtichScene, int additiveOrder) {
    const Shared<UIEffectItem> item = MakeShared<UIEffectItem>();
    item->mIconPath = std::move(iconPath);
    item->mMoveData = UIEffMoveItem{.startPos = startPos.XY(), .endPos = endPos.XY()};
    return Request(item, std::move(path), parent, delay, duration, deleteBySwtichScene, additiveOrder);
}

// Both times are fixed here, from the moment of the request. At time 10 with delay 2 and duration
// 3, the effect is due at 12 and ends at 15; a delay of 0 or below starts it at once and ends it
// at 13.
uint64_t UIEffectPlayManager::Request(Shared<UIEffectItem> item, std::string path, Ref<SceneTransform> parent,
                                      float delay, float duration, bool deleteBySwtichScene, int additiveOrder) {
    if (!parent) return 0;
    const double now = Time::Now();
    item->mEffectPath = std::move(path);
    item->mParent = parent;
    item->mDelay = delay;
    item->mDuration = duration;
    item->mSwitchSceneDelete = deleteBySwtichScene;
    item->mAdditiveOrder = additiveOrder;
    // The panel is looked up once. If the parent is moved under another panel during the delay,
    // the item still goes by the first panel's visibility and order.
    item->mRoot = parent->Object()->GetComponentInParent<IView>();
    // Incremented before use, so the first id is 1 and 0 stays free to mean a refused request.
    item->mEffID = ++sInstanceID;
    item->mDestroyTime = now + (delay > 0 ? delay : 0) + duration;
    item->mDelayTime = delay > 0 ? now + delay : 0;
    // Read before the item is moved into the list below, which leaves `item` empty.
    const uint64_t id = item->mEffID;
    if (delay > 0) {
        mDelayEffect.Add(std::move(item));
    } else {
        // Runs to its end before the caller has the id, including any script the user data
        // triggers.
        Play(item);
    }
    return id;
}

void UIEffectPlayManager::Play(const Shared<UIEffectItem>& item) {
    // Fetched before the parent and panel are checked, so a request dropped below still leaves its
    // instance in the pool for a later one.
    const Ref<LayerSortingOrder> instance = GetFromPool(item->mEffectPath);
    if (!instance) return;
    if (!item->mParent || !item->mRoot || !item->mRoot->InShow()) {
        // Nobody would ever give it back.
        PutInPool(item->mEffectPath, instance);
        return;
    }
    const Ref<SceneTransform> placed = instance->Transform();
    placed->SetParent(item->mParent);
    GameTools::ResetTransform(placed);
    item->mSelf = instance;
    // Refers to the use that GetFromPool has just begun. Once someone else puts the instance back,
    // that use ends and HoldsInstance turns false, so this item can't return or move an instance
    // that by then serves another effect.
    item->mUse = UIEffectUse::Of(instance->Object());
    // With the panel at order 200 and an additive order of 5, the instance draws at 205.
    instance->ChangeLayerSortingOrder(item->mRoot->SortOrder() + item->mAdditiveOrder);
    if (!item->mIconPath.empty()) {
        if (const Ref<GUIImageLoader> loader = instance->Object()->GetComponentInChildren<GUIImageLoader>())
            loader->SetImagePath(item->mIconPath);
    }
    if (item->mUserData) {
        if (const Ref<UIEffUserDataBase> receiver = instance->GetComponent<UIEffUserDataBase>())
            receiver->SetUserData(Any(item->mUserData));
    }
    if (item->mMoveData) {
        GameTools::ResumeTrailRenderer(placed);
        const Ref<RectTransform> rect = RectTransform::Of(placed);
        const Ref<TweenManager> tweens = TweenManager::Instance();
        if (rect && tweens) {
            // DOAnchorPos is given only the end position, so the start has to be set first;
            // ResetTransform has already wiped the position of the last use.
            rect->SetAnchoredPosition(item->mMoveData->startPos);
            tweens->DOAnchorPos(rect, item->mMoveData->endPos.x, item->mMoveData->endPos.y, item->mDuration, nullptr,
                                kLinear);
        }
    }
    // The user data may have run a script that removed the instance again.
    if (item->HoldsInstance()) mCache.Add(item);
}

// The instance goes back before the references are dropped, since mSelf is needed for it. An
// instance that is no longer this item's is left alone.
void UIEffectPlayManager::Release(UIEffectItem& item) {
    if (item.HoldsInstance()) PutInPool(item.mEffectPath, item.mSelf);
    item.DropReferences();
}

void UIEffectPlayManager::OnFrame() {
    if (Time::FrameCount() % kFramesBetweenChecks != 0) return;
    const double now = Time::Now();
    // Waiting items are handled before playing ones, so an effect started in this check is already
    // in mCache when the second walk takes its copy.
    WalkBackwards(mDelayEffect, [&](const Shared<UIEffectItem>& item) {
        if (item->mDelayTime <= now) {
            // Taken off the list before Play, because a script run from there may ask for waiting
            // effects or remove them and must not find this one.
            mDelayEffect.Remove(item);
            Play(item);
        }
        return true;
    });
    WalkBackwards(mCache, [&](const Shared<UIEffectItem>& item) {
        // An instance destroyed with its panel, or given back by hand, ends its item whatever the duration.
        const bool isGone = !item->HoldsInstance();
        // The duration test has to come first: an endless effect requested at 10 has a computed
        // end of 9, which would remove it at once.
        if (isGone || (item->mDuration != kPlaysUntilRemoved && item->mDestroyTime < now)) {
            mCache.Remove(item);
            Release(*item);
        }
        return true;
    });
}

// Answers from the list alone: an item whose instance has already gone still counts until OnFrame
// takes it out.
bool UIEffectPlayManager::HasPlayingEffectByPath(std::string_view path, Ref<SceneTransform> parent) const {
    return mCache.FindIndex([&](const Shared<UIEffectItem>& item) { return Matches(*item, path, parent); }) >= 0;
}

bool UIEffectPlayManager::HasWaitEffectByPath(std::string_view path, Ref<SceneTransform> parent) const {
    return mDelayEffect.FindIndex([&](const Shared<UIEffectItem>& item) { return Matches(*item, path, parent); }) >= 0;
}

bool UIEffectPlayManager::HasPlayingEffectByID(uint64_t effID) const {
    return mCache.FindIndex([&](const Shared<UIEffectItem>& item) { return item->mEffID == effID; }) >= 0;
}

bool UIEffectPlayManager::HasWaitEffectByID(uint64_t effID) const {
    return mDelayEffect.FindIndex([&](const Shared<UIEffectItem>& item) { return item->mEffID == effID; }) >= 0;
}

bool UIEffectPlayManager::HasPlayingEffectByPathBoth(std::string_view path, Ref<SceneTransform> parent) const {
    return HasPlayingEffectByPath(path, parent) || HasWaitEffectByPath(path, parent);
}

bool UIEffectPlayManager::HasWaitEffectByIDBoth(uint64_t effID) const {
    return HasPlayingEffectByID(effID) || HasWaitEffectByID(effID);
}

void UIEffectPlayManager::DestroyUIEffect(std::string_view path, Ref<SceneTransform> parent, bool includeDelay,
                                          bool batch) {
    WalkBackwards(mCache, [&](const Shared<UIEffectItem>& item) {
        // An item that has lost its instance is passed over and left to OnFrame, so without
        // `batch` the single removal goes to an effect that is still there.
        if (!Matches(*item, path, parent) || !item->HoldsInstance()) return true;
        mCache.Remove(item);
        Release(*item);
        return batch;
    });
    if (!includeDelay) return;
    // The second list is walked on its own, so `includeDelay` without `batch` can remove two
    // effects: one playing and one waiting.
    WalkBackwards(mDelayEffect, [&](const Shared<UIEffectItem>& item) {
        if (!Matches(*item, path, parent)) return true;
        mDelayEffect.Remove(item);
        // A waiting item has no instance yet, so nothing goes back to the pool.
        item->DropReferences();
        return batch;
    });
}

void UIEffectPlayManager::DestroyEffectsByID(uint64_t effID, bool includeDelay) {
    WalkBackwards(mCache, [&](const Shared<UIEffectItem>& item) {
        if (item->mEffID != effID || !item->HoldsInstance()) return true;
        mCache.Remove(item);
        Release(*item);
        // An id belongs to one item, so the walk can stop at the first match.
        return false;
    });
    if (!includeDelay) return;
    WalkBackwards(mDelayEffect, [&](const Shared<UIEffectItem>& item) {
        if (item->mEffID != effID) return true;
        mDelayEffect.Remove(item);
        item->DropReferences();
        return false;
    });
}

void UIEffectPlayManager::ClearEffect(bool switchScene, bool includeDelay) {
    // Pooled instances go whatever `switchScene` says. The map is swapped out first, so an
    // instance put back while this loop runs lands in the new map and not in the one being walked.
    for (const auto& [path, instances] : std::exchange(mPool, {})) {
        for (const Ref<LayerSortingOrder> instance : instances) {
            if (instance) SceneObject::Destroy(instance->Object());
        }
    }
    WalkBackwards(mCache, [&](const Shared<UIEffectItem>& item) {
        if (switchScene && !item->mSwitchSceneDelete) return true;
        if (item->HoldsInstance()) {
            // Tweens are stopped while the transform can still be named, before the object is
            // destroyed and the item lets go of it.
            Tween::KillAll(item->mSelf->Transform());
            SceneObject::Destroy(item->mSelf->Object());
        }
        item->DropReferences();
        if (switchScene) mCache.Remove(item);
        return true;
    });
    if (!switchScene) mCache.Clear();
    if (!includeDelay) return;
    WalkBackwards(mDelayEffect, [&](const Shared<UIEffectItem>& item) {
        if (switchScene && !item->mSwitchSceneDelete) return true;
        item->DropReferences();
        if (switchScene) mDelayEffect.Remove(item);
        return true;
    });
    if (!switchScene) mDelayEffect.Clear();
}

Ref<LayerSortingOrder> UIEffectPlayManager::GetFromPool(std::string_view path) {
    if (path.empty()) return nullptr;
    if (List<Ref<LayerSortingOrder>>* pooled = mPool.Find(path); pooled && !pooled->IsEmpty()) {
        // Taken from the front while PutInPool adds at the back, so the instance that has rested
        // longest is used next.
        const Ref<LayerSortingOrder> instance = pooled->RemoveAt(0);
        if (!instance) return nullptr;
        // Begins the new use before the instance is shown and replayed; Play takes its UseRef
        // afterwards.
        BeginPooledUse(instance->Object().Get());
        instance->Object()->SetActive(true);
        GameTools::ResumeEffect(instance->Transform());
        return instance;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) {
        LogMissingTemplate(path);
        return nullptr;
    }
    // The load is synchronous; should it come back late all the same, its instance goes into the pool.
    const auto made = MakeShared<Ref<LayerSortingOrder>>();
    // Both flags live on the heap and are shared with the completion, because it could run after
    // this function has returned and its locals are gone.
    const auto waiting = MakeShared<bool>(true);
    const Ref<UIEffectPlayManager> self = this;
    const std::string key(path);
    const LoadComplete arrived = [self, made, waiting, key](const Any& asset, const Any&) {
        const Ref<SceneObject> original = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
        if (!original) return LogMissingTemplate(key);
        const Ref<SceneObject> effect = SceneObject::Instantiate(original, Vector3::Zero(), Quaternion::Identity());
        if (!effect) return LogMissingTemplate(key);
        effect->SetName(key);
        effect->SetActive(true);
        UIEffectUse::Of(effect)->BeginUse();
        *made = effect->AddComponent<LayerSortingOrder>();
        if (!*waiting && self) self->PutInPool(key, *made);
    };
    resources->LoadUIAsset(path, arrived, {}, IResExtend::Prefab, false);
    *waiting = false;
    // Still empty if the load failed or has not completed, in which case Play drops the request.
    return *made;
}

void UIEffectPlayManager::PutInPool(std::string_view path, Ref<LayerSortingOrder> instance) {
    if (!instance) return;
    const Ref<SceneObject> effect = instance->Object();
    // A flight or anything else armed for the last use stops here.
    EndPooledUse(effect.Get());
    Tween::KillAll(instance->Transform());
    // Moved under the manager's own object, since an instance left under its panel would be
    // destroyed together with it.
    instance->Transform()->SetParent(Transform());
    mPool[path].Add(instance);
    effect->SetActive(false);
}

// Only brings the drawing orders up to date. Effects flagged for removal on a switch are not
// touched here; that takes a call to ClearEffect with `switchScene`.
void UIEffectPlayManager::OnSwitchScene(const Any&) { UpdateSortingOrder(); }

// Play sets the order once at the start, so a panel whose order has changed since needs this to
// carry its effects along. Waiting items need nothing, as Play reads the panel's order when they
// start.
void UIEffectPlayManager::UpdateSortingOrder() {
    for (int i = mCache.Count() - 1; i >= 0; --i) {
        const UIEffectItem& item = *mCache[i];
        if (item.HoldsInstance() && item.mRoot) {
            item.mSelf->ChangeLayerSortingOrder(item.mRoot->SortOrder() + item.mAdditiveOrder);
        }
    }
}

}  // namespace kage
