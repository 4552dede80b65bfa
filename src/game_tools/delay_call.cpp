/*
 * Polls a clock on each update and fires the stored callback once the delay has passed.
 */
#include "game_tools/delay_call.h"

#include "engine/core/time.h"

namespace kage {

DelayCall::DelayCall(OnTick onTick, float delay, bool once, bool ignoreTimeScale, List<Any> args)
    : mOnTick(std::move(onTick)), mArgs(std::move(args)), mDelay(delay), mOnce(once), mIgnore(ignoreTimeScale) {}

DelayCall::DelayCall(float delay, bool once, bool ignoreTimeScale, List<Any> args)
    : DelayCall(nullptr, delay, once, ignoreTimeScale, std::move(args)) {}

void DelayCall::Destroy() {
    mLoop = false;
    mOnTick = nullptr;
}

void DelayCall::OnUpdate() {
    const double now = mIgnore ? Time::UnscaledNow() : Time::Now();
    if (!mLoop || now - mLastTime < mDelay) return;
    // Taken even with no callback set, so one set later may still wait up to a full delay.
    mLastTime = now;
    if (!mOnTick) return;
    // Cleared before the call, so a callback that calls Play again stays armed.
    if (mOnce) mLoop = false;
    // A copy, since the callee may free this object.
    mOnTick(mArgs.Snapshot());
}

}  // namespace kage
