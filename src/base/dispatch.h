// A list of listeners, and the rule by which the client's events and messages call them. Timers keep its guard,
// CallListener, but one added during a tick starts at the next. One path keeps rules of its own, which its handlers
// and the scripts that bind there rely on: a server object's property change reaches the receiver's single callback,
// then the unit's own handlers (`IUnitObject::OnObjectPropertyChange`), then the bindings of its id
// (`BindPropManager::CallBackProp`); each says where it differs, and docs/architecture.md lists and walks the three.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/errors.h"

namespace kage {

// Logs the exception being handled as thrown by a listener of the event `kind` `id` ("client event 66", "view 2").
// Call it only inside a catch block.
void LogListenerException(std::string_view kind, std::string_view id);

// Calls one listener of an event. If it throws, the exception is logged with the event and goes no further, so that
// the listeners after it are still called. The id is formatted only then; a type_info names the type.
template <class Id, class Call>
void CallListener(std::string_view kind, const Id& id, Call&& call) {
    try {
        call();
    } catch (const std::exception&) {
        if constexpr (std::same_as<Id, std::type_info>) {
            LogListenerException(kind, TypeName(id));
        } else {
            LogListenerException(kind, fmt::format("{}", id));
        }
    }
}

// Whether a T may be overwritten or destroyed while it is being called, and does nothing when called empty. A dispatch
// calls such a listener where it lies, and its holes too, rather than copy each and test each.
template <class T>
inline constexpr bool kCallableInPlace = false;

// Listeners in the order of their registration; one registered twice is listed twice. Dispatch calls them under this
// rule, whatever they do meanwhile to the list, to each other or to themselves:
//   - each listener is called once for each of its registrations;
//   - a registration removed before its turn is not called, and a removal never costs another listener its call;
//   - a listener added during the dispatch is called in it too, after those before it;
//   - a listener that throws is logged with the event, and the rest are still called.
// A listener may also clear or destroy the list, which ends the dispatch. Entries removed during a dispatch stay as
// holes until the outermost dispatch of the list ends, so that positions never shift under a walk, and a dispatch
// allocates nothing once the list has reached its size.
//
// `T` is copyable and has ==. Unless it is callable in place, an entry is copied before it is called, so that a
// listener may drop its own last owner.
template <class T>
class DispatchList {
public:
    DispatchList() = default;
    // Copies the listeners, not the dispatches under way.
    DispatchList(const DispatchList& other) {
        for (const Entry& entry : other.Entries()) {
            if (entry.live) Add(entry.listener);
        }
    }
    DispatchList& operator=(const DispatchList& other) {
        if (this != &other) *this = DispatchList(other);
        return *this;
    }
    DispatchList(DispatchList&& other) noexcept : mState(std::exchange(other.mState, nullptr)) {}
    DispatchList& operator=(DispatchList&& other) noexcept {
        if (this != &other) {
            Release();
            mState = std::exchange(other.mState, nullptr);
        }
        return *this;
    }
    ~DispatchList() { Release(); }

    void Add(T listener) {
        if (!mState) mState = new State();
        mState->entries.push_back({std::move(listener), true});
        ++mState->live;
    }
    // Removes the first registration equal to `listener`; says whether there was one.
    bool Remove(const T& listener) {
        const int at = Find(listener, false);
        if (at >= 0) RemoveAt(at);
        return at >= 0;
    }
    // Removes the last registration equal to `listener`; says whether there was one.
    bool RemoveLast(const T& listener) {
        const int at = Find(listener, true);
        if (at >= 0) RemoveAt(at);
        return at >= 0;
    }
    // Returns how many registrations it removed.
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        int removed = 0;
        for (int at = 0; at < static_cast<int>(Entries().size()); ++at) {
            if (Entries()[at].live && matches(std::as_const(Entries()[at].listener))) {
                RemoveAt(at);
                if (!IsWalked()) --at;
                ++removed;
            }
        }
        return removed;
    }
    void Clear() {
        if (!mState) return;
        if (IsWalked()) {
            for (Entry& entry : mState->entries) Drop(*mState, entry);
        } else {
            mState->entries.clear();
            mState->live = 0;
        }
    }

