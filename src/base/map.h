// A hash map that keeps its entries in the order they were added.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/list.h"

namespace kage {
namespace detail {

struct MapLink {
    size_t hash = 0;
    MapLink* nextInBucket = nullptr;
    MapLink* previous = nullptr;
    MapLink* next = nullptr;
};

// The buckets and the order of a Map. It knows no types, so that the hundreds of kinds of Map share its code.
class MapIndex {
public:
    MapLink* First() const { return mFirst; }
    MapLink* Bucket(size_t hash) const { return mBuckets.empty() ? nullptr : mBuckets[BucketOf(hash)]; }
    int Count() const { return mCount; }

    void Append(MapLink* link);
    void Unlink(MapLink* link);
    // Forgets every link and returns the first, from which the caller frees them.
    MapLink* Release();

private:
    // Multiplying by 2^64 over the golden ratio spreads ids that differ only in a few bits.
    size_t BucketOf(size_t hash) const { return (hash * 0x9E3779B97F4A7C15u >> 32) & (mBuckets.size() - 1); }
    void AddToBucket(MapLink* link);

    std::vector<MapLink*> mBuckets;
    MapLink* mFirst = nullptr;
    MapLink* mLast = nullptr;
    int mCount = 0;
};

[[noreturn]] void ThrowMissingKey(std::string_view key);

}  // namespace detail

// Keys are numbers, enumerations, text (searched by string_view), or any type with Hash() and ==. An entry never moves,
// so a reference to it is good until it is removed. Across a callback, walk Keys() or Values().
template <class K, class V>
class Map {
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

public:
    using value_type = std::pair<const K, V>;

private:
    struct Node : detail::MapLink {
        value_type entry;
    };

    template <class Entry>
    struct Cursor {
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using pointer = Entry*;
        using reference = Entry&;

        detail::MapLink* link = nullptr;

        Entry& operator*() const { return static_cast<Node*>(link)->entry; }
        Entry* operator->() const { return &**this; }
        Cursor& operator++() { return link = link->next, *this; }
        Cursor operator++(int) { return {std::exchange(link, link->next)}; }
        bool operator==(const Cursor&) const = default;
    };

public:
    using iterator = Cursor<value_type>;
    using const_iterator = Cursor<const value_type>;

    Map() = default;
    Map(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    Map(const Map& other) {
        for (const auto& [key, value] : other) Append(key, value);
    }
    Map(Map&& other) noexcept : mIndex(std::exchange(other.mIndex, {})) {}
    Map& operator=(Map other) noexcept {
        std::swap(mIndex, other.mIndex);
        return *this;
    }
    ~Map() { Clear(); }

    int Count() const { return mIndex.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool Contains(Key key) const { return FindNode(key) != nullptr; }

    // The value, or null.
    V* Find(Key key) {
        Node* node = FindNode(key);
        return node ? &node->entry.second : nullptr;
    }
    const V* Find(Key key) const { return const_cast<Map*>(this)->Find(key); }
    // The value, or `fallback`.
    V Get(Key key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    // The value; a missing key throws OutOfRange.
    V& At(Key key) {
        if (V* value = Find(key)) return *value;
        if constexpr (std::is_same_v<K, std::string>) detail::ThrowMissingKey(key);
        if constexpr (std::is_integral_v<K>) detail::ThrowMissingKey(std::to_string(key));
        detail::ThrowMissingKey(TypeName(typeid(K)));
    }
    const V& At(Key key) const { return const_cast<Map*>(this)->At(key); }
    // The value, added as a default V if it is missing.
    V& operator[](Key key) {
        V* value = Find(key);
        return value ? *value : Append(key, V());
    }

    // Adds the entry unless the key is taken; says whether it did.
    bool TryAdd(Key key, V value) { return !Contains(key) && (Append(key, std::move(value)), true); }
    // Adds or replaces. A replaced entry keeps its place in the order.
    void Set(Key key, V value) {
        if (V* old = Find(key)) {
            std::swap(*old, value);
        } else {
            Append(key, std::move(value));
        }
    }

    bool Remove(Key key) {
        Node* node = FindNode(key);
        if (node) Erase(node);
        return node != nullptr;
    }
    // Removes the entries for which matches(key, value) holds.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (iterator next = begin(); next != end();) {
            const iterator at = next++;
            if (matches(at->first, at->second)) Erase(static_cast<Node*>(at.link));
        }
    }
    void Clear() {
        for (detail::MapLink* link = mIndex.Release(); link;)
            delete static_cast<Node*>(std::exchange(link, link->next));
    }

    List<K> Keys() const {
        List<K> keys;
        keys.Reserve(Count());
        for (const value_type& entry : *this) keys.Add(entry.first);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        values.Reserve(Count());
        for (const value_type& entry : *this) values.Add(entry.second);
        return values;
    }

    iterator begin() { return {mIndex.First()}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {mIndex.First()}; }
    const_iterator end() const { return {}; }
    size_t size() const { return Count(); }

private:
    static size_t HashOf(Key key) {
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            return static_cast<size_t>(key);
        } else if constexpr (requires { key.Hash(); }) {
            return key.Hash();
        } else {
            return std::hash<std::remove_cvref_t<Key>>()(key);
        }
    }
    Node* FindNode(Key key) const {
        const size_t hash = HashOf(key);
        for (detail::MapLink* link = mIndex.Bucket(hash); link; link = link->nextInBucket) {
            if (link->hash == hash && static_cast<Node*>(link)->entry.first == key) return static_cast<Node*>(link);
        }
        return nullptr;
    }
    V& Append(Key key, V value) {
        Node* node = new Node{{HashOf(key)}, {K(key), std::move(value)}};
        mIndex.Append(node);
        return node->entry.second;
    }
    void Erase(Node* node) {
        mIndex.Unlink(node);
        delete node;
    }

    detail::MapIndex mIndex;
};

}  // namespace kage
