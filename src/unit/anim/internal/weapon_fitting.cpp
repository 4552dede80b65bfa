/*
 * Puts the models of a weapon-costume row on a model and takes them off again, with the pool as
 * first source and as the place they return to. FitWeaponModels gives a pooled model straight to
 * its caller or starts a load that is answered through `arrive`. CompleteWeaponLoad unpacks the
 * same [path, row, index] list that is packed there, so both must agree on its order and on the
 * index being an int64_t.
 */
#include "unit/anim/internal/weapon_fitting.h"

#include <string>

#include "base/any.h"
#include "base/list.h"
#include "config/items/weapon_fashion_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/anim/fashion_rules.h"

namespace kage::fashion {

// With three models of which only the second is pooled, the first is loaded, the second is put on
// at once, and the third is neither, because `load` is false by then.
void FitWeaponModels(const Shared<FashionWeaponItem>& row,
                     const std::function<void(Ref<SceneObject> go, int index)>& putOn, const WeaponArrival& arrive) {
    if (!row) return;
    const Shared<List<std::string>> names = row->GetModelIDs();
    if (!names || names->IsEmpty()) return;
    const Ref<PoolManager> pool = PoolManager::Instance();
    const Ref<IResManager> resources = IResManager::Instance();
    bool load = true;
    for (int i = 0; i < names->Count(); ++i) {
        const std::string path = ResourcesDefine::mWeaponFashionPath + (*names)[i];
        if (pool && pool->InPool(path)) {
            // When GetPool gives nothing in spite of InPool, the model falls through to the load
            // below.
            if (const Ref<SceneObject> pooled = pool->GetPool(path)) {
                putOn(pooled, i);
                load = false;
                continue;
            }
        }
        if (!load || !resources) continue;
        const Any args = Any::Of(List<Any>{Any(path), Any(row), Any(static_cast<int64_t>(i))});
        // The lambda holds its own copies of `arrive`, `path` and `args`, because the answer can
        // come after this call has returned.
        resources->LoadAsset(
            path,
            [arrive, path, args](const Any& asset, const Any&) {
                const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
                if (!original || arrive(asset, args)) return;
                // Taken off or changed meanwhile: the copy waits in the pool for the next fitting.
                const Ref<SceneObject> late = SceneObject::Instantiate(original);
                late->SetName(path);
                GiveBack(late);
            },
            {}, IResExtend::Prefab, true, true);
    }
}

void CompleteWeaponLoad(const Any& asset, const Any& args,
                        const std::function<void(Ref<SceneObject>, Shared<FashionWeaponItem>, int)>& putOn) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    const std::optional<List<Any>> parts = args.TryAs<List<Any>>();
    if (!original || !parts || parts->Count() < 3) return;
    const Ref<SceneObject> instance = SceneObject::Instantiate(original);
    instance->SetName((*parts)[0].As<std::string>());
    putOn(instance, (*parts)[1].As<Shared<FashionWeaponItem>>(), static_cast<int>((*parts)[2].As<int64_t>()));
}

void HangOnBone(const Ref<SceneObject>& go, const Ref<SceneTransform>& bone) {
    const Ref<SceneTransform> t = go->Transform();
    // The parent comes first: the three values that follow are relative to it.
    t->SetParent(bone);
    t->SetLocalScale(Vector3::One());
    t->SetLocalPosition(Vector3::Zero());
    t->SetLocalRotation(Quaternion::Identity());
}

Ref<SceneTransform> FindBone(const Ref<SceneObject>& model, std::string_view boneName) {
    if (!model || boneName.empty()) return nullptr;
    return model->Transform()->Find(boneName);
}

void TakeOffWeaponRow(const Ref<SceneObject>& model, FashionWeaponItem& row) {
    const Shared<List<std::string>> paths = row.GetPaths();
    if (!paths) return;
    // A bone that the model lacks reaches GiveBackFirstChild as an empty reference, which it has
    // to accept.
    for (const std::string& path : List<std::string>(*paths)) GiveBackFirstChild(FindBone(model, path));
}

// Needs no record of what is worn, as it goes through every row of the job. A bone named by two
// rows is visited twice, and each visit takes the child that is first by then. `job` is narrowed
// to 8 bits, so it must lie in 0 to 255.
void TakeOffJobWeapons(const Ref<SceneObject>& model, int job) {
    const Shared<RowList<FashionWeaponItem>> rows = WeaponFashionData::GetAllWeaponByJob(static_cast<uint8_t>(job));
    if (!rows) return;
    for (const Shared<FashionWeaponItem>& row : RowList<FashionWeaponItem>(*rows)) {
        if (row) TakeOffWeaponRow(model, *row);
    }
}

}  // namespace kage::fashion
