/*
 * Keeps idle objects under one hidden parent node, in lists by object name, and hands them out
 * again oldest first. AddPool ends a use, deactivates the object and files it, and GetPool undoes
 * this for the next user. Objects can be destroyed from outside or by their own activation code,
 * so references are tested again after such steps.
 */
#include "resources/pool_manager.h"

#include "common/interfaces/i_buff_effect_count.h"
#include "common/interfaces/i_skill_effect_count.h"
#include "engine/core/installed.h"
#include "engine/core/pooled_use.h"
#include "engine/particles/particle_system.h"
#include "resources/cache_manager.h"
#include "resources/preload_data.h"
#include "resources/reset_transform.h"

namespace kage {
namespace {

constexpr std::string_view kPlayerModels[] = {
    "Prefab/Character/Role/10020002_1",
    "Prefab/Character/Role/10020001_1",
    "Prefab/Character/Role/10010002_1",
    "Prefab/Character/Role/10010001_1",
};

}  // namespace

void PoolManager::OnCreated() { mParent = SceneObject::Create("Cache", Transform())->Transform(); }

// Only the front copy is examined. With a dead copy ahead of a live one, the first call drops the
// dead one and answers false, and the second answers true.
bool PoolManager::InPool(std::string_view path) {
    List<Ref<SceneObject>>* copies = mPool.Find(path);
    if (!copies || copies->IsEmpty()) return false;
    if ((*copies)[0]) return true;
    copies->RemoveAt(0);
    return false;
}

Ref<SceneObject> PoolManager::GetPool(std::string_view path) {
    if (!InPool(path)) return nullptr;
    const Ref<SceneObject> go = mPool.At(path).RemoveAt(0);
    BeginPooledUse(go.Get());
    go->SetActive(true);
    // Activation can run code that destroys the object, in which case the caller gets a dead
    // reference.
    if (go) ResetLocalTransform(go->Transform());
    return go;
}

void PoolManager::AddPool(Ref<SceneObject> go, bool destroy) {
    EndPooledUse(go.Get());
    if (destroy) return SceneObject::Destroy(go);
    if (!mParent || !go) return;
    // A copy given back while the pool itself is being torn down, as the game quits, goes with it.
    if (mParent->Object()->IsBeingDestroyed()) return SceneObject::Destroy(go);

    go->Transform()->SetParent(mParent);
    if (const Ref<ParticleSystem> particles = go->GetComponent<ParticleSystem>()) particles->Clear();
    go->SetActive(false);
    if (!go) return;

    List<Ref<SceneObject>>& copies = mPool[go->Name()];
    // An object given back twice is filed once.
    copies.AddUnique(go);
    // With COUNT_MAX at 10, filing the tenth copy destroys the oldest.
    if (copies.Count() < COUNT_MAX) return;
    SceneObject::Destroy(copies[0]);
    if (copies[0] && !copies[0]->ActiveSelf()) copies.RemoveAt(0);
}

void PoolManager::Clear() {
    // The live counts are reset even if the pool's node is gone, but then the pool and the asset
    // cache are left as they are.
    Installed<ISkillEffectCount>::Get().ResetLiveCount();
    Installed<IBuffEffectCount>::Get().ResetLiveCount();
    if (!mParent) return;

    mPool.RemoveIf([](const std::string& name, const List<Ref<SceneObject>>& copies) {
        // Player models must match the whole name, keep-alive entries only a part of it.
        if (std::ranges::count(kPlayerModels, name) > 0 || PreloadData::InDontDestroy(name)) return false;
        for (const Ref<SceneObject> copy : copies) SceneObject::Destroy(copy);
        return true;
    });
    if (const Ref<CacheManager> caches = CacheManager::Instance()) caches->Clear();
}

}  // namespace kage
