#include "unit/anim/weapon_awatar.h"

#include <string>

#include "app/tools/game_tools.h"
#include "base/any.h"
#include "config/items/weapon_fashion_data.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

void GiveBack(const Ref<SceneObject>& go) {
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
}

// The first object under each bone of the row goes back to the pool.
void TakeOffRow(const WeaponAwatar& awatar, FashionWeaponItem& row) {
    const Shared<List<std::string>> paths = row.GetPaths();
    if (!paths) return;
    for (const std::string& path : *paths) {
        const Ref<SceneTransform> bone = awatar.FindWeaponBone(path);
        if (bone && bone->ChildCount() > 0) GiveBack(bone->GetChild(0)->Object());
    }
}

// What a weapon-model load carries, besides the path, row and index that it hands on.
struct WeaponLoad {
    std::string path;
    Shared<FashionWeaponItem> row;
    int index = 0;
    int weaponId = -1;
    uint32_t fitting = 0;
};

}  // namespace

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
    ++mFitting;
    if (CurrentWeapon >= 0) {
        RemoveWeapon(CurrentWeapon);
        CurrentWeapon = -1;
    }
    if (weaponID < 0) return;
    CurrentWeapon = weaponID;
    const Shared<FashionWeaponItem> row = WeaponFashionData::GetItemById(weaponID);
    if (!row) return;
    const Shared<List<std::string>> names = row->GetModelIDs();
    if (!names || names->IsEmpty()) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<IResManager> resources = IResManager::Instance();
    bool load = true;
    for (int i = 0; i < names->Count(); ++i) {
        const std::string path = ResourcesDefine::mWeaponFashionPath + (*names)[i];
        if (pool && pool->InPool(path)) {
            if (const Ref<SceneObject> pooled = pool->GetPool(path)) {
                PutOnWeapon(pooled, row, i);
                load = false;
                continue;
            }
        }
        if (!load || !resources) continue;
        const std::weak_ptr<WeaponAwatar> self = weak_from_this();
        const WeaponLoad request{path, row, i, weaponID, mFitting};
        resources->LoadAsset(
            path,
            [self, request](const Any& asset, const Any&) {
                const std::shared_ptr<WeaponAwatar> awatar = self.lock();
                const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
                if (!original) return;
                if (!awatar || awatar->mFitting != request.fitting || awatar->CurrentWeapon != request.weaponId) {
                    // Taken off or changed meanwhile: the copy waits in the pool for the next fitting.
                    const Ref<SceneObject> late = SceneObject::Instantiate(original);
                    late->SetName(request.path);
                    return GiveBack(late);
                }
                awatar->OnLoadWeaponComplete(asset, Any::Of(List<Any>{Any(request.path), Any(request.row),
                                                                      Any(static_cast<int64_t>(request.index))}));
            },
            {}, IResExtend::Prefab, true, true);
    }
}

void WeaponAwatar::OnLoadWeaponComplete(const Any& asset, const Any& args) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    const std::optional<List<Any>> parts = args.TryAs<List<Any>>();
    if (!original || !parts || parts->Count() < 3) return;
    const Ref<SceneObject> instance = SceneObject::Instantiate(original);
    instance->SetName((*parts)[0].As<std::string>());
    PutOnWeapon(instance, (*parts)[1].As<Shared<FashionWeaponItem>>(), static_cast<int>((*parts)[2].As<int64_t>()));
}

void WeaponAwatar::PutOnWeapon(Ref<SceneObject> go, Shared<FashionWeaponItem> item, int index) {
    if (!go) return;
    const Shared<List<std::string>> paths = item ? item->GetPaths() : nullptr;
    if (!paths || index < 0 || index >= paths->Count()) return;
    const Ref<SceneTransform> bone = FindWeaponBone((*paths)[index]);
    if (!bone) return GiveBack(go);
    const Ref<SceneTransform> t = go->Transform();
    t->SetParent(bone);
    t->SetLocalScale(Vector3::One());
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(Quaternion::Identity());
    GameTools::SetLayer(t, Layers::kPlayer);
    if (mOwner) mOwner->SetShadowCastingMode(go);
}

void WeaponAwatar::PutOffSingleWeapon(int weaponID) {
    if (weaponID != CurrentWeapon) return;
    ++mFitting;
    RemoveWeapon(weaponID);
    CurrentWeapon = -1;
}

void WeaponAwatar::RemoveWeapon(int weaponID) {
    if (weaponID < 0) return;
    if (const Shared<FashionWeaponItem> row = WeaponFashionData::GetItemById(weaponID)) TakeOffRow(*this, *row);
}

Ref<SceneTransform> WeaponAwatar::FindWeaponBone(std::string_view boneName) const {
    if (!mModel || boneName.empty()) return nullptr;
    return mModel->Transform()->Find(boneName);
}

void WeaponAwatar::ClearWeapon() {
    if (!mModel) return;
    ++mFitting;
    const Shared<RowList<FashionWeaponItem>> rows = WeaponFashionData::GetAllWeaponByJob(mJob);
    if (!rows) return;
    for (const Shared<FashionWeaponItem>& row : *rows) {
        if (row) TakeOffRow(*this, *row);
    }
}

void WeaponAwatar::Destroy() {
    ClearWeapon();
    mOwner = nullptr;
    mModel = nullptr;
}

}  // namespace kage
