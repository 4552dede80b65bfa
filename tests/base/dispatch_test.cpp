/*
 * Pins down what happens to a DispatchList that its own listeners change while it is calling them.
 * A table of scenes drives one loop, which builds a list of letters, dispatches it twice and
 * compares the letters heard. Edits happen in the first dispatch, and the second shows what they
 * left behind. Separate tests cover listeners that throw, a list moved or destroyed in mid-walk,
 * and counting and copying during a walk.
 */
#include "base/dispatch.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/base/log_capture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Listeners are letters; each dispatch writes down the letters it called.
using Letters = DispatchList<char>;

// What a listener does on its first call: to the list, or by dispatching it again.
using Action = std::function<void(Letters& list, const std::function<void()>& dispatch)>;

// Actions are keyed by letter, so a letter listed twice shares one action, run only at the first
// call of either registration. Each dispatch field spells the letters in the order they must be
// heard.
struct Scene {
    const char* name;
    const char* listeners;
    std::map<char, Action> firstCall;
    const char* firstDispatch;
    const char* secondDispatch;
};

Action Removes(char listener) {
    return [listener](Letters& list, auto) { list.Remove(listener); };
}
Action RemovesLast(char listener) {
    return [listener](Letters& list, auto) { list.RemoveLast(listener); };
}
Action Adds(char listener) {
    return [listener](Letters& list, auto) { list.Add(listener); };
}
Action Clears() {
    return [](Letters& list, auto) { list.Clear(); };
}
Action DispatchesAgain() {
    return [](Letters&, const std::function<void()>& dispatch) { dispatch(); };
}
// Runs both actions within one call of the listener, so the list is edited twice before the walk
// moves on.
Action Then(Action first, Action second) {
    return [=](Letters& list, const std::function<void()>& dispatch) {
        first(list, dispatch);
        second(list, dispatch);
    };
}

TEST(DispatchList, EditsDuringADispatchCostNoOtherListenerItsCall) {
    // clang-format off
    const Scene scenes[] = {
        {"a listener removes itself", "abc", {{'a', Removes('a')}}, "abc", "bc"},
        {"one removes a later one", "abc", {{'a', Removes('c')}}, "ab", "ab"},
        {"one removes an earlier one", "abc", {{'b', Removes('a')}}, "abc", "bc"},
        {"one removes itself and the next", "abcd", {{'b', Then(Removes('b'), Removes('c'))}}, "abd", "ad"},
        {"one listed twice removes a registration", "aab", {{'a', Removes('a')}}, "aab", "ab"},
        {"one listed twice removes its last", "aba", {{'a', RemovesLast('a')}}, "ab", "ab"},
        {"one removed and added again comes last", "abc", {{'a', Then(Removes('b'), Adds('b'))}}, "acb", "acb"},
        {"added listeners are called in the same dispatch", "ab", {{'a', Adds('c')}, {'c', Adds('d')}}, "abcd", "abcd"},
        {"a clear ends the dispatch", "abc", {{'b', Clears()}}, "ab", ""},
        {"one added after a clear is called", "abc", {{'b', Then(Clears(), Adds('d'))}}, "abd", "d"},
        {"holes last till the outer walk ends", "abc", {{'a', DispatchesAgain()}, {'b', Removes('a')}}, "aabcbc", "bc"},
        {"an inner removal holds outside", "abc", {{'a', DispatchesAgain()}, {'b', Removes('c')}}, "aabb", "ab"},
    };
    // clang-format on
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        Letters list;
        for (const char* listener = scene.listeners; *listener; ++listener) list.Add(*listener);
        std::string heard;
        std::set<char> called;
        // Held in a std::function and captured by reference so that a listener can be handed the
        // very dispatch it is running in. For "abc" where a dispatches again and b removes a, the
        // inner walk adds "abc" after the outer a, and the outer walk then goes on with b and c:
        // "aabcbc". Closing the gap during the inner walk would shift b into a's place, and the
        // outer walk would miss it.
        std::function<void()> dispatch = [&] {
            list.Dispatch("test", 1, [&](char listener) {
                heard += listener;
                const auto action = scene.firstCall.find(listener);
                // The letter is marked as called before its action runs; otherwise a listener that
                // dispatches again would recurse without end. The set outlives the first dispatch,
                // so the second one edits nothing.
                if (called.insert(listener).second && action != scene.firstCall.end()) action->second(list, dispatch);
            });
        };
        dispatch();
        EXPECT_EQ(heard, scene.firstDispatch);
        // The count must match the letters of the second dispatch, so places emptied by a removal
        // are not counted.
        EXPECT_EQ(list.Count(), static_cast<int>(std::string_view(scene.secondDispatch).size()));
        heard.clear();
        dispatch();
        EXPECT_EQ(heard, scene.secondDispatch);
    }
}

TEST(DispatchList, AThrowingListenerIsLoggedWithTheEventAndTheRestAreCalled) {
    LogCapture log;
    Letters list;
    for (const char listener : {'a', 'b', 'c'}) list.Add(listener);
    std::string heard;
    list.Dispatch("view", "bag", [&](char listener) {
        heard += listener;
        if (listener != 'c') throw OutOfRange("boom");
    });
    EXPECT_EQ(heard, "abc");
    EXPECT_THAT(log.Errors(), ElementsAre("view bag: a listener threw OutOfRange: boom",
                                          "view bag: a listener threw OutOfRange: boom"));
}

TEST(DispatchList, MayBeMovedAndDestroyedByItsListener) {
    using Owners = DispatchList<std::shared_ptr<int>>;
    auto list = std::make_unique<Owners>();
    for (int value = 1; value <= 3; ++value) list->Add(std::make_shared<int>(value));
    std::unique_ptr<Owners> moved;
    std::vector<int> heard;
    list->Dispatch("test", 1, [&](const std::shared_ptr<int>& listener) {
        // The move comes before the reset, so the walk must go on in the new owner after the list
        // it started from is destroyed.
        if (*listener == 1) moved = std::make_unique<Owners>(std::move(*list)), list.reset();
        if (*listener == 2) moved.reset();
        // For listener 2 this reads the reference after the list holding it has been destroyed, so
        // the dispatch has to keep the listener alive until its call returns.
        heard.push_back(*listener);
    });
    EXPECT_THAT(heard, ElementsAre(1, 2)) << "a moved list goes on, and a destroyed one ends";
}

TEST(DispatchList, CountsRegistrationsAndCopiesOnlyThem) {
    Letters list;
    for (const char listener : {'a', 'b', 'a'}) list.Add(listener);
    Letters copy;
    list.Dispatch("test", 1, [&](char listener) {
        // Only the first a finds three registrations. It removes both a's, its own included, so
        // the walk goes on to b, skips the second a and ends with the c added below.
        if (listener != 'a' || list.Count() != 3) return;
        EXPECT_TRUE(list.IsWalked());
        EXPECT_EQ(list.RemoveIf([](char listed) { return listed == 'a'; }), 2);
        EXPECT_FALSE(list.Contains('a'));
        // Copied in mid-walk, with two registrations just removed: the copy must take b alone, and
        // not the state of being walked, which no dispatch of its own would ever end.
        copy = list;
        list.Add('c');
    });
    EXPECT_FALSE(list.IsWalked());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_THAT(list.Snapshot(), ElementsAre('b', 'c'));
    EXPECT_THAT(copy.Snapshot(), ElementsAre('b'));
    EXPECT_FALSE(copy.IsWalked());
    EXPECT_THAT(Letters().Snapshot(), IsEmpty());
}

}  // namespace
}  // namespace kage
