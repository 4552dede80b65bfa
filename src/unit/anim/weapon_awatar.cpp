/*
 * Dresses a unit's model in one weapon costume at a time. PutOnSingleWeapon takes off the worn one
 * and gives the fitting helper two callbacks, which both end in PutOnWeapon, the second by way of
 * OnLoadWeaponComplete. A finished load is accepted only while this object lives and both mFitting
 * and CurrentWeapon match the values captured at the request.
 */
#include "unit/anim/weapon_awatar.h"

#include <string>

#include "base/any.h"
#include "config/items/weapon_fashion_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"
#include "unit/anim/fashion_rules.h"
#include "unit/anim/internal/weapon_fitting.h"
#include "unit/base/i_unit_object.h"

namespace kage {

WeaponAwatar::WeaponAwatar(Ref<IUnitObject> unit) : mOwner(unit) {}

void WeaponAwatar::SetModel(Ref<SceneObject> model, int job) {
    mModel = model;
    mJob = static_cast<uint8_t>(job);
    if (CurrentWeapon >= 0) {
        PutOnSingleWeapon(CurrentWeapon);
        CurrentWeapon = -1;
    }
}

void WeaponAwatar::PutOnSingleWeapon(int weaponID) {
    // The id alone can't tell a stale load: put on 7 (count 1), take it off (2), put on 7 again
    // (3), and the first load still matches the id but carries 1.
    ++mFitting;
    if (CurrentWeapon >= 0) {
        RemoveWeapon(CurrentWeapon);
        CurrentWeapon = -1;
    }
    if (weaponID < 0) return;
    CurrentWeapon = weaponID;
    // Held weakly so that a pending load doesn't keep this object alive.
    const std::weak_ptr<WeaponAwatar> self = weak_from_this();
    const Shared<FashionWeaponItem> row = WeaponFashionData::GetItemById(weaponID);
    fashion::FitWeaponModels(
        row, [&](Ref<SceneObject> go, int index) { PutOnWeapon(go, row, index); },
        [self, fitting = mFitting, weaponID](const Any& asset, const Any& args) {
            const std::shared_ptr<WeaponAwatar> awatar = self.lock();
            if (!awatar || awatar->mFitting != fitting || awatar->CurrentWeapon != weaponID) return false;
            awatar->OnLoadWeaponComplete(asset, args);
            return true;
        });
}

void WeaponAwatar::OnLoadWeaponComplete(const Any& asset, const Any& args) {
    fashion::CompleteWeaponLoad(asset, args, [this](Ref<SceneObject> go, Shared<FashionWeaponItem> row, int index) {
        PutOnWeapon(go, row, index);
    });
}

void WeaponAwatar::PutOnWeapon(Ref<SceneObject> go, Shared<FashionWeaponItem> item, int index) {
    if (!go) return;
    const Shared<List<std::string>> paths = item ? item->GetPaths() : nullptr;
    if (!paths || index < 0 || index >= paths->Count()) return;
    const Ref<SceneTransform> bone = FindWeaponBone((*paths)[index]);
    if (!bone) return fashion::GiveBack(go);
    fashion::HangOnBone(go, bone);
    GameTools::SetLayer(go->Transform(), Layers::kPlayer);
    if (mOwner) mOwner->SetShadowCastingMode(go);
}

void WeaponAwatar::PutOffSingleWeapon(int weaponID) {
    // A late request for a costume already replaced must not disturb the current one or its
    // pending load.
    if (weaponID != CurrentWeapon) return;
    ++mFitting;
    RemoveWeapon(weaponID);
    CurrentWeapon = -1;
}

// Leaves CurrentWeapon and mFitting as they are; the callers here update them.
void WeaponAwatar::RemoveWeapon(int weaponID) {
    if (weaponID < 0) return;
    if (const Shared<FashionWeaponItem> row = WeaponFashionData::GetItemById(weaponID))
        fashion::TakeOffWeaponRow(mModel, *row);
}

Ref<SceneTransform> WeaponAwatar::FindWeaponBone(std::string_view boneName) const {
    return fashion::FindBone(mModel, boneName);
}

void WeaponAwatar::ClearWeapon() {
    if (!mModel) return;
    // Keeps a load still under way from hanging its model on the bones cleared here.
    ++mFitting;
    fashion::TakeOffJobWeapons(mModel, mJob);
}

void WeaponAwatar::Destroy() {
    // Has to run before mModel is dropped, since it does nothing without a model.
    ClearWeapon();
    mOwner = nullptr;
    mModel = nullptr;
}

}  // namespace kage
