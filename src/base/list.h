// A growable array that checks its indexes.
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace kage {

// A bad index throws OutOfRange. Iterators and references die with any edit, so across a callback walk by index or over
// a Snapshot().
template <class T>
class List {
    // std::vector<bool> cannot hand out a bool&.
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

public:
    using value_type = T;
    using iterator = typename Storage::iterator;
    using const_iterator = typename Storage::const_iterator;

    List() = default;
    List(std::initializer_list<T> items) : mItems(items) {}
    template <std::input_iterator Iterator>
    List(Iterator first, Iterator last) : mItems(first, last) {}

    static List Filled(int count, const T& value = T()) {
        List list;
        list.Resize(count, value);
        return list;
    }

    int Count() const { return static_cast<int>(mItems.size()); }
    bool IsEmpty() const { return mItems.empty(); }
    bool HasIndex(int64_t index) const { return static_cast<uint64_t>(index) < mItems.size(); }

    T& operator[](int64_t index) { return mItems[Checked(index)]; }
    const T& operator[](int64_t index) const { return mItems[Checked(index)]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }
    // The item, or `fallback` for a bad index.
    T Get(int64_t index, T fallback = T()) const { return HasIndex(index) ? mItems[index] : fallback; }

    T& Add(T item) { return mItems.emplace_back(std::move(item)); }
    // Adds the item unless an equal one is listed; says whether it did.
    bool AddUnique(T item) { return !Contains(item) && (Add(std::move(item)), true); }
    void AddRange(List items) {
        for (T& item : items) Add(std::move(item));
    }
    void Insert(int index, T item) {
        if (index != Count()) Checked(index);
        mItems.insert(begin() + index, std::move(item));
    }

    // Removes the item and returns it.
    T RemoveAt(int index) {
        T item = std::move((*this)[index]);
        mItems.erase(begin() + index);
        return item;
    }
    T RemoveLast() { return RemoveAt(Count() - 1); }
    // Removes the first equal item; says whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0 || count > Count() - index) ThrowBadIndex(int64_t{index} + count, Count());
        mItems.erase(begin() + index, begin() + index + count);
    }
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        return static_cast<int>(std::erase_if(mItems, matches));
    }
    void Clear() { mItems.clear(); }
    void Resize(int count, const T& value = T()) {
        if (count < 0) ThrowBadIndex(count, Count());
        mItems.resize(count, value);
    }
    void Reserve(int count) {
        if constexpr (!std::is_same_v<T, bool>) mItems.reserve(std::max(count, 0));
    }

    // The index of the first match, or -1.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        for (size_t index = 0; index < mItems.size(); ++index) {
            if (matches(mItems[index])) return static_cast<int>(index);
        }
        return -1;
    }
    int IndexOf(const T& item) const {
        return FindIndex([&](const T& listed) { return listed == item; });
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // The first match, or a default T.
    template <class Predicate>
    T FirstWhere(Predicate matches) const {
        return Get(FindIndex(matches));
    }
    template <class Predicate>
    T LastWhere(Predicate matches) const {
        const auto found = std::find_if(mItems.rbegin(), mItems.rend(), matches);
        return found == mItems.rend() ? T() : *found;
    }
    template <class Predicate>
    List Where(Predicate matches) const {
        List found;
        for (const T& item : mItems) {
            if (matches(item)) found.Add(item);
        }
        return found;
    }

    // Stable; `less` must be a strict weak order.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        std::stable_sort(begin(), end(), less);
    }
    void Reverse() { std::reverse(begin(), end()); }
    List Snapshot() const { return *this; }

    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }
    size_t size() const { return mItems.size(); }
    T* data() { return mItems.data(); }
    const T* data() const { return mItems.data(); }

    bool operator==(const List& other) const { return mItems == other.mItems; }

private:
    size_t Checked(int64_t index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, Count());
        return static_cast<size_t>(index);
    }

    Storage mItems;
};

}  // namespace kage
