/*
 * Each accepted request gets a listed worker with its own thread, and a mutex shared by the
 * workers lets one removal run at a time. A worker finishes through EndThread, after success or
 * error, which moves it to a list of ended workers that the next accepted request joins and frees.
 */
#include "patch/thread_manager.h"

#include <algorithm>
#include <filesystem>

#include "base/log.h"

namespace kage {

void ThreadFileIODelete::Run() {
    const std::scoped_lock lock(mLockObj);
    if (FileName.empty()) return Error("ThreadFileIODelete->FileName Null");

    // With a slash at its end, a link would stand for the folder behind it.
    std::filesystem::path path = FileName;
    // "a/b/" has no file name, so it becomes "a/b".
    if (!path.has_filename()) path = path.parent_path();
    std::error_code failure;
    // A path that does not exist is no failure, so the worker ends normally.
    std::filesystem::remove_all(path, failure);
    if (failure) return Error(fmt::format("{}: {}", FileName, failure.message()));
    End(*this);
}

void ThreadFileIODelete::Error(std::string_view err) {
    if (!mThreadManager) return;
    mThreadManager->Error(err);
    mThreadManager->EndThread(*this);
}

void ThreadFileIODelete::End(IThread&) {
    if (mThreadManager) mThreadManager->EndThread(*this);
}

ThreadManager& ThreadManager::Instance() {
    static ThreadManager manager;
    return manager;
}

ThreadManager::~ThreadManager() {
    // Joined as this goes out of scope, by when the lock that they need has been released.
    std::list<Worker> running;
    const std::scoped_lock lock(mMutex);
    running.swap(mThreadList);
}

void ThreadManager::DeleteFile(std::string fileName) {
    const std::scoped_lock lock(mMutex);
    if (std::ssize(mThreadList) >= MAX_THREAD_NUM) return Error("DeleteFile->ThreadNum Max");
    // Joining under the lock cannot deadlock: a worker gets into this list inside EndThread, its
    // last use of the lock.
    mEnded.clear();

    auto job = std::make_unique<ThreadFileIODelete>();
    job->FileName = std::move(fileName);
    job->mThreadManager = this;
    Worker& worker = mThreadList.emplace_back(Worker{std::move(job), {}});
    // The lock is still held here, so even a worker that finishes at once cannot be moved before
    // its thread is stored.
    worker.thread = std::jthread(&IThread::Run, worker.job.get());
}

void ThreadManager::EndThread(IThread& worker) {
    const std::scoped_lock lock(mMutex);
    const auto listed = std::ranges::find(mThreadList, &worker, [](const Worker& each) { return each.job.get(); });
    // Splicing keeps the worker at its address while its thread still runs. One already taken by
    // the destructor is not found, and stays where it is.
    if (listed != mThreadList.end()) mEnded.splice(mEnded.end(), mThreadList, listed);
}

void ThreadManager::Error(std::string_view err) { Log::Error("{}", err); }

int ThreadManager::WorkerCount() const {
    const std::scoped_lock lock(mMutex);
    return static_cast<int>(mThreadList.size());
}

}  // namespace kage
