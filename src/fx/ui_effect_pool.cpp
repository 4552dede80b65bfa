/*
 * Keeps returned effect objects hidden in lists and hands them out again, loading the template
 * when the list has none to give. GetPool puts the folder prefix before the path and a loaded
 * object is named with that full path, so AddPool can find the list from the object's name alone.
 * Objects leave a list from the front and join at the back. The delegate runs inside GetPool on
 * reuse, and from LoadUIEffectComplete after a load.
 */
#include "fx/ui_effect_pool.h"

#include "engine/core/pooled_use.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/tween/tween.h"
#include "fx/internal/missing_templates.h"
#include "fx/ui_effect_use.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"

namespace kage {
namespace {

// What a template load carries to its completion.
struct PoolRequest {
    std::string fullPath;
    SceneObjectDelegate cb;
};

}  // namespace

Shared<UIEffectPool> UIEffectPool::Instance() {
    static const Shared<UIEffectPool> instance = MakeShared<UIEffectPool>();
    return instance;
}

void UIEffectPool::GetPool(std::string path, bool async, SceneObjectDelegate cb) {
    std::string fullPath = ResourcesDefine::mUIEffectPath + path;
    if (List<Ref<SceneObject>>* pooled = mPool.Find(fullPath); pooled && !pooled->IsEmpty()) {
        // A destroyed object may still be listed. It is dropped here and the template is loaded
        // instead.
        if (const Ref<SceneObject> effect = pooled->RemoveAt(0)) {
            BeginPooledUse(effect.Get());
            effect->Transform()->SetLocalScale(Vector3::One());
            effect->SetActive(true);
            cb(effect);
            return;
        }
    }
    const Ref<IResManager> resources = IResManager::Instance();
    // On this path, as on a failed load, the delegate is not called at all.
    if (!resources) return LogMissingTemplate(fullPath);
    const Shared<UIEffectPool> self = Instance();
    resources->LoadUIAsset(fullPath, {self, &UIEffectPool::LoadUIEffectComplete},
                           Any(MakeShared<PoolRequest>(PoolRequest{.fullPath = fullPath, .cb = std::move(cb)})),
                           IResExtend::Prefab, async);
}

void UIEffectPool::LoadUIEffectComplete(const Any& asset, const Any& userObject) {
    const Shared<PoolRequest> held = userObject.As<Shared<PoolRequest>>();
    if (!held) return;
    const PoolRequest& request = *held;
    const Ref<SceneObject> original = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    if (!original) return LogMissingTemplate(request.fullPath);
    const Ref<SceneObject> effect = SceneObject::Instantiate(original, Vector3::Zero(), Quaternion::Identity());
    if (!effect) return LogMissingTemplate(request.fullPath);
    // This name is the key AddPool files the object under, so it must equal the one GetPool looks
    // up.
    effect->SetName(request.fullPath);
    UIEffectUse::Of(effect)->BeginUse();
    effect->SetActive(true);
    const SceneObjectDelegate cb = request.cb;
    cb(effect);
}

void UIEffectPool::AddPool(Ref<SceneObject> obj) {
    if (!obj) return;
    obj->SetActive(false);
    List<Ref<SceneObject>>& pooled = mPool[obj->Name()];
    // Giving the same object back twice must not list it twice, or two later callers would share
    // it.
    if (pooled.Contains(obj)) return;
    // What the last user armed on it must not reach the next one.
    EndPooledUse(obj.Get());
    Tween::KillAll(obj->Transform());
    pooled.Add(obj);
    // The oldest entry makes room: with a limit of 10, the tenth object to come in pushes out the
    // first and nine stay.
    if (pooled.Count() >= COUNT_MAX) SceneObject::Destroy(pooled.RemoveAt(0));
}

// Takes the full path, prefix included, unlike GetPool. It looks only at the front entry and
// removes it if it was destroyed, so asking can change the list.
bool UIEffectPool::InPool(std::string_view path) {
    List<Ref<SceneObject>>* pooled = mPool.Find(path);
    if (!pooled || pooled->IsEmpty()) return false;
    if (pooled->Get(0)) return true;
    pooled->RemoveAt(0);
    return false;
}

void UIEffectPool::Clear() {
    // Pooled objects under a parent that outlives the switch would stay hidden there for good.
    Map<std::string, List<Ref<SceneObject>>> pool = std::exchange(mPool, {});
    for (const auto& [path, objects] : pool) {
        for (const Ref<SceneObject> object : objects) SceneObject::Destroy(object);
    }
}

}  // namespace kage
