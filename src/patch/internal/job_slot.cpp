#include "patch/internal/job_slot.h"

#include "base/errors.h"

namespace kage {

bool JobSlot::IsFree() const {
    const std::scoped_lock lock(mMutex);
    return !mHolder.stop_possible();
}

bool JobSlot::TryStart(Work work, std::function<void(JobOutcome)> onComplete) {
    const std::scoped_lock lock(mMutex);
    if (mIsClosed || mHolder.stop_possible()) return false;
    mHolder = std::stop_source();
    mJobs.push_back({std::move(work), std::move(onComplete), mHolder.get_token()});
    mArrival.notify_one();
    return true;
}

void JobSlot::CutOff() {
    const std::scoped_lock lock(mMutex);
    std::exchange(mHolder, std::stop_source(std::nostopstate)).request_stop();
}

void JobSlot::Close() {
    {
        const std::scoped_lock lock(mMutex);
        mIsClosed = true;
    }
    CutOff();
    mThread.request_stop();
    if (mThread.joinable()) mThread.join();
}

void JobSlot::Serve(std::stop_token closing) {
    for (;;) {
        std::unique_lock lock(mMutex);
        if (!mArrival.wait(lock, closing, [this] { return !mJobs.empty(); })) return;
        const Job job = std::move(mJobs.front());
        mJobs.pop_front();
        lock.unlock();

        const JobOutcome outcome = Run(job);
        if (job.onComplete) Guarded(typeid(JobSlot), "onComplete", [&] { job.onComplete(outcome); });
    }
}

JobOutcome JobSlot::Run(const Job& job) {
    JobOutcome outcome = JobOutcome::Failed;
    if (!job.stop.stop_requested()) Guarded(typeid(JobSlot), "work", [&] { outcome = job.work(job.stop); });

    const std::scoped_lock lock(mMutex);
    if (job.stop.stop_requested()) return JobOutcome::CutOff;
    mHolder = std::stop_source(std::nostopstate);
    return outcome;
}

}  // namespace kage
