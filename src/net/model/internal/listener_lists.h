// Lists of listeners by name, as the record, view and table dispatchers keep them.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "base/dispatch.h"
#include "base/listener.h"
#include "base/map.h"

namespace kage {

// A listener is listed once under each name.
template <class Interface>
class ListenerLists {
public:
    void Add(std::string_view name, Listener<Interface> listener) {
        Listeners& list = mLists[name];
        // Otherwise the list would grow with every listener that died registered.
        list.RemoveIf([](const Listener<Interface>& old) { return !old; });
        if (listener && !list.Contains(listener)) list.Add(std::move(listener));
    }
    void Remove(std::string_view name, const Listener<Interface>& listener) {
        if (Listeners* list = mLists.Find(name)) list->Remove(listener);
    }
    void Absorb(const ListenerLists& other) {
        for (const auto& [name, list] : other.mLists) {
            for (const Listener<Interface>& listener : list.Snapshot()) Add(name, listener);
        }
    }
    void Clear() { mLists.Clear(); }
    bool IsEmpty() const {
        return std::all_of(mLists.begin(), mLists.end(), [](const auto& entry) { return entry.second.IsEmpty(); });
    }

    // Calls `method` with `args` on every listener of `name` whose target lives, by the rule of DispatchList. `kind`
    // names the event in the log: "record", "view", "table".
    template <class Method, class... Args>
    void Tell(std::string_view kind, std::string_view name, Method method, const Args&... args) const {
        if (const Listeners* list = mLists.Find(name)) {
            list->Dispatch(kind, name, [&](const Listener<Interface>& listener) {
                if (Interface* target = listener.Get()) std::invoke(method, *target, args...);
            });
        }
    }

private:
    using Listeners = DispatchList<Listener<Interface>>;

    Map<std::string, Listeners> mLists;
};

}  // namespace kage
