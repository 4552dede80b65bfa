/*
 * Spreads loading over frames: each OnUpdate serves at most one queued request and one step of the
 * current preload task. Both end in LoadAsset, which the concrete manager supplies. The cache
 * helpers let such a manager answer a caller without loading.
 */
#include "resources/queued_res_manager.h"

#include "engine/assets/built_in_assets.h"
#include "resources/cache_manager.h"

namespace kage {

void QueuedResManager::OnCreated() { SetInstance(this); }

bool QueuedResManager::AnswerFromStaticCache(std::string_view path, const LoadComplete& cb, const Any& obj) {
    const Ref<CacheManager> caches = CacheManager::Instance();
    if (!caches || !caches->InStaticCache(path)) return false;
    cb(caches->GetStaticCacheObject(path), obj);
    return true;
}

// The static cache wins if both hold the path. The callback runs before this returns.
bool QueuedResManager::AnswerFromCaches(std::string_view path, const LoadComplete& cb, const Any& obj) {
    if (AnswerFromStaticCache(path, cb, obj)) return true;
    const Ref<CacheManager> caches = CacheManager::Instance();
    if (!caches || !caches->InCache(path)) return false;
    cb(caches->GetCacheObject(path), obj);
    return true;
}

void QueuedResManager::LoadAssetSync(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend,
                                     bool cacheObj) {
    // A request without a callback is dropped, and an empty path is answered with null at once.
    // Anything else waits for OnUpdate, in order.
    if (!cb) return;
    if (filePath.empty()) return cb({}, obj);
    mLoadSyncQueue.Add({std::string(filePath), std::move(cb), std::move(obj), std::string(extend), cacheObj});
}

void QueuedResManager::LoadTask(const List<std::string>& list, LoadTaskComplete complete, LoadTaskProgress progress) {
    mLoadQueue.Add(MakeShared<LoadTaskInfo>(LoadTaskInfo{std::move(complete), std::move(progress), list}));
}

void QueuedResManager::LoadScene(std::string_view name, LoadSceneComplete cb) {
    BuiltInAssets::LoadScene(std::string(name));
    cb();
}

void QueuedResManager::UnLoad(const List<std::string>& paths) {
    for (const std::string& path : paths) UnLoad(path);
}

void QueuedResManager::OnUpdate() {
    if (!mLoadSyncQueue.IsEmpty()) {
        // Taken off the queue before it runs, so its callback may queue further requests, and a
        // failed load is not repeated.
        const LoadSyncInfo request = mLoadSyncQueue.RemoveAt(0);
        Guarded(typeid(*this), "LoadAssetSync",
                [&] { LoadAsset(request.filePath, request.cb, request.obj, request.extend, request.cacheObj, false); });
    }
    if (!mLoadQueue.IsEmpty()) Guarded(typeid(*this), "LoadTask", [&] { StepTask(); });
}

void QueuedResManager::StepTask() {
    const Shared<LoadTaskInfo> task = mLoadQueue[0];
    // Completion is reported one step after the last asset. An empty list completes here at its
    // first step, without progress. The task leaves the queue before its callback runs.
    if (task->mIndex >= task->list.Count()) return mLoadQueue.RemoveAt(0)->callBackComplete();

    const Ref<CacheManager> caches = CacheManager::Instance();
    // Five paths at two a frame report 0.2 and 0.4, then 0.6 and 0.8, then 1, and complete in the
    // fourth frame. Cached paths use up a turn too.
    for (int done = 0; done < mLoadTaskCountPerFrame && task->mIndex < task->list.Count(); ++done) {
        // The index moves on before the load, so a path that fails is not tried again.
        const std::string& path = task->list[task->mIndex++];
        if (!caches || !caches->InCache(path)) {
            LoadAsset(
                path, [](const Any&, const Any&) {}, {}, IResExtend::Prefab, true, false);
        }
        task->callBackProgress(static_cast<float>(task->mIndex) / task->list.Count());
    }
}

}  // namespace kage
