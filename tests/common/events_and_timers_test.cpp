/*
 * Checks the event bus, the timer manager and the log by what they cause. Listeners and timers
 * each add a letter to one shared string, and a helper raises the event or runs one timer pass,
 * then returns the string and empties it, so an expected text such as "osn" gives both the calls
 * and their order. Timers fire only when a pass runs, which lets a test add and remove them in
 * between. Errors thrown by callbacks are caught by the code under test and read back from a
 * captured log.
 */
#include "base/date_time.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "engine/core/time.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"

namespace kage {
namespace {

class CallsTest : public AppTest {
protected:
    static constexpr uint16_t kEvent = ClientEventDefine::EVENT_TEST;

    Action Call(char name) {
        return [this, name] { mCalls += name; };
    }
    ObjectDelegate Hear(char name) {
        return [this, name](const Any&) { mCalls += name; };
    }
    // Each gives the calls that it caused.
    std::string Raise() {
        mEvents->DispatchEvent(kEvent);
        return std::exchange(mCalls, {});
    }
    // Time moves on before the pass runs. With 0 seconds the pass still takes in new additions and
    // fires timers without a delay.
    std::string Tick(double seconds = 0) {
        mEngine.PassTime(seconds);
        mTimers->OnUpdate();
        return std::exchange(mCalls, {});
    }

