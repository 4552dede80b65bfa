// The jewelry and the weapon costume of a dressed model.
#include <string>

#include "base/any.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/item_data.h"
#include "config/items/weapon_fashion_data.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fashion_rules.h"
#include "unit/anim/internal/weapon_fitting.h"

namespace kage {
namespace {

// The layer is looked up by name on the first call and kept for the rest of the run.
int ModelViewLayer() {
    static const int layer = Layers::Find("ModelView");
    return layer;
}

}  // namespace

// ---- Jewelry

Shared<List<int>> FashionAvatarUtil::UpdateJewlryParts(std::string_view parts, Shared<List<int>>& putOffParts) {
    fashion::JewelryChange change = fashion::DiffJewelry(parts, mJewelryParts);
    putOffParts = change.putOff;
    return change.putOn;
}

void FashionAvatarUtil::LoadJewelry(std::string_view parts) {
    Shared<List<int>> off;
    const Shared<List<int>> on = UpdateJewlryParts(parts, off);
    if (off) {
        // Old pieces leave before new ones arrive: RemoveJewelry takes the first child of a point
        // without knowing its id, so it must not meet a new piece there. Either list may be null.
        for (const int id : List<int>(*off)) RemoveJewelry(id);
    }
    if (on) {
        for (const int id : List<int>(*on)) AddJewelry(id);
    }
}

void FashionAvatarUtil::PutOnSingleJewelry(int jewelryID) {
    if (!mJewelryParts) mJewelryParts = MakeShared<List<int>>();
    const Shared<FashionJewelrysItem> row = FashionJewelrysData::GetJewelryItemByID(jewelryID);
    int at = -1;
    // Looks for a worn piece with the same Part, since a point is meant to hold one piece. Without
    // a row for the new id there is no Part to compare, and the search is skipped.
    for (int i = 0; row && i < mJewelryParts->Count(); ++i) {
        const Shared<FashionJewelrysItem> worn = FashionJewelrysData::GetJewelryItemByID((*mJewelryParts)[i]);
        if (worn && worn->Part == row->Part) {
            at = i;
            break;
        }
    }
    if (at < 0) {
        mJewelryParts->Add(jewelryID);
        return AddJewelry(jewelryID);
    }
    const int old = (*mJewelryParts)[at];
    if (old == jewelryID) return;
    // The old id must still be in the list here, because PutOffSingleJewelry ignores ids it cannot
    // find; passing false keeps the slot, so `at` stays valid. With 11, 24, 30 worn and 25 sharing
    // a part with 24, `at` is 1, the model of 24 goes back and the list becomes 11, 25, 30.
    PutOffSingleJewelry(old, false);
    (*mJewelryParts)[at] = jewelryID;
    AddJewelry(jewelryID);
}

void FashionAvatarUtil::PutOffSingleJewelry(int jewelryID, bool remove) {
    if (!mJewelryParts) return;
    const int at = mJewelryParts->IndexOf(jewelryID);
    if (at < 0) return;
    // The model goes back in either case; `remove` decides only whether the id leaves the list
    // too.
    if (remove) mJewelryParts->RemoveAt(at);
    RemoveJewelry(jewelryID);
}

void FashionAvatarUtil::AddJewelry(int jewelryID) {
    if (jewelryID < 1) return;
    const Shared<FashionJewelrysItem> row = FashionJewelrysData::GetJewelryItemByID(jewelryID);
    if (!row) return;
    const Shared<ItemDataItem> item = ItemData::GetItem(row->ItemID);
    if (!item) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    // A pooled object is worn directly. When the pool hands out nothing after all, the code goes
    // on to load the prefab.
    if (pool && pool->InPool(item->Resource)) {
        if (const Ref<SceneObject> pooled = pool->GetPool(item->Resource)) return PutOnJewelry(pooled, row);
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources || item->Resource.empty()) return;
    // Synchronous: the answer comes inside the call, while this object is certainly there.
    resources->LoadAsset(
        item->Resource, [this](const Any& asset, const Any& user) { OnLoadJewelryComplete(asset, user); },
        Any::Of(List<Any>{Any(item->Resource), Any(row)}), IResExtend::Prefab, true, false);
}

// `user` is the pair built in AddJewelry: the resource path, then the jewelry row.
void FashionAvatarUtil::OnLoadJewelryComplete(const Any& asset, const Any& user) {
    fashion::CompleteJewelryLoad(
        asset, user, [this](Ref<SceneObject> go, Shared<FashionJewelrysItem> row) { PutOnJewelry(go, row); });
}

Ref<SceneTransform> FashionAvatarUtil::FindSelfBone(int part) const {
    return fashion::FindJewelryPoint(mModel, mJob, part);
}

void FashionAvatarUtil::PutOnJewelry(Ref<SceneObject> go, Shared<FashionJewelrysItem> item) {
    if (!go) return;
    const Ref<SceneTransform> point = item ? FindSelfBone(item->Part) : nullptr;
    // Without a row or a point on this model there is nowhere to hang the piece, so it goes back.
    if (!point) return fashion::GiveBack(go);
    fashion::HangJewelry(go, point, *item, mJob, ModelViewLayer());
}

void FashionAvatarUtil::RemoveJewelry(int jewelryID) {
    if (jewelryID < 1) return;
    const Shared<FashionJewelrysItem> row = FashionJewelrysData::GetJewelryItemByID(jewelryID);
    // Gives back whatever is the first child of the point; the id only serves to find that point.
    if (row) fashion::GiveBackFirstChild(FindSelfBone(row->Part));
}

std::string FashionAvatarUtil::GetJewelrys() {
    if (!mJewelryParts) return {};
    std::string text;
    for (int i = 0; i < mJewelryParts->Count(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string((*mJewelryParts)[i]);
    }
    return text;
}

void FashionAvatarUtil::ClearJewelry() {
    // Without a model the worn list is kept, as there are no points to empty.
    if (!mModel) return;
    mJewelryParts = nullptr;
    // Goes through all jewelry points of the job rather than the worn ids, so a piece missing from
    // the list is given back too. mJob must still be the job the model was dressed with.
    const Shared<RowList<FashionJewelryPartItem>> points = FashionJewelryPartData::GetJewelryPartsByJob(mJob);
    if (!points) return;
    for (const Shared<FashionJewelryPartItem>& point : RowList<FashionJewelryPartItem>(*points)) {
        if (point && !point->path.empty()) fashion::GiveBackFirstChild(mModel->Transform()->Find(point->path));
    }
}

// ---- Weapon costume

void FashionAvatarUtil::PutOnSingleWeapon(int weaponID) {
    if (!mModel) {
        // A later request replaces the waiting one, and a negative id cancels it.
        WaitingWeapon = weaponID;
        return;
    }
    // Makes loads still under way out of date before anything else changes. Taking off the worn
    // weapon raises the counter again, and the callback copies the final value: from 4 with a
    // weapon worn it goes to 5, then 6, so a model asked for at 4 is refused.
    ++mFitting;
    if (mWearingWeapon >= 0) PutOffSingleWeapon(mWearingWeapon);
    // A negative id only takes the worn weapon off.
    if (weaponID < 0) return;
    mWearingWeapon = weaponID;
    // Stays set when the row has no models: the previews then never play the show action.
    mIsLoadingWeapon = true;
    // A model may arrive after this object is gone, so the callback holds a weak reference and not
    // `this`. The object must therefore be owned by a shared_ptr, or the lock fails and each
    // loaded model is refused.
    const std::weak_ptr<FashionAvatarUtil> self = weak_from_this();
    const Shared<FashionWeaponItem> row = WeaponFashionData::GetItemById(weaponID);
    fashion::FitWeaponModels(
        row, [&](Ref<SceneObject> go, int index) { PutOnWeapon(go, row, index); },
        [self, fitting = mFitting, weaponID](const Any& asset, const Any& args) {
            const std::shared_ptr<FashionAvatarUtil> util = self.lock();
            // Both must match: the counter refuses a model from an earlier fitting even when the
            // same weapon id has been put on again. False tells the loader that the model was not
            // taken.
            if (!util || util->mFitting != fitting || util->mWearingWeapon != weaponID) return false;
            util->OnLoadWeaponComplete(asset, args);
            return true;
        });
}

void FashionAvatarUtil::OnLoadWeaponComplete(const Any& asset, const Any& args) {
    fashion::CompleteWeaponLoad(asset, args, [this](Ref<SceneObject> go, Shared<FashionWeaponItem> row, int index) {
        PutOnWeapon(go, row, index);
    });
}

void FashionAvatarUtil::PutOnWeapon(Ref<SceneObject> go, Shared<FashionWeaponItem> item, int index) {
    if (!go) return;
    // The first model to arrive ends the loading state. When a row has several models, the last
    // one to arrive supplies the animator that PlayWeaponAction uses.
    mIsLoadingWeapon = false;
    mWeaponAnimator = go->GetComponentInChildren<Animator>(true);
    const Shared<List<std::string>> paths = item ? item->GetPaths() : nullptr;
    // `index` pairs a model with its bone path: of two paths, index 1 takes the second. An index
    // outside the list sends the model back.
    if (!paths || index < 0 || index >= paths->Count()) return fashion::GiveBack(go);
    const Ref<SceneTransform> bone = FindWeaponBone((*paths)[index]);
    if (!bone) return fashion::GiveBack(go);
    fashion::HangOnBone(go, bone);
    GameTools::SetLayer(go->Transform(), ModelViewLayer());
    // Sent once for each model that was hung, so a row with two models sends it twice.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::PlayWeaponShowEvent);
}

void FashionAvatarUtil::PutOffSingleWeapon(int weaponID) {
    // Ignores an id that is not the worn one, so a late request for an earlier weapon does not
    // take off its successor.
    if (weaponID != mWearingWeapon) return;
    ++mFitting;
    RemoveWeapon(weaponID);
    mWearingWeapon = -1;
}

void FashionAvatarUtil::RemoveWeapon(int weaponID) {
    if (weaponID < 1 || !mModel) return;
    if (const Shared<FashionWeaponItem> row = WeaponFashionData::GetItemById(weaponID))
        fashion::TakeOffWeaponRow(mModel, *row);
}

Ref<SceneTransform> FashionAvatarUtil::FindWeaponBone(std::string_view boneName) const {
    return fashion::FindBone(mModel, boneName);
}

void FashionAvatarUtil::ClearWeapon() {
    if (!mModel) return;
    // Refuses models still on their way, which would otherwise be hung after the bones were
    // emptied. The removal goes by job, not by the worn id.
    ++mFitting;
    fashion::TakeOffJobWeapons(mModel, mJob);
}

void FashionAvatarUtil::PlayWeaponAction(std::string actionName) {
    if (!mWeaponAnimator) return;
    mWeaponAnimator->Play(actionName, Animator::kAnyLayer, 0.0f);
    // Must follow Play: a step of zero time evaluates the new state without advancing it.
    mWeaponAnimator->Update(0);
}

}  // namespace kage
