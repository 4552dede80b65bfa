// A thread that takes one job at a time.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "patch/muti_thread_manager.h"

namespace kage {

// Every job that was accepted is completed once. One that was cut off ends before the next begins, so the two never
// meet at a file, and its end leaves the slot alone.
class JobSlot {
public:
    // Succeeded, Failed or NotStored.
    using Work = std::function<JobOutcome(std::stop_token)>;

    JobSlot() = default;
    // Cuts off the job, and waits for its end.
    ~JobSlot() { Close(); }

    bool IsFree() const;
    bool TryStart(Work work, std::function<void(JobOutcome)> onComplete);
    void CutOff();
    // Cuts off the job, and accepts no more.
    void Close();

private:
    struct Job {
        Work work;
        std::function<void(JobOutcome)> onComplete;
        std::stop_token stop;
    };

    void Serve(std::stop_token closing);
    JobOutcome Run(const Job& job);

    mutable std::mutex mMutex;
    std::condition_variable_any mArrival;
    std::deque<Job> mJobs;
    // Of the job that holds the slot, if one does.
    std::stop_source mHolder{std::nostopstate};
    bool mIsClosed = false;
    std::jthread mThread{std::bind_front(&JobSlot::Serve, this)};
};

}  // namespace kage