    std::string mCalls;
};

using EventBusTest = CallsTest;
using TimerTest = CallsTest;

TEST_F(EventBusTest, KeepsOrderAndDuplicates) {
    const ObjectDelegate twice = Hear('a');
    // The empty delegate in the middle must cost nothing: the calls are a, b, a. Removing the
    // delegate that was added twice takes only its first entry, which leaves "ba" and not "ab".
    for (const ObjectDelegate& listener : {twice, Hear('b'), ObjectDelegate(), twice})
        mEvents->AddEventListener(kEvent, listener);
    EXPECT_EQ(Raise(), "aba");
    mEvents->RemoveEventListener(kEvent, twice);
    EXPECT_EQ(Raise(), "ba");
}

TEST_F(EventBusTest, ARemovalCostsNoOtherListenerItsCallAndAnAdditionJoins) {
    // The listener captures its own variable by reference so that it can remove itself, and the
    // variable must outlive the dispatch.
    ObjectDelegate once = [&](const Any&) {
        mEvents->RemoveEventListener(kEvent, once);
        mEvents->AddEventListener(kEvent, Hear('n'));
        mCalls += 'o';
    };
    const ObjectDelegate late = Hear('l');
    mEvents->AddEventListener(kEvent, once);
    mEvents->AddEventListener(kEvent, [&](const Any&) { mEvents->RemoveEventListener(kEvent, late); });
    mEvents->AddEventListener(kEvent, Hear('s'));
    mEvents->AddEventListener(kEvent, late);
    // The first listener leaves and adds n, the second removes l before its turn, s runs, and n is
    // reached in the same walk. The second raise finds the silent remover, s and n.
    EXPECT_EQ(Raise(), "osn");
    EXPECT_EQ(Raise(), "sn");
    EXPECT_EQ(mEvents->ListenerCount(kEvent), 3);
}

TEST_F(EventBusTest, AThrowIsLoggedWithTheIdAndADestroyEndsTheWalk) {
    LogCapture log;
    // The argument picks the case: true makes the listener throw, and the null that Raise sends
    // makes it destroy the bus during the walk, so the listener behind it is not called.
    mEvents->AddEventListener(kEvent, [&](const Any& fail) { fail.IsNull() ? mEvents->Destroy() : throw Error("x"); });
    mEvents->AddEventListener(kEvent, Hear('a'));
    mEvents->DispatchEvent(kEvent, true);
    EXPECT_EQ(std::exchange(mCalls, {}), "a");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("client event 1: a listener threw Error: x"));
    EXPECT_EQ(Raise(), "");
    EXPECT_EQ(mEvents->ListenerCount(kEvent), 0);
}

TEST_F(TimerTest, TheFirstAdditionWinsUnlessItIsRemoved) {
    mTimers->AddRepeatTimer("k", 0, TimerManager::kForever, Call('a'));
    // The name is taken although the first timer is still waiting for its first pass, so this
    // addition is dropped. The same happens to c once that timer is running.
    mTimers->AddOnceTimer("k", 0, Call('b'));
    EXPECT_TRUE(mTimers->HasTimer("k"));
    EXPECT_EQ(Tick(), "a");
    mTimers->AddOnceTimer("k", 0, Call('c'));
    EXPECT_EQ(Tick(), "a");

    mTimers->RemoveTimer("k");
    EXPECT_FALSE(mTimers->HasTimer("k"));
    // A removed timer can still be fetched until a pass clears it away, but HasTimer no longer
    // counts it and its name is free for d.
    EXPECT_TRUE(mTimers->GetTimer("k"));
    mTimers->AddOnceTimer("k", 0, Call('d'));
    EXPECT_EQ(Tick(), "d");
    EXPECT_EQ(Tick(), "");
}

TEST_F(TimerTest, OnlySomeRemovalsReachPendingAdditions) {
    mTimers->AddOnceTimer("old_ui_1", 1, Call('o'));
    // This pass turns the first timer into a running one, while the three added next are still
    // pending when the removals come.
    Tick();
    mTimers->AddOnceTimer("spared", 0, Call('s'));
    mTimers->AddOnceTimer("dropped", 0, Call('d'));
    mTimers->AddOnceTimer("new_ui_2", 0, Call('n'));
    mTimers->RemoveTimer("spared", false);
    mTimers->RemoveTimer("dropped", true);
    // The text is matched inside the name, not just at its start, and reaches both the running
    // timer and the pending one.
    mTimers->RemoveTimerByPrefix("_ui_");
    EXPECT_FALSE(mTimers->HasTimer("old_ui_1"));
    // Clearing leaves pending additions alone, so the spared timer still fires.
    mTimers->ClearTimers();
    EXPECT_EQ(Tick(1), "s");
}

TEST_F(TimerTest, RepeatsFromTheLastFiringOnRealTime) {
    // With the time scale at 0 the timers still come due, so they do not run on scaled time.
    Time::SetScale(0);
    mTimers->AddRepeatTimer("twice", 1, 2, Call('a'));
    mTimers->AddLuaRepeatTimer(
        "zero", 1, 0, [&](const Any& name) { mCalls += name.ToString(); }, "z");
    // The first firing is late, at 1.75, and the next is due one second after it, at 2.75. Counted
    // from the start it would be due at 2 and fire in the pass at 2.25. A repeat count of 0 gives
    // one firing.
    EXPECT_EQ(Tick(1.75), "az");
    EXPECT_EQ(Tick(0.5), "");
    EXPECT_EQ(Tick(0.5), "a");
    EXPECT_EQ(Tick(5), "");
}

TEST_F(TimerTest, CallbacksMayRearmAndRemove) {
    mTimers->AddOnceTimer("first", 0, [&] {
        mTimers->RemoveTimer("second");
        mTimers->AddOnceTimer("first", 0, Call('r'));
        // A pass started from within a callback fires nothing, not even the timer just added again
        // under its own name, which waits for the next pass.
        mTimers->OnUpdate();
    });
    mTimers->AddOnceTimer("second", 0, Call('s'));
    EXPECT_EQ(Tick(), "");
    EXPECT_EQ(Tick(), "r");
}

TEST_F(TimerTest, CountsDown) {
    mTimers->AddDelayTimer("k", 1, [&](double left, const List<Any>& args) { mCalls = JoinedText(args[0], left); },
                           {"t"});
    // The callback runs on each pass with the time left: 1 - 0.333 is written as 0.67. The pass at
    // 1.333 gives 0 and not a negative rest, and it is the last call.
    EXPECT_EQ(Tick(0.333), "t0.67");
    EXPECT_EQ(Tick(1), "t0");
    EXPECT_EQ(Tick(1), "");
}

TEST_F(TimerTest, AThrowingTimerIsLoggedAndHasFired) {
    LogCapture log;
    const Action fail = [] { throw Error("x"); };
    mTimers->AddOnceTimer("once", 0, fail);
    mTimers->AddRepeatTimer("repeat", 1, TimerManager::kForever, fail);
    mTimers->AddOnceTimer("behind", 0, Call('b'));
    mTimers->AddOnceTimerScale(0, TimerWeight2, [](const List<Any>&) { throw Error("y"); });
    // One pass meets all three throws and still reaches b. The scale timer's error comes first in
    // the log, although it was added last.
    EXPECT_EQ(Tick(1), "b");
    // A timer that throws counts as fired: the single one is gone, and the repeating one waits for
    // its next period.
    EXPECT_EQ(Tick(), "");
    EXPECT_TRUE(mTimers->HasTimer("repeat"));
    EXPECT_FALSE(mTimers->HasTimer("once"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("time scale timer 2: a listener threw Error: y",
                                                   "timer once: a listener threw Error: x",
                                                   "timer repeat: a listener threw Error: x"));
}

TEST_F(TimerTest, AnyEndingScaleTimerResetsTheScale) {
    Time::SetScale(0.5f);
    mTimers->AddOnceTimerScale(1, TimerWeight2);
    mTimers->AddOnceTimerScale(9, TimerWeight8);
    Tick(1);
    // At exactly 1 second the scale still holds. By 1.1 the first timer has ended and set it to 1,
    // although the heavier timer runs until 9.
    EXPECT_EQ(Time::Scale(), 0.5f);
    Tick(0.1);
    EXPECT_EQ(Time::Scale(), 1);
    // The removal spares a timer of the weight it is given, and the check for high weights counts
    // an equal one.
    mTimers->RemoveLowWeightTimer(TimerWeight8);
    EXPECT_TRUE(mTimers->HasHighWeightTimer(TimerWeight8));
    EXPECT_FALSE(mTimers->HasHighWeightTimer(TimerWeight16));
}

TEST(LogManagerTest, StampsTagsAndObeysTheTraceFlag) {
    WallClock::SetZone("UTC");
    // Zone and clock are fixed so that the stamp can be compared as text. Hour 20 is written as
    // 08, on a twelve-hour clock.
    WallClock::Set(DateTime(2026, 3, 1, 20, 5, 2, 417));
    LogCapture log;
    // The pieces are joined without separators: null adds nothing, true reads as True, and an
    // error gives its message.
    LogManager::LogError("hp", 5, ' ', 0.1f, nullptr, true, Error("!"));
    LogManager::LogFight(List<Any>{"a", 1});
    // An empty tag with a null value leaves no line at all.
    LogManager::Log("", Any());
    // With the flag off, neither the warning nor the exception is written, so one error remains.
    // The flag is global and is set back before the checks.
    GlobalData::mTrace = false;
    LogManager::LogWarning("quiet");
    LogManager::LogException(Error("quiet"));
    GlobalData::mTrace = true;
    WallClock::Reset();

    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[2026-03-01 08:05:02:417][Error]hp5 0.1True!",
                                                     "<color=yellow>[2026-03-01 08:05:02:417][Fight]a1</color>"}));
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace kage
