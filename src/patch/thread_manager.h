// Deletes files and folders on threads of their own, so that the caller never waits for the file system.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "base/annotations.h"

namespace kage {

class ThreadManager;

// A worker. It is listed by its manager until it reports its end or an error.
class NO_SCRIPT IThread {
public:
    virtual ~IThread() = default;

    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual void Resume() = 0;
    virtual void Error(std::string_view err) = 0;
    virtual void End(IThread& worker) = 0;

    ThreadManager* mThreadManager = nullptr;
    bool Paused = false;
};

// Deletions run one at a time, in no set order. A symbolic link is removed, never followed.
class NO_SCRIPT ThreadFileIODelete final : public IThread {
public:
    void Run() override;
    void Stop() override {}
    void Resume() override {}
    void Error(std::string_view err) override;
    void End(IThread& worker) override;

    std::string FileName;
    static inline std::mutex mLockObj;
};

// It waits for its workers when the process ends.
class NO_SCRIPT ThreadManager {
public:
    static constexpr int MAX_THREAD_NUM = 8;

    static ThreadManager& Instance();
    ~ThreadManager();

    // With MAX_THREAD_NUM workers listed, the request is logged and dropped.
    void DeleteFile(std::string fileName);
    void EndThread(IThread& worker);
    void Error(std::string_view err);
    int WorkerCount() const;

private:
    struct Worker {
        std::unique_ptr<IThread> job;
        std::jthread thread;
    };

    mutable std::mutex mMutex;
    // A thread cannot join itself, so those that have ended wait here for the next request.
    std::list<Worker> mEnded;
    std::list<Worker> mThreadList;
};

}  // namespace kage
