// Lists of listeners by name, as the record, view and table dispatchers keep them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/core/log_manager.h"
#include "base/listener.h"
#include "base/map.h"

namespace kage {

// One listener's failure is logged, and costs the others nothing.
template <class Call>
void CallGuarded(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogManager::LogError(error.what());
    }
}

template <class Interface>
class ListenerLists {
public:
    void Add(std::string_view name, Listener<Interface> listener) {
        Shared<Listeners>& list = mLists[name];
        if (!list) list = MakeShared<Listeners>();
        // Otherwise the list, which no walk holds just now, would grow with every listener that died registered.
        if (list.Pointer().use_count() == 1) list->RemoveIf([](const Listener<Interface>& old) { return !old; });
        if (listener) list->AddUnique(std::move(listener));
    }
    void Remove(std::string_view name, const Listener<Interface>& listener) {
        if (const Shared<Listeners> list = mLists.Get(name)) list->Remove(listener);
    }
    void Absorb(const ListenerLists& other) {
        for (const auto& [name, list] : other.mLists) {
            for (const Listener<Interface>& listener : *list) Add(name, listener);
        }
    }
    void Clear() { mLists.Clear(); }
    bool IsEmpty() const {
        return std::all_of(mLists.begin(), mLists.end(), [](const auto& entry) { return entry.second->IsEmpty(); });
    }

    // Walks the live list by position, as scripts expect: one added meanwhile is called too, and one that removes
    // itself makes the walk skip the next.
    template <class Method, class... Args>
    void Tell(std::string_view name, Method method, const Args&... args) const {
        const Shared<Listeners> list = mLists.Get(name);
        for (int i = 0; list && i < list->Count(); ++i) {
            if (const Listener<Interface> listener = (*list)[i])
                CallGuarded([&] { std::invoke(method, *listener.Get(), args...); });
        }
    }

private:
    using Listeners = List<Listener<Interface>>;

    Map<std::string, Shared<Listeners>> mLists;
};

}  // namespace kage
