// What every resource manager shares: the queue of synchronous requests, the preload tasks, and scenes.
#pragma once

#include "resources/res_manager.h"

namespace kage {

class QueuedResManager : public IResManager {
public:
    void LoadAssetSync(std::string_view filePath, LoadComplete cb, Any obj, std::string_view extend,
                       bool cacheObj) override;
    void LoadTask(const List<std::string>& list, LoadTaskComplete complete, LoadTaskProgress progress) override;
    void LoadScene(std::string_view name, LoadSceneComplete cb) override;
    void OnUpdate() override;
    using IResManager::UnLoad;
    void UnLoad(const List<std::string>& paths) override;

    int mLoadTaskCountPerFrame = 2;

protected:
    QueuedResManager() = default;

    // Calls back from the static cache, or failing that from the object cache; false if neither holds the path.
    static bool AnswerFromCaches(std::string_view path, const LoadComplete& cb, const Any& obj);
    static bool AnswerFromStaticCache(std::string_view path, const LoadComplete& cb, const Any& obj);

private:
    struct LoadSyncInfo {
        std::string filePath;
        LoadComplete cb;
        Any obj;
        std::string extend;
        bool cacheObj = true;
    };
    struct LoadTaskInfo {
        LoadTaskComplete callBackComplete;
        LoadTaskProgress callBackProgress;
        List<std::string> list;
        int mIndex = 0;
    };

    void OnCreated() override;
    void StepTask();

    List<LoadSyncInfo> mLoadSyncQueue;
    // The first is the current task.
    List<Shared<LoadTaskInfo>> mLoadQueue;
};

}  // namespace kage
