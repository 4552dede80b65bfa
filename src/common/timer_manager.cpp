/*
 * Staged additions wait in mTimeAddKeys until OnUpdate moves them into mTimerDic, whose entries it
 * then ticks against real time. Removal only marks a running entry and empties its callbacks, and
 * the next tick erases it, so the map keeps its shape while callbacks run. Timers for the time
 * scale bypass this staging: they live in a plain list and are ended at the start of a tick,
 * before removals and additions are applied.
 */
#include "common/timer_manager.h"

#include "base/dispatch.h"
#include "base/numbers.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "engine/core/time.h"

namespace kage {
namespace {

float Now() { return static_cast<float>(Time::RealNow()); }

TimerCallback IgnoringArguments(Action action) {
    return [action = std::move(action)](const List<Any>&) { action(); };
}

void ReportTimeLeft(const TimerManager::Timer& timer, double left) {
    timer.luaUse ? timer.mLuaCountCb(left, timer.mLuaArg) : timer.mCountCb(left, timer.mArgs);
}

}  // namespace

void TimerManager::AddOnceTimer(std::string_view timerKey, float timerDuring, Action cb) {
    AddOnceTimer(timerKey, timerDuring, IgnoringArguments(std::move(cb)), {});
}

void TimerManager::AddOnceTimer(std::string_view timerKey, float timerDuring, TimerCallback cb, List<Any> args) {
    Add(timerKey, timerDuring, {.mCb = std::move(cb), .mArgs = std::move(args)});
}

void TimerManager::AddLuaOnceTimer(std::string_view timerKey, float timerDuring, LuaTimerCallback cb, Any arg) {
    Add(timerKey, timerDuring, {.mLuaCb = std::move(cb), .luaUse = true, .mLuaArg = std::move(arg)});
}

void TimerManager::AddRepeatTimer(std::string_view timerKey, float timerDuring, int count, Action cb) {
    AddRepeatTimer(timerKey, timerDuring, count, IgnoringArguments(std::move(cb)), {});
}

void TimerManager::AddRepeatTimer(std::string_view timerKey, float timerDuring, int count, TimerCallback cb,
                                  List<Any> args) {
    Add(timerKey, timerDuring,
        {.mType = TimerType_Repeat, .mCount = count, .mCb = std::move(cb), .mArgs = std::move(args)});
}

void TimerManager::AddLuaRepeatTimer(std::string_view timerKey, float timerDuring, int count, LuaTimerCallback cb,
                                     Any arg) {
    Add(timerKey, timerDuring,
        {.mType = TimerType_Repeat,
         .mCount = count,
         .mLuaCb = std::move(cb),
         .luaUse = true,
         .mLuaArg = std::move(arg)});
}

void TimerManager::AddDelayTimer(std::string_view timerKey, float timerDuring, TimerCountCallback cb, List<Any> args) {
    Add(timerKey, timerDuring, {.mType = TimerType_Delay, .mCountCb = std::move(cb), .mArgs = std::move(args)});
}

void TimerManager::AddLuaDelayTimer(std::string_view timerKey, float timerDuring, LuaTimerCountCallback cb, Any arg) {
    Add(timerKey, timerDuring,
        {.mType = TimerType_Delay, .mLuaCountCb = std::move(cb), .luaUse = true, .mLuaArg = std::move(arg)});
}

// The end time is fixed here, not when the tick picks the timer up, so the wait in the staging map
// counts towards the duration: 2 seconds added at 10.0 end at 12.0. TryAdd discards a second
// addition under a staged key whole, with its callback and arguments.
void TimerManager::Add(std::string_view key, float during, Timer timer) {
    timer.mTimerDuring = during;
    timer.mEndTime = Now() + during;
    mTimeAddKeys.TryAdd(key, MakeShared<Timer>(std::move(timer)));
}

// Looks at running timers only, so one added since the last tick is not found here although
// HasTimer already reports it.
Shared<TimerManager::Timer> TimerManager::GetTimer(std::string_view timeKey) const {
    return timeKey.empty() ? nullptr : mTimerDic.Get(timeKey).timer;
}

bool TimerManager::HasTimer(std::string_view timeKey) const {
    const Running* running = mTimerDic.Find(timeKey);
    return !timeKey.empty() && (mTimeAddKeys.Contains(timeKey) || (running && !running->removalPending));
}

// Removing and then adding a key replaces its running timer, because the tick erases the marked
// entry before it merges. In the other order the new timer survives unless `immediately` is set.
void TimerManager::RemoveTimer(std::string_view timerKey, bool immediately) {
    if (immediately) mTimeAddKeys.Remove(timerKey);
    if (Running* running = mTimerDic.Find(timerKey)) running->Cancel();
}

void TimerManager::RemoveTimerByPrefix(std::string_view timerKey) {
    mTimeAddKeys.RemoveIf([&](const std::string& key, const Shared<Timer>&) { return Contains(key, timerKey); });
    // Running entries are marked, not erased, because a callback may call this while OnUpdate is
    // walking the same map.
    for (auto& [key, running] : mTimerDic) {
        if (Contains(key, timerKey)) running.Cancel();
    }
}

void TimerManager::ClearTimers() {
    for (auto& [key, running] : mTimerDic) running.Cancel();
}

void TimerManager::AddOnceTimerScale(float timerDuring, TimerWeight weight, TimerCallback cb, List<Any> args) {
    mScaleTimerList.Add({Now() + timerDuring, std::move(cb), std::move(args), weight});
}

bool TimerManager::HasHighWeightTimer(TimerWeight weight) const {
    return std::ranges::any_of(mScaleTimerList, [&](const ScaleTimer& timer) { return timer.mTimerWeight >= weight; });
}

void TimerManager::RemoveLowWeightTimer(TimerWeight weight) {
    mScaleTimerList.RemoveIf([&](const ScaleTimer& timer) { return timer.mTimerWeight < weight; });
}

void TimerManager::OnUpdate() {
    // Only a tick edits the running timers, which is what makes it safe to walk them across callbacks.
    if (std::exchange(mTicking, true)) return;
    // Resets the flag on every way out, an exception included; were it left set, each later tick
    // would return at once.
    const ScopeExit done([this] { mTicking = false; });

    EndScaleTimers();
    // Has to come before the merge: a removed entry still holding its key would make TryAdd reject
    // the timer meant to replace it.
    mTimerDic.RemoveIf([](const std::string&, const Running& running) { return running.removalPending; });
    for (const auto& [key, timer] : mTimeAddKeys) mTimerDic.TryAdd(key, {timer});
    // Also drops the additions that lost to a running timer. Emptied before the callbacks run, the
    // map then collects what they add for the next tick.
    mTimeAddKeys.Clear();
    for (auto& [key, running] : mTimerDic) running.Tick(key);
}

void TimerManager::EndScaleTimers() {
    // Goes backwards so that RemoveAt does not shift entries still to be visited. A callback may
    // shorten the list, hence the HasIndex test on each step.
    for (int index = mScaleTimerList.Count() - 1; index >= 0; --index) {
        if (!mScaleTimerList.HasIndex(index) || mScaleTimerList[index].mEndTime >= Now()) continue;
        // Taken out of the list before its callback runs, so the callback may edit or clear the
        // list without losing the entry in use.
        const ScaleTimer ended = mScaleTimerList.RemoveAt(index);
        // Reset before the callback, so a scale that the callback sets is not overwritten here.
        Time::SetScale(1);
        CallListener("time scale timer", static_cast<int>(ended.mTimerWeight), [&] { ended.mCb(ended.mArgs); });
    }
}

void TimerManager::Running::Tick(std::string_view key) {
    if (timer->mType < TimerType_Once || timer->mType > TimerType_Delay) return;
    if (const float left = timer->mEndTime - Now(); left > 0) {
        if (timer->mType == TimerType_Delay)
            CallListener("timer", key, [&] { ReportTimeLeft(*timer, RoundHalfEven(left, 2)); });
        return;
    }

    // Runs after the callback, even one that throws. If a repeating timer's callback cancels it,
    // CountFiring may move its end time but does not clear the removal mark.
    const ScopeExit fired([this] { CountFiring(); });
    CallListener("timer", key, [&] {
        if (timer->mType == TimerType_Delay) {
            ReportTimeLeft(*timer, 0);
        } else {
            timer->luaUse ? timer->mLuaCb(timer->mLuaArg) : timer->mCb(timer->mArgs);
        }
    });
}

void TimerManager::Running::CountFiring() {
    // Testing kForever first keeps -1 from being decremented. A count of 3 goes to 2 and 1,
    // rearming each time, then to 0 and removal: three firings. A count of 0 drops to -1 and is
    // removed after one.
    if (timer->mType == TimerType_Repeat && (timer->mCount == kForever || --timer->mCount > 0)) {
        // Measured from now and not from the old end time, so late firings do not bunch up: a
        // 1-second timer due at 5.0 that fires at 5.3 is next due at 6.3.
        timer->mEndTime = Now() + timer->mTimerDuring;
    } else {
        removalPending = true;
    }
}

void TimerManager::Running::Cancel() {
    removalPending = true;
    // Tick does not look at removalPending, so emptying the callbacks is what silences a timer
    // cancelled earlier in the same walk.
    timer->mCb = nullptr;
    timer->mLuaCb = nullptr;
    timer->mCountCb = nullptr;
    timer->mLuaCountCb = nullptr;
}

}  // namespace kage
