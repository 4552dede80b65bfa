/*
 * Keeps a pool of released operators and drives the running ones from the updater: Play hooks Tick
 * in, each Tick counts a wait or runs the front call, and Stop unhooks it.
 */
#include "ui/view/async_operator.h"

#include <algorithm>

#include "resources/none_display_updater_manager.h"

namespace kage {

namespace {

List<Shared<AsyncOperator>> sAsyncOperators;

}  // namespace

Shared<AsyncOperator> AsyncOperator::Retrieve() {
    return sAsyncOperators.IsEmpty() ? MakeShared<AsyncOperator>() : sAsyncOperators.RemoveAt(0);
}

bool AsyncOperator::Contains(Shared<AsyncOperator> candidate) { return sAsyncOperators.Contains(candidate); }

void AsyncOperator::Release() {
    sAsyncOperators.AddUnique(Self());
    Stop(true);
    WaitFrame = kDefaultWait;
}

void AsyncOperator::Pop(int count) { mDelayCalls.RemoveRange(0, std::clamp(count, 0, mDelayCalls.Count())); }

void AsyncOperator::Play() {
    if (mRunning) return;
    NoneDisplayUpdaterManager::Instance()->onExcute.Add({Self(), &AsyncOperator::Tick});
    mRunning = true;
}

void AsyncOperator::Stop(bool clearAll) {
    const Shared<AsyncOperator> self = Self();  // The updater may be its last holder.
    const Ref<NoneDisplayUpdaterManager> updater = NoneDisplayUpdaterManager::Instance();
    if (std::exchange(mRunning, false) && updater) updater->onExcute.Remove({self, &AsyncOperator::Tick});
    if (clearAll) ClearQueue();
}

void AsyncOperator::Tick() {
    if (!mRunning) return;  // Stopped by an earlier call of this frame.
    // From a fresh start with WaitFrame at 2, two ticks only count and the third runs a call, so
    // calls come on ticks 3, 6, 9.
    if (mFrameLoop < WaitFrame) {
        ++mFrameLoop;
        return;
    }
    mFrameLoop = 0;
    if (mDelayCalls.IsEmpty()) return Stop(true);
    // Taken out before it runs, so that the call may push, pop or release this operator.
    const AsyncParams next = mDelayCalls.RemoveAt(0);
    if (next.callback) next.callback(next.oParams);
}

}  // namespace kage
