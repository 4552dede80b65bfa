/*
 * Checks the object handles, callbacks, containers and Any value that the tests include from base,
 * mostly at the moments when lifetimes end. Counter serves as the common target: being Tracked, it
 * lets a Ref, Delegate, Listener or Any notice its death. Handles that only watch must then turn
 * null or silent, while a Shared one keeps the object alive.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "base/listener.h"
#include "base/map.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {
namespace {

using testing::ElementsAre;

struct Bell {
    virtual ~Bell() = default;
    virtual void Ring() = 0;
};

struct Counter : Tracked, Bell {
    int total = 0;
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    void Ring() override { ++total; }
};

TEST(Ref, DiesWithItsTargetAndIgnoresTheSlotsNextTenant) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> ref = first.get();
    const Ref<Tracked> base = ref;
    EXPECT_EQ(base.As<Counter>(), first.get());

    first.reset();
    Counter second;
    // Without the same slot being taken again, the checks below would prove nothing: the old Ref
    // must be null even though a live object now sits where its target was.
    ASSERT_EQ(second.TrackingId().slot, ref.Id().slot);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(ref, base);
    EXPECT_THROW(ref->Add(1), NullReference);
    EXPECT_THROW(Shared<Counter>()->Add(1), NullReference);
}

int gFreeCalls = 0;
int CountFreeCall() { return ++gFreeCalls; }

TEST(Delegate, ComparesByTargetAndMethodAndFallsSilent) {
    using Adder = Delegate<void(int)>;
    auto counter = std::make_unique<Counter>();
    Counter other;
    const Adder add{counter.get(), &Counter::Add};
    EXPECT_EQ(add, Adder(Ref(counter.get()), &Counter::Add));
    EXPECT_NE(add, Adder(counter.get(), &Counter::Subtract));
    EXPECT_NE(add, Adder(&other, &Counter::Add));

    // The lambda holds a raw pointer, so the delegate must check its target before running it.
    // Once the counter is gone the call is skipped and gives 0, the default int.
    const Delegate<int()> read{counter.get(), [raw = counter.get()] { return raw->total; }};
    const Delegate<int()> free{counter.get(), &CountFreeCall};
    gFreeCalls = 0;
    add(3);
    EXPECT_EQ(read(), 3);
    EXPECT_EQ(free(), 1);
    counter.reset();
    add(3);
    EXPECT_FALSE(add);
    EXPECT_EQ(read(), 0);
    EXPECT_EQ(free(), 0) << "a free function held for a target falls silent with it";
    EXPECT_EQ(gFreeCalls, 1);
}

TEST(Delegate, MayBeOverwrittenByItsOwnCallee) {
    Delegate<std::string()> slot;
    // The callee clears the slot that stores it and then reads its own capture, so the call must
    // keep the callable alive until it returns. A hundred characters normally need heap storage,
    // which makes a read after release easier to notice.
    slot = [&slot, text = std::string(100, 'x')] {
        slot = nullptr;
        return text;
    };
    EXPECT_EQ(slot().size(), 100u);
    EXPECT_FALSE(slot);
}

TEST(Event, RaisesByTheDispatchRuleAndMayDieInARaise) {
    Counter counter;
    auto event = std::make_unique<Event<void(int)>>();
    // Raised with 5, this swaps Add for Subtract, and the same raise reaches Subtract: 0 - 5 = -5.
    // Raised with 1, it destroys the event, so the Subtract handlers still waiting are not called
    // and the total stays at -5.
    event->Add([&](int amount) {
        event->Remove({&counter, &Counter::Add});
        event->Add({&counter, &Counter::Subtract});
        if (amount == 1) event.reset();
    });
    event->Add({&counter, &Counter::Add});
    (*event)(5);
    EXPECT_EQ(counter.total, -5) << "the removed handler is skipped and the added one called";
    EXPECT_EQ(event->Count(), 2);
    (*event)(1);
    EXPECT_FALSE(event);
    EXPECT_EQ(counter.total, -5);
}

TEST(Listener, WatchesATrackedObjectAndKeepsASharedOne) {
    Shared<Counter> counter = MakeShared<Counter>();
    const Listener<Bell> watching = counter.Get();
    Listener<Bell> keeping = counter;
    EXPECT_EQ(watching, keeping);

    // The object outlives this because `keeping` owns a share; once that is dropped too,
    // `watching` finds it gone.
    counter = nullptr;
    watching->Ring();
    keeping = nullptr;
    EXPECT_THROW(watching->Ring(), NullReference);
}

TEST(List, RefusesBadIndexes) {
    List<int> list{1, 2, 3};
    EXPECT_THROW(list[3], OutOfRange);
    EXPECT_THROW(list[-1], OutOfRange);
    // With three items, 3 is the last valid place to insert, as the call further down shows, and
    // two items cannot be removed from index 2.
    EXPECT_THROW(list.Insert(4, 0), OutOfRange);
    EXPECT_THROW(list.RemoveRange(2, 2), OutOfRange);
    EXPECT_THROW(List<bool>().RemoveLast(), OutOfRange);
    list.Insert(3, 4);
    // Adding the list to itself gives 1 2 3 4 1 2 3 4; removing five items from index 1 leaves 1 3
    // 4.
    list.AddRange(list);
    list.RemoveRange(1, 5);
    EXPECT_THAT(list, ElementsAre(1, 3, 4));
}

TEST(Map, KeepsOrderAndAddressesThroughGrowthAndRemoval) {
    Map<std::string, int> map{{"first", -1}};
    const int* first = map.Find("first");
    for (int i = 100; i > 0; --i) map.Set(std::to_string(i), i);
    // Leaves first, 3, 2 and 1 in the order they were added. The later Set changes 3 in place, so
    // 30 still comes before 2.
    map.RemoveIf([](const std::string&, int value) { return value > 3; });
    EXPECT_TRUE(map.Remove("1"));
    EXPECT_FALSE(map.TryAdd("3", 0));
    map.Set("3", 30);
    map["last"] = 9;

    EXPECT_EQ(map.Find("first"), first);
    EXPECT_THAT(Map(map).Values(), ElementsAre(-1, 30, 2, 9));
    EXPECT_THROW(map.At("50"), OutOfRange);
}

TEST(Any, KeepsAWidthButConvertsWhatFits) {
    EXPECT_TRUE(Any(int64_t{7}).Is<int64_t>());
    EXPECT_FALSE(Any(int64_t{7}).Is<int32_t>());
    EXPECT_EQ(Any(int64_t{7}).As<uint8_t>(), 7);
    EXPECT_EQ(Any(7.0).As<int>(), 7);
    EXPECT_EQ(Any(UINT64_MAX).As<uint64_t>(), UINT64_MAX);
    // Refused for a fraction, for size, or for not being a number: text is not parsed and a bool
    // does not count as 1.
    for (const Any& unfit : {Any(7.5), Any(1e30), Any(INT64_MAX), Any(UINT64_MAX), Any("7"), Any(true), Any()}) {
        EXPECT_THROW(unfit.As<int>(), InvalidCast) << unfit.ToString();
    }
}

TEST(Any, CarriesObjects) {
    auto counter = std::make_unique<Counter>();
    const Any watched = counter.get();
    EXPECT_EQ(watched.As<Ref<Counter>>(), counter.get());
    counter.reset();
    EXPECT_TRUE(watched.IsNull());

    const Shared<Bell> bell = MakeShared<Counter>();
    EXPECT_EQ(Any(bell).As<Shared<Counter>>(), bell);
    // Asking for an object where there is none gives an empty Shared, whereas an unfit number
    // throws.
    EXPECT_FALSE(Any(1).As<Shared<Counter>>());
    EXPECT_EQ(Any::Of(List<Any>{1, "two"}).As<List<Any>>()[1], Any("two"));
}

}  // namespace
}  // namespace kage