    bool Contains(const T& listener) const { return Find(listener, false) >= 0; }
    // The registrations.
    int Count() const { return mState ? mState->live : 0; }
    bool IsEmpty() const { return Count() == 0; }
    // Whether a dispatch of this list is under way.
    bool IsWalked() const { return mState && mState->walks > 0; }

    // The registrations as they stand, for a caller that must call something on each of them besides a dispatch.
    std::vector<T> Snapshot() const {
        std::vector<T> listeners;
        for (const Entry& entry : Entries()) {
            if (entry.live) listeners.push_back(entry.listener);
        }
        return listeners;
    }

    // Calls `call(listener)` for each registration, by the rule above; the event `kind` `id` names it in the log. The
    // list itself is not touched once the first listener has been called, so it may be destroyed meanwhile.
    template <class Id, class Call>
    void Dispatch(std::string_view kind, const Id& id, Call&& call) const {
        State* const state = mState;
        if (!state) return;
        const Walk walk(*state);
        // A call may append to the entries and so move them: each step finds them anew, and tests its position
        // against their end by address, which costs no division by the size of an entry.
        for (size_t at = 0; state->entries.data() + at < std::to_address(state->entries.end()); ++at) {
            Entry& entry = state->entries.data()[at];
            if constexpr (kCallableInPlace<T>) {
                CallListener(kind, id, [&] { call(entry.listener); });
            } else if (entry.live) {
                const T listener = entry.listener;
                CallListener(kind, id, [&] { call(listener); });
            }
        }
    }

private:
    struct Entry {
        T listener;
        bool live;
    };
    struct State {
        std::vector<Entry> entries;
        int live = 0;
        int walks = 0;
        bool holes = false;
        // Its list has died during a dispatch, and the outermost one frees it.
        bool orphaned = false;
    };
    // Counts a dispatch under way. The last one to end closes the holes, or frees the state of a list gone meanwhile.
    class Walk {
    public:
        explicit Walk(State& state) : mState(state) { ++mState.walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (--mState.walks == 0 && (mState.holes || mState.orphaned)) [[unlikely]]
                Close(mState);
        }

    private:
        State& mState;
    };

    [[gnu::noinline]] static void Close(State& state) {
        if (state.orphaned) {
            delete &state;
        } else {
            state.holes = false;
            std::erase_if(state.entries, [](const Entry& entry) { return !entry.live; });
        }
    }

    const std::vector<Entry>& Entries() const {
        static const std::vector<Entry> kNone;
        return mState ? mState->entries : kNone;
    }

    int Find(const T& listener, bool last) const {
        const std::vector<Entry>& entries = Entries();
        const int count = static_cast<int>(entries.size());
        for (int step = 0; step < count; ++step) {
            const int at = last ? count - 1 - step : step;
            if (entries[at].live && entries[at].listener == listener) return at;
        }
        return -1;
    }

    void RemoveAt(int at) {
        if (IsWalked()) {
            Drop(*mState, mState->entries[at]);
        } else {
            mState->entries.erase(mState->entries.begin() + at);
            --mState->live;
        }
    }
    // Leaves a hole. The listener is let go at once: a dispatch calls its own copy, or a listener callable in place,
    // which an empty one is too.
    static void Drop(State& state, Entry& entry) {
        if (!entry.live) return;
        entry.live = false;
        entry.listener = T();
        --state.live;
        state.holes = true;
    }
    // Frees the state, or leaves it to the dispatches under way.
    void Release() {
        if (!mState) return;
        if (mState->walks > 0) {
            Clear();
            mState->orphaned = true;
        } else {
            delete mState;
        }
        mState = nullptr;
    }

    State* mState = nullptr;
};

}  // namespace kage
