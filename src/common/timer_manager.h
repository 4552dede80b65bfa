// Named timers on real time, and the timers that end a slow motion. Main ticks them.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/map.h"
#include "engine/core/manager.h"

namespace kage {

using TimerCallback = Delegate<void(const List<Any>&)>;
using LuaTimerCallback = Delegate<void(const Any&)>;
// These first get the seconds left.
using TimerCountCallback = Delegate<void(double, const List<Any>&)>;
using LuaTimerCountCallback = Delegate<void(double, const Any&)>;

enum TimerType : int { TimerType_Once = 1, TimerType_Repeat = 2, TimerType_Delay = 3 };

enum TimerWeight : int { TimerWeight0 = 0, TimerWeight2 = 2, TimerWeight4 = 4, TimerWeight8 = 8, TimerWeight16 = 16 };

// Removals and then additions take effect at the start of the next tick, so a callback may add and remove any timer.
// Of two additions of one key the first wins, and a running timer wins over both unless it has been removed.
class TimerManager : public Manager<TimerManager> {
public:
    static constexpr int kForever = -1;

    struct Timer {
        TimerType mType = TimerType_Once;
        float mTimerDuring = 0;
        // In seconds of real time since start-up.
        float mEndTime = 0;
        // The firings left, or kForever.
        int mCount = 1;
        TimerCallback mCb;
        LuaTimerCallback mLuaCb;
        TimerCountCallback mCountCb;
        LuaTimerCountCallback mLuaCountCb;
        bool luaUse = false;
        List<Any> mArgs;
        Any mLuaArg;
    };

    struct ScaleTimer {
        float mEndTime = 0;
        TimerCallback mCb;
        List<Any> mArgs;
        TimerWeight mTimerWeight = TimerWeight0;
    };

    void AddOnceTimer(std::string_view timerKey, float timerDuring, Action cb);
    void AddOnceTimer(std::string_view timerKey, float timerDuring, TimerCallback cb, List<Any> args);
    void AddLuaOnceTimer(std::string_view timerKey, float timerDuring, LuaTimerCallback cb, Any arg = {});

    // Fires `count` times, and at least once. An interval starts when the last callback has returned.
    void AddRepeatTimer(std::string_view timerKey, float timerDuring, int count, Action cb);
    void AddRepeatTimer(std::string_view timerKey, float timerDuring, int count, TimerCallback cb, List<Any> args);
    void AddLuaRepeatTimer(std::string_view timerKey, float timerDuring, int count, LuaTimerCallback cb, Any arg = {});

    // Reports the time left, to two decimals, on every tick, and 0 on the last.
    void AddDelayTimer(std::string_view timerKey, float timerDuring, TimerCountCallback cb, List<Any> args = {});
    void AddLuaDelayTimer(std::string_view timerKey, float timerDuring, LuaTimerCountCallback cb, Any arg = {});

    // Does nothing; scripts still call it.
    void AddCountDownTimer(std::string_view /*timerKey*/, float /*timerDuring*/, int /*repeatCount*/,
                           TimerCallback /*cb*/, List<Any> /*args*/ = {}) {}

    // The running timer, even if it is about to be removed.
    Shared<Timer> GetTimer(std::string_view timeKey) const;
    bool HasTimer(std::string_view timeKey) const;

    // The running timer falls silent at once. One added since the last tick is dropped only with `immediately`.
    void RemoveTimer(std::string_view timerKey, bool immediately = false);
    // Removes every timer, running or just added, whose key contains the text anywhere.
    void RemoveTimerByPrefix(std::string_view timerKey);
    // Spares the timers added since the last tick.
    void ClearTimers();

    // When any of these ends, the time scale goes back to 1.
    void AddOnceTimerScale(float timerDuring, TimerWeight weight, TimerCallback cb = nullptr, List<Any> args = {});
    // Whether one has at least that weight.
    bool HasHighWeightTimer(TimerWeight weight) const;
    void RemoveLowWeightTimer(TimerWeight weight);
    void ClearTimerScale() { mScaleTimerList.Clear(); }

    // A callback that throws is logged with its key and its timer has fired; the other timers go on.
    void OnUpdate();

private:
    struct Running {
        Shared<Timer> timer;
        bool removalPending = false;

        void Tick(std::string_view key);
        void CountFiring();
        void Cancel();
    };

    void Add(std::string_view key, float during, Timer timer);
    void EndScaleTimers();

    Map<std::string, Shared<Timer>> mTimeAddKeys;
    Map<std::string, Running> mTimerDic;
    List<ScaleTimer> mScaleTimerList;
    bool mTicking = false;
};

}  // namespace kage
