// The effect manager's free lists of skill steps and buffs: released objects by concrete class, the oldest first.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"

namespace kage {

template <class T>
using FreeLists = Map<std::string, List<Shared<T>>>;

// Whether a released object of that class waits.
template <class T>
bool HasFree(const FreeLists<T>& lists, std::string_view type) {
    const List<Shared<T>>* free = lists.Find(type);
    return free && !free->IsEmpty();
}

// The oldest released object of that class, out of its list; none if there is none.
template <class T>
Shared<T> TakeOldest(FreeLists<T>& lists, std::string_view type) {
    List<Shared<T>>* free = lists.Find(type);
    if (!free || free->IsEmpty()) return nullptr;
    return free->RemoveAt(0);
}

}  // namespace kage
