/*
 * The stopwatch keeps a banked total and the start of the present span; pausing folds the span
 * into the bank, and resuming opens a new one.
 */
#include "app/system_helper.h"

namespace kage {
namespace {

// A routine belongs to its first parameter.
Routine CallAfter(Component&, float seconds, Action callback) {
    co_await Seconds{seconds};
    callback();
}

}  // namespace

void SystemHelper::Timer::start() {
    mBanked = 0;
    mStartTime = CurrentTime();
}

void SystemHelper::Timer::pause() {
    // Read before mPaused is set, because Elaspsed gives the old bank alone once it is.
    mBanked = Elaspsed();
    mPaused = true;
}

void SystemHelper::Timer::resume() {
    mPaused = false;
    mStartTime = CurrentTime();
}

void SystemHelper::DelayStart(Ref<Component> owner, float seconds, Action callback) {
    CallAfter(*owner, seconds, std::move(callback));
}

}  // namespace kage
